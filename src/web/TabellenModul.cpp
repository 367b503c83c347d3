// The module's face for the tax tables: the lines of `kalvora-rechner tabelle`
// for a range, for the page to show and print, up to a size a page can hold.
#include <emscripten/val.h>

#include <string>
#include <string_view>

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
// bytes kalvora-rechner writes) and {schirm} (the same with German amounts,
// for the screen), or {meldung} when the operands are refused
// or the range is too wide for the page.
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
  o.set("text", text);
  o.set("schirm", TabelleFuerDenSchirm(text));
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
    o.set("lohnsteuer", IstLohnsteuertabelle(nr));
    liste.call<void>("push", o);
  }
  return liste;
}

}  // namespace seite
}  // namespace kalvora
