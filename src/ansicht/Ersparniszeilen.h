// The savings box of the direct insurance comparison, row by row, as the
// comparison screen draws it and the web page lists it. (The comparison's
// left half is the case's Ergebniszeilen with their `vergleich` labels.)
#pragma once

#include <array>
#include <string_view>

#include "engine/Direktvergleich.h"

namespace kalvora {

struct Ersparniszeile {
  std::string_view label;  // in words (code page 437)
  std::string_view box;    // as the box writes it, with its dots and sign (code page 437)
  std::string_view name;   // the member of Ersparnis, the web answer's key
  double wert = 0;
  // How the amount enters: "" the first of a sum, "-" taken off, "+" added,
  // "=" a total (a rule above it, a double rule below).
  std::string_view zeichen;
  int zeile = 0;         // screen row of the box
  int spalte = 0;        // screen column of the label
  int betragSpalte = 0;  // screen column of the amount
  std::string_view muster;
};

std::array<Ersparniszeile, 8> Ersparniszeilen(const Ersparnis& e);

}  // namespace kalvora
