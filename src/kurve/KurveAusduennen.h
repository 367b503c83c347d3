// Fewer points for the same line: a file whose numbers are written to a
// fixed fineness need not carry the points that lie on the line anyway.
#pragma once

#include <span>
#include <vector>

#include "kurve/KurveZeichenflaeche.h"

namespace kalvora {

// The points of the line through `punkte` without those that lie within
// `abstand` of the line through the points kept: the first and the last
// stay, the kept ones are points of the input in their order. Fast on long
// lines: each point is looked at once.
std::vector<Punkt> Ausduennen(std::span<const Punkt> punkte, double abstand);

}  // namespace kalvora
