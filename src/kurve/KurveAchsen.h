// The scales of the curve chart: round tick steps and numbers written the
// German way.
#pragma once

#include <string>
#include <vector>

namespace kalvora {

// An axis from `von` to `bis` with a tick at every multiple of `schritt`
// between them; `stellen` places after the comma show every tick exactly.
struct Achsenteilung {
  double von = 0;
  double bis = 1;
  double schritt = 1;
  int stellen = 0;
};

// The axis that holds `min` to `max` with at most `hoechstens` steps of 1,
// 2 or 5 times a power of ten, its ends on ticks. An empty range is widened.
Achsenteilung AchseTeilen(double min, double max, int hoechstens);

// The values of the ticks from `von` to `bis`, the ends included where they
// lie on a tick.
std::vector<double> Teilstriche(const Achsenteilung& achse);

// A number as a German reader writes it: a point between thousands, a comma
// before the places (12345.5 with 1 place: "12.345,5").
std::string DeutscheZahl(double wert, int stellen);

}  // namespace kalvora
