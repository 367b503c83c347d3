// The net wage dialog as the main menu starts it (entries "Nettolohnberechnung"
// and "Netto ──> Brutto"): the form, the calculation or the net-to-gross
// search, the result screen, the print-out and the direct insurance
// comparison, until ESC leads back to the menu.
#pragma once

#include <string>

#include "engine/NettoBruttoSuche.h"
#include "netwage/Rechenmodus.h"

namespace kalvora {

struct Sitzung;
struct Nettolohnzustand;

// Entry from the main menu in the mode of its entry. Returns to the menu with
// ESC at the result screen; ESC in a field leaves by WeiterImHauptmenue.
void Nettolohnberechnung(Sitzung& s, Nettolohnzustand& z, Rechenmodus modus);

// The calculation start of the form in gross-to-net mode: all deductions of
// the case under the error handler (the comparison calls it too).
void NettoRechnen(Sitzung& s, Lohnfall& f);

// The net-to-gross search from the wanted net wage in the wage field: every
// trial is shown on the result panel with "Berechnung..." on the help line.
// Afterwards the wage field holds the wanted net wage again and
// z.BruttoGefunden the gross wage found (or that of the last trial).
SuchAusgang NettoBruttoSuchen(Sitzung& s, Nettolohnzustand& z);

}  // namespace kalvora
