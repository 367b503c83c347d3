#include "csvlauf/Auftraege.h"
#include "csvlauf/FallAusgaben.h"
#include "engine/Abrechnung.h"

namespace kalvora {
namespace {

const Lohnfall& Fall(const Lohnfall& f) {
  return f;
}
constexpr auto kAusgaben = FallAusgaben<Lohnfall, Fall>();
static_assert(AusgabenStimmig(kAusgaben));

}  // namespace

LohnAuftrag::LohnAuftrag(const Stammdaten& stamm) : FallAuftrag(kAusgaben, stamm) {}

bool LohnAuftrag::FallBerechnen(const Lohnfall& fall, Lohnfall& e, std::string&) {
  e = fall;
  Abrechnung(e, stamm_);
  return true;
}

}  // namespace kalvora
