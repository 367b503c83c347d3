// The print-out of a net wage calculation: 22 lines on the printer, the case's
// inputs on the left, the amounts of the result panel on the right.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Lohnfall.h"
#include "masterdata/Stammdaten.h"
#include "netwage/Ergebnisschirm.h"
#include "shell/DruckerSteuerung.h"

namespace kalvora {

struct Sitzung;
struct Nettolohnzustand;

// Lines 1 to 21 of the print-out (code page 437, without line ends); line 22,
// DruckerEnde, is sent by the end of the print-out. `brutto` is the gross wage
// printed and the case's Nettolohn the net wage of it.
std::array<std::string, 21> NettoAusdruckZeilen(const Lohnfall& fall, const Stammdaten& stamm,
                                                const Druckerstrings& steuerung,
                                                std::string_view ueberschrift, double brutto);

// Prints the calculated case (in net-to-gross mode with the gross wage found);
// every line goes through the error handler at the location of the result
// print-out. The last trial of a search that did not meet the wanted net
// wage says so before the headline.
void NettoDrucken(Sitzung& s, const Nettolohnzustand& z, Rechenmodus modus, Tafelstand stand);

}  // namespace kalvora
