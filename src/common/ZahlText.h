// Number texts: how the program writes a number without a display pattern
// (in Stamm.dat, on the print-out and on screens).
#pragma once

#include <string>

namespace kalvora {

// The shortest decimal text that reads back as the same double: no blank, a
// minus sign only for negative values, no zero before the point below 1, no
// trailing zeros, never an exponent (0.5 -> ".5", -0.5 -> "-.5", 4200 -> "4200",
// 0 -> "0"). Values that are not finite come out as "nan", "inf" or "-inf".
std::string ZahlText(double wert);

// The free format: a blank or the minus sign, the digits, one blank
// (3 -> " 3 ", 1.5 -> " 1.5 ", 0.5 -> " .5 ", -2 -> "-2 ").
std::string ZahlFrei(double wert);

}  // namespace kalvora
