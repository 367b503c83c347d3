// The printer control strings of the printer types: 1 and 2 speak the Epson
// escape language, 3 the HP LaserJet language.
#pragma once

#include <string>

namespace kalvora {

// Empty until the first printer type is chosen.
struct Druckerstrings {
  std::string DruckerInit;     // reset at the start of a print-out
  std::string DruckerSchmal;   // condensed print
  std::string DruckerDichte;   // 16.66 characters per inch
  std::string UnterstrichAn;   // underline on
  std::string UnterstrichAus;  // underline off
  std::string DruckerEnde;     // end of a print-out
};

// Sets the strings for `druckertyp` 1, 2 or 3; any other value leaves them as
// they are.
void DruckerSteuerung(double druckertyp, Druckerstrings& strings);

}  // namespace kalvora
