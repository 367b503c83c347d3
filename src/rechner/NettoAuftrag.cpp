#include <string>

#include "engine/Abrechnung.h"
#include "rechner/Auftraege.h"
#include "rechner/LohnSpalten.h"

namespace kalvora {
namespace {

using N = const NettoErgebnis&;
constexpr Ausgabe<NettoErgebnis> kAusgaben[] = {
    {"BruttoGefunden", 2, [](N e) { return e.suche.BruttoGefunden; }},
    {"Lohnsteuer", 2, [](N e) { return e.fall.Lohnsteuer; }},
    {"Kirchensteuer", 2, [](N e) { return e.fall.Kirchensteuer; }},
    {"KVBeitrag", 2, [](N e) { return e.fall.KVBeitrag; }},
    {"RVBeitrag", 2, [](N e) { return e.fall.RVBeitrag; }},
    {"AVBeitrag", 2, [](N e) { return e.fall.AVBeitrag; }},
    {"PVBeitrag", 2, [](N e) { return e.fall.PVBeitrag; }},
    {"AKBeitrag", 2, [](N e) { return e.fall.AKBeitrag; }},
    {"Nettolohn", 2, [](N e) { return e.fall.Nettolohn; }},
    {"Auszahlung", 2, [](N e) { return Auszahlung(e.fall); }},
    {"Versuche", 0, [](N e) { return static_cast<double>(e.suche.Versuche); }},
};
static_assert(AusgabenStimmig(kAusgaben));

}  // namespace

NettoAuftrag::NettoAuftrag(const Stammdaten& stamm) : SpaltenAuftrag(kAusgaben), stamm_(stamm) {}

std::span<const EingabeSpalte> NettoAuftrag::Eingaben() const {
  return kNettoSpalten;
}

bool NettoAuftrag::Berechnen(const double* werte, const bool* gegeben, NettoErgebnis& e,
                             std::string& fehler) {
  if (!LohnfallAusZeile(werte, gegeben, e.fall, fehler)) return false;
  const double zielNetto = gegeben[EingabeBruttolohn] ? werte[EingabeBruttolohn] : 0;
  e.suche = NettoBruttoSuche(e.fall, zielNetto, stamm_);
  if (!e.suche.Gefunden) {
    fehler = "der Nettolohn wurde nach " + std::to_string(e.suche.Versuche) +
             " Versuchen nicht erreicht";
    return false;
  }
  return true;
}

}  // namespace kalvora
