#include "engine/Abrechnung.h"
#include "rechner/Auftraege.h"
#include "rechner/LohnSpalten.h"

namespace kalvora {
namespace {

using L = const Lohnfall&;
constexpr Ausgabe<Lohnfall> kAusgaben[] = {
    {"Lohnsteuer", 2, [](L f) { return f.Lohnsteuer; }},
    {"Kirchensteuer", 2, [](L f) { return f.Kirchensteuer; }},
    {"KVBeitrag", 2, [](L f) { return f.KVBeitrag; }},
    {"RVBeitrag", 2, [](L f) { return f.RVBeitrag; }},
    {"AVBeitrag", 2, [](L f) { return f.AVBeitrag; }},
    {"PVBeitrag", 2, [](L f) { return f.PVBeitrag; }},
    {"AKBeitrag", 2, [](L f) { return f.AKBeitrag; }},
    {"Nettolohn", 2, [](L f) { return f.Nettolohn; }},
    {"Auszahlung", 2, [](L f) { return Auszahlung(f); }},
};
static_assert(AusgabenStimmig(kAusgaben));

}  // namespace

LohnAuftrag::LohnAuftrag(const Stammdaten& stamm) : SpaltenAuftrag(kAusgaben), stamm_(stamm) {}

std::span<const EingabeSpalte> LohnAuftrag::Eingaben() const {
  return kLohnSpalten;
}

bool LohnAuftrag::Berechnen(const double* werte, const bool* gegeben, Lohnfall& fall,
                            std::string& fehler) {
  if (!LohnfallAusZeile(werte, gegeben, fall, fehler)) return false;
  Abrechnung(fall, stamm_);
  return true;
}

}  // namespace kalvora
