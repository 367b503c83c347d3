// The result screen of a net wage calculation: the panel of amounts in the
// right half, the key wait, and the headline entry before a print-out.
#pragma once

#include "engine/Lohnfall.h"
#include "netwage/Rechenmodus.h"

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
void ErgebnisTafelZeigen(Sitzung& s, const Lohnfall& f);

// What the panel stands for: a result, or the last trial of a net-to-gross
// search that did not meet the wanted net wage.
enum class Tafelstand { Ergebnis, NichtErreicht };

// The key wait: writes the key help of the mode (or, for a net wage not
// reached, the key help that says so) on the help line and reads keys until
// one leads elsewhere. "D" runs the headline entry and the print-out and
// comes back here, as a printer without paper does; every wait shows the
// same key help while the panel stands.
Ergebnisausgang ErgebnisTastenwarten(Sitzung& s, Nettolohnzustand& z, Rechenmodus modus,
                                     Tafelstand stand);

}  // namespace kalvora
