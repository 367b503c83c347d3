// Thinning a line: what is left out lies within the given distance of what
// is kept.
#include "kurve/KurveAusduennen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kalvora {
namespace {

// Distance of p from the segment a-b.
double Abstand(Punkt p, Punkt a, Punkt b) {
  const double lx = b.x - a.x, ly = b.y - a.y;
  const double laenge2 = lx * lx + ly * ly;
  double t = laenge2 == 0 ? 0 : ((p.x - a.x) * lx + (p.y - a.y) * ly) / laenge2;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * lx), p.y - (a.y + t * ly));
}

// The kept points are input points in their order, the ends among them, and
// every point left out lies within `abstand` of the segment between the kept
// points around it. Returns how many were kept.
size_t PruefenUndZaehlen(const std::vector<Punkt>& linie, double abstand) {
  const std::vector<Punkt> kurz = Ausduennen(linie, abstand);
  EXPECT_EQ(kurz.front().x, linie.front().x);
  EXPECT_EQ(kurz.back().x, linie.back().x);
  EXPECT_EQ(kurz.back().y, linie.back().y);
  size_t k = 0;  // kurz[k] is the last kept point at or before i
  for (size_t i = 0; i < linie.size(); ++i) {
    if (k + 1 < kurz.size() && linie[i].x == kurz[k + 1].x && linie[i].y == kurz[k + 1].y) {
      ++k;
      continue;
    }
    if (i == 0) continue;
    EXPECT_LT(k + 1, kurz.size()) << "point " << i << " after the last kept one";
    if (k + 1 >= kurz.size()) break;
    EXPECT_LE(Abstand(linie[i], kurz[k], kurz[k + 1]), abstand * (1 + 1e-9)) << "point " << i;
  }
  EXPECT_EQ(k + 1, kurz.size()) << "kept points not found in order";
  return kurz.size();
}

TEST(KurveAusduennen, DropsOnlyWhatLiesOnTheLine) {
  std::vector<Punkt> gerade, zickzack, welle, haarnadel;
  for (int i = 0; i < 1000; ++i) {
    const double x = 86 + i * 0.52;
    gerade.push_back({x, 300 - 0.25 * i});
    zickzack.push_back({x, 300 + (i % 2 == 0 ? 0.5 : -0.5)});
    // Straight stretches with a step every 37 points and a noise of a few
    // thousandths of a point, like a net wage line of many steps.
    welle.push_back({x, 200 - 0.3 * x + (i / 37) * 0.8 + (i * 7919 % 13) * 0.0003});
  }
  for (int i = 0; i < 200; ++i) haarnadel.push_back({100 + i * 0.5, 100});
  for (int i = 199; i >= 0; --i) haarnadel.push_back({100 + i * 0.5, 100.005});

  EXPECT_EQ(PruefenUndZaehlen(gerade, 0.01), 2u);
  EXPECT_EQ(PruefenUndZaehlen(zickzack, 0.01), zickzack.size());
  EXPECT_LT(PruefenUndZaehlen(welle, 0.01), welle.size() / 4);
  // Out and back: the turning point stays.
  EXPECT_EQ(PruefenUndZaehlen(haarnadel, 0.01), 3u);
  // No distance keeps everything.
  EXPECT_EQ(Ausduennen(welle, 0).size(), welle.size());
}

}  // namespace
}  // namespace kalvora
