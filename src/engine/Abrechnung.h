// The calculation routine: every deduction of one pay period and the net wage.
#pragma once

#include "engine/Lohnfall.h"
#include "engine/Rechenschritt.h"
#include "masterdata/Stammdaten.h"

namespace kalvora {

// The employee's shares of pension and unemployment insurance in 1994 (half
// of 19.2 % and of 6.5 %), of the insurable wage up to its ceiling.
inline constexpr double kRVAnteil = 0.096;
inline constexpr double kAVAnteil = 0.0325;

// Computes Lohnsteuer, church tax, the four social insurance shares and the
// chamber levy with their intermediate values, then Nettolohn (Bruttolohn
// less the seven deductions, subtracted in that order, not rounded), writing
// them into `fall`. KVBeitrag is written only for Krankenkasse 0 to 5. With
// `schritt`, every value written to the case (each result and intermediate
// value) is computed as one step through that guard.
void Abrechnung(Lohnfall& fall, const Stammdaten& stamm, const Rechenschritt& schritt = {});

// The payout (AUSZAHLUNG): AbzugZuzahlung + the case's Nettolohn.
double Auszahlung(const Lohnfall& fall);

}  // namespace kalvora
