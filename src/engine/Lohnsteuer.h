// The wage tax of one pay period, as the 1994 wage tax tables compute it.
#pragma once

#include "engine/Lohnfall.h"

namespace kalvora {

// The annual wage tax in whole DM from the nine wage tax inputs of the case
// (SteuerpflLohn, Steuerklasse, Tabellenart, Steuertabelle, TageWochen,
// Kinderfreibetraege, Freibetrag, Altersentlastung, Versorgungsbezuege).
// `freibetraegeAbziehen` deducts the pension allowance and the old-age relief
// (off only for the low-wage relief test).
double JahresLohnsteuer(const Lohnfall& fall, bool freibetraegeAbziehen);

// The wage tax of the pay period (DM, truncated to pfennigs): the annual tax,
// capped by the low-wage relief, converted to the period. Changes nothing.
double LohnsteuerZeitraum(const Lohnfall& fall);

}  // namespace kalvora
