// The result screen of a net wage calculation: the panel of amounts in the
// right half, the key wait, and the headline entry before a print-out.
#pragma once

#include <string>

namespace kalvora {

struct Sitzung;
struct Nettolohnzustand;

// Where the dialog goes on from the key wait.
enum class Ergebnisausgang {
  Lohnfeld,         // Enter, or the headline entry left upwards: the wage field
  Hauptmenue,       // ESC
  Direktvergleich,  // "V" in gross-to-net mode
};

// The panel of the case's amounts at rows 4 to 17 from column 41, in the
// title colours with the cursor off; AUSZAHLUNG from the stored Nettolohn.
void ErgebnisTafelZeigen(Sitzung& s);

// The key wait: writes `hilfe` (the key help, or a message in its place) on
// the help line and reads keys until one leads elsewhere. "D" runs the
// headline entry and the print-out and comes back here, as a printer without
// paper does; any later wait shows the mode's key help.
Ergebnisausgang ErgebnisTastenwarten(Sitzung& s, Nettolohnzustand& z, std::string hilfe);

}  // namespace kalvora
