// The module's face for the tax tables: the lines of `kalvora-rechner tabelle`
// for a range, for the page to show and print, up to a size a page can hold.
#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <vector>

#include "ansicht/Tabellenmenue.h"
#include "common/DeutscheEingabe.h"
#include "common/ZahlText.h"
#include "csvlauf/Eingabefeld.h"
#include "csvlauf/TabellenBefehl.h"
#include "engine/SteuerEingaben.h"
#include "web/Seitenaufrufe.h"
#include "web/TabellenSchirm.h"

namespace kalvora {
namespace {

using emscripten::val;

// The most text of one table on the page (about 500 sheets of a wage tax
// table); a wider range is for kalvora-rechner.
constexpr std::size_t kHoechstensBytes = 8 << 20;

struct ZuGross {};

// The table's pages: a page begins with the header's top line; the empty
// lines the printer feeds between two pages are left out.
std::vector<std::string> Blaetter(std::string_view text) {
  constexpr std::string_view kKopfOben = "┌";
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  std::vector<std::vector<std::string_view>> seiten;
  std::size_t anfang = 0;
  while (anfang <= text.size()) {
    const std::size_t ende = std::min(text.find('\n', anfang), text.size());
    const std::string_view zeile = text.substr(anfang, ende - anfang);
    if (zeile.starts_with(kKopfOben) || seiten.empty()) seiten.emplace_back();
    seiten.back().push_back(zeile);
    anfang = ende + 1;
  }
  std::vector<std::string> blaetter;
  for (auto& s : seiten) {
    while (s.size() > 1 && s.back().empty()) s.pop_back();
    std::string blatt;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (i > 0) blatt += '\n';
      blatt += s[i];
    }
    blaetter.push_back(std::move(blatt));
  }
  return blaetter;
}

// The table and its bounds as typed on the page (German numbers too),
// checked as the table screen checks them: empty when both are taken, otherwise why not,
// naming the field by its label.
std::string Pruefen(std::string& nr, std::string& von, std::string& bis) {
  const struct {
    std::string* text;
    const char* label;
    const FeldArt& art;
  } felder[] = {{&nr, "Tabelle", kTabellenNr},
                {&von, "von DM", kTabellenGrenze},
                {&bis, "bis DM", kTabellenGrenze}};
  for (const auto& g : felder) {
    *g.text = ZahlAusDeutsch(*g.text);
    const Feldpruefung e = FeldPruefen(*g.text, g.art);
    if (!e.fehler.empty()) return std::string(g.label) + ": " + e.fehler;
  }
  return {};
}

}  // namespace

namespace seite {

// Table `nr` from `von` to `bis` as typed: {text} (UTF-8, LF line ends, the
// bytes kalvora-rechner writes), {schirm} (the same with German amounts,
// for the screen) and {blaetter}, the same by table page: [{text, schirm}];
// or {meldung} when the operands are refused or the range is too wide for
// the page.
val TabelleJs(std::string nr, std::string von, std::string bis) {
  val o = val::object();
  const std::string grund = Pruefen(nr, von, bis);
  if (!grund.empty()) {
    o.set("meldung", grund);
    return o;
  }
  // The table's text, stopped once it grows past the limit.
  std::string text;
  std::string meldungen;
  auto aus = [&text](std::string_view bytes) {
    if (text.size() + bytes.size() > kHoechstensBytes) throw ZuGross{};
    text += bytes;
  };
  try {
    if (TabelleAusgeben({nr, von, bis}, false, aus, ZielAus(meldungen)) != 0) {
      o.set("meldung", meldungen);
      return o;
    }
  } catch (const ZuGross&) {
    o.set("meldung", "Der Bereich ist für die Seite zu groß (mehr als " +
                         ZahlText(kHoechstensBytes >> 20) +
                         " MB Text): bitte einen engeren Bereich wählen.");
    return o;
  }
  const std::string schirm = TabelleFuerDenSchirm(text);
  o.set("text", text);
  o.set("schirm", schirm);
  const std::vector<std::string> gedruckt = Blaetter(text);
  const std::vector<std::string> gezeigt = Blaetter(schirm);
  val blaetter = val::array();
  for (std::size_t n = 0; n < gedruckt.size(); ++n) {
    val b = val::object();
    b.set("text", gedruckt[n]);
    b.set("schirm", n < gezeigt.size() ? gezeigt[n] : std::string());
    blaetter.call<void>("push", b);
  }
  o.set("blaetter", blaetter);
  return o;
}

// The ten tables as the table screen lists them, without the screen's key
// and leader dots: {nr, name, lohnsteuer} (a wage tax table or not).
val TabellenMenue() {
  val liste = val::array();
  int nr = 0;
  for (std::string_view eintrag : kTabellenMenue) {
    ++nr;
    std::string_view rest = eintrag.substr(eintrag.find('>') + 1);
    rest.remove_prefix(std::min(rest.find_first_not_of(". "), rest.size()));
    std::string name;
    for (char c : rest)
      if (c != ' ' || name.empty() || name.back() != ' ') name += c;
    val o = val::object();
    o.set("nr", nr);
    o.set("name", name);
    o.set("text", std::to_string(nr) + " " + name);
    o.set("lohnsteuer", IstLohnsteuertabelle(nr));
    liste.call<void>("push", o);
  }
  return liste;
}

}  // namespace seite
}  // namespace kalvora
