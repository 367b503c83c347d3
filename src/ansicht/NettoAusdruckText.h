// The text of the net wage print-out: the headline as printed and the body
// below it, the case's inputs on the left, the amounts of the result panel on
// the right. The printer's control strings around them are the printer's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Lohnfall.h"
#include "masterdata/Stammdaten.h"

namespace kalvora {

// Put before the headline of the last trial of a net-to-gross search that did
// not meet the wanted net wage.
inline constexpr std::string_view kNettoNichtErreicht = "Nettolohn nicht erreichbar!";

// The headline printed: the typed one, or for a search that did not meet the
// wanted net wage, the note and the typed one after it.
std::string AusdruckUeberschrift(std::string_view ueberschrift, bool erreicht);

// The 16 lines below the headline (code page 437, without line ends): 14
// lines beside the amounts from "Bruttoarbeitslohn" down to "==========" and
// an empty line. `brutto` is the gross wage printed and the case's Nettolohn
// the net wage of it.
std::vector<std::string> NettoAusdruckKoerper(const Lohnfall& fall, const Stammdaten& stamm,
                                              double brutto);

}  // namespace kalvora
