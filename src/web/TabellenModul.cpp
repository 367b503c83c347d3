// The module's face for the tax tables: the lines of `kalvora-rechner tabelle`
// for a range, for the page to show and print, up to a size a page can hold.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "common/ZahlText.h"
#include "csvlauf/TabellenBefehl.h"
#include "engine/SteuerEingaben.h"

namespace kalvora {
namespace {

using emscripten::val;

// The most text of one table on the page (about 500 sheets of a wage tax
// table); a wider range is for kalvora-rechner.
constexpr std::size_t kHoechstensBytes = 8 << 20;

struct ZuGross {};

// Table `nr` from `von` to `bis` as typed: {text} (UTF-8, LF line ends, the
// bytes kalvora-rechner writes), or {meldung} when the operands are refused
// or the range is too wide for the page.
val TabelleJs(const std::string& nr, const std::string& von, const std::string& bis) {
  val o = val::object();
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
                         " MB Text): bitte enger wählen oder kalvora-rechner tabelle benutzen.");
    return o;
  }
  o.set("text", text);
  return o;
}

// The ten tables as the table screen lists them.
val TabellenMenue() {
  val liste = val::array();
  for (std::string_view name : kTabellenMenue) liste.call<void>("push", std::string(name));
  return liste;
}

}  // namespace
}  // namespace kalvora

EMSCRIPTEN_BINDINGS(kalvora_tabellen) {
  emscripten::function("tabelle", &kalvora::TabelleJs);
  emscripten::function("tabellenMenue", &kalvora::TabellenMenue);
}
