#include "kurve/KurveAusduennen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kalvora {

// From each kept point (the anchor) the line goes on while one straight
// stretch from the anchor can pass within `abstand` of every point since:
// each point allows the directions in a cone around its own, and the cones
// met so far must overlap in the direction of the next point. A point that
// comes back nearer the anchor than one before it ends the stretch too, so
// that each point passed over lies beside the stretch, not beyond its end.
std::vector<Punkt> Ausduennen(std::span<const Punkt> punkte, double abstand) {
  if (punkte.size() <= 2 || !(abstand > 0)) return {punkte.begin(), punkte.end()};
  std::vector<Punkt> behalten{punkte[0]};
  size_t i = 1;
  while (i < punkte.size()) {
    const Punkt anker = behalten.back();
    double unten = -std::numeric_limits<double>::infinity();
    double oben = std::numeric_limits<double>::infinity();
    double basis = 0;
    bool richtung = false;
    double weiteste = 0;
    size_t letzter = i;
    for (size_t j = i; j < punkte.size(); ++j) {
      const double dx = punkte[j].x - anker.x, dy = punkte[j].y - anker.y;
      const double weite = std::hypot(dx, dy);
      if (weite < weiteste) break;
      weiteste = weite;
      if (weite > abstand) {
        double winkel = std::atan2(dy, dx);
        if (!richtung) {
          basis = winkel;
          richtung = true;
        }
        winkel = std::remainder(winkel - basis, 2 * std::numbers::pi);
        if (winkel < unten || winkel > oben) break;
        const double halb = std::asin(abstand / weite);
        unten = std::max(unten, winkel - halb);
        oben = std::min(oben, winkel + halb);
      }
      letzter = j;
    }
    behalten.push_back(punkte[letzter]);
    i = letzter + 1;
  }
  return behalten;
}

}  // namespace kalvora
