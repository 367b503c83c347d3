/*
 * Sets up the payroll job: each row's case is copied, computed in place by Abrechnung and read out
 * through the columns in kAusgaben.
 */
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

// Accepts every case, so the message parameter has no name.
bool Abrechnen(const Lohnfall& fall, const Stammdaten& stamm, Lohnfall& e, std::string&) {
  e = fall;
  Abrechnung(e, stamm);
  return true;
}

}  // namespace

LohnAuftrag::LohnAuftrag(const Stammdaten& stamm) : FallAuftrag(kAusgaben, Abrechnen, stamm) {}

}  // namespace kalvora
