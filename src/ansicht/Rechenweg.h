// How each figure of a result came about: the steps the engine took for this
// case, in words and figures, for the page's result lines. The figures are the
// engine's own (the case's intermediate values, the wage tax steps it
// reports); nothing is computed again here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Lohnfall.h"
#include "masterdata/Stammdaten.h"

namespace kalvora {

struct Rechenwegzeile {
  std::string text;    // UTF-8
  std::string betrag;  // "3.000,00", "9,6 %", or empty for a line of words
};

// The steps behind the value of batch column `spalte` (Lohnsteuer,
// Kirchensteuer, KVBeitrag, ...) of the computed case `fall`; empty for a
// column without steps of its own.
std::vector<Rechenwegzeile> Rechenweg(std::string_view spalte, const Lohnfall& fall,
                                      const Stammdaten& stamm);

}  // namespace kalvora
