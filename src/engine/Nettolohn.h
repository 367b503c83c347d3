// Net wage and payout of a calculated case.
#pragma once

#include "engine/Lohnfall.h"

namespace kalvora {

// `brutto` less Lohnsteuer, Kirchensteuer, KVBeitrag, RVBeitrag, AVBeitrag,
// PVBeitrag and AKBeitrag of the case, subtracted in this order, not rounded.
double NettolohnBerechnen(const Lohnfall& fall, double brutto);

// The same with the case's own Bruttolohn.
double NettolohnBerechnen(const Lohnfall& fall);

// The payout (AUSZAHLUNG): AbzugZuzahlung + the stored Nettolohn of the case.
double Auszahlung(const Lohnfall& fall);

}  // namespace kalvora
