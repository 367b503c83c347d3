// The two pfennig roundings of the engine.
#pragma once

#include <cmath>

namespace kalvora {

// Taxes of a period: truncated to pfennigs, floor(100 x) / 100.
inline double AufPfennigAbgeschnitten(double x) {
  return std::floor(100 * x) / 100;
}

// Contributions: rounded half up to pfennigs, floor(100 (x + 0.005)) / 100.
inline double AufPfennigGerundet(double x) {
  return std::floor(100 * (x + 0.005)) / 100;
}

// Every percentage taken from the master data is applied with this factor,
// a hair above 1/100.
inline constexpr double kProzent = 0.0100000001;

}  // namespace kalvora
