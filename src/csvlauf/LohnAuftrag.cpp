#include "csvlauf/Auftraege.h"
#include "csvlauf/FallAusgaben.h"
#include "csvlauf/LohnSpalten.h"
#include "engine/Abrechnung.h"

namespace kalvora {
namespace {

const Lohnfall& Fall(const Lohnfall& f) {
  return f;
}
constexpr auto kAusgaben = FallAusgaben<Lohnfall, Fall>();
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
