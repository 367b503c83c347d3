#include <array>
#include <string>
#include <string_view>

#include "csvlauf/Auftraege.h"
#include "csvlauf/FallAusgaben.h"
#include "engine/Abrechnung.h"

namespace kalvora {
namespace {

using N = const NettoErgebnis&;
const Lohnfall& Fall(N e) {
  return e.fall;
}
// The net wage reached has a name of its own: the wanted one stands in the
// input column Nettolohn, and a reader of the output keyed by name must find
// each under one name.
constexpr auto kAusgaben = [] {
  auto a = Verketten(
      std::array<Ausgabe<NettoErgebnis>, 1>{
          {{"BruttoGefunden", 2, [](N e) { return e.suche.BruttoGefunden; }}}},
      FallAusgaben<NettoErgebnis, Fall>(),
      std::array<Ausgabe<NettoErgebnis>, 1>{
          {{"Versuche", 0, [](N e) { return static_cast<double>(e.suche.Versuche); }}}});
  for (Ausgabe<NettoErgebnis>& s : a)
    if (std::string_view(s.name) == "Nettolohn") s.name = kNettolohnErreicht;
  return a;
}();
static_assert(AusgabenStimmig(kAusgaben));

bool BruttoSuchen(const Lohnfall& fall, const Stammdaten& stamm, NettoErgebnis& e,
                  std::string& fehler) {
  // The wage field holds the wanted net wage.
  e.fall = fall;
  e.suche = NettoBruttoSuche(e.fall, fall.Bruttolohn, stamm);
  if (e.suche.Gefunden) return true;
  fehler =
      "der Nettolohn wurde nach " + std::to_string(e.suche.Versuche) + " Versuchen nicht erreicht";
  return false;
}

}  // namespace

NettoAuftrag::NettoAuftrag(const Stammdaten& stamm) : FallAuftrag(kAusgaben, BruttoSuchen, stamm) {}

}  // namespace kalvora
