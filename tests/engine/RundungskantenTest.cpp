// Cases at the roundings and constants that move a pfennig, each figure worked
// out by hand with the steps beside it. Master data: church tax 9 %, fund 1
// 13.4 % (the shipped rate of fund 2), care 1 % (the rate from 1995), chamber
// levy 0.15 % from 1000 DM up to 20 DM. "floor" rounds down to a whole number.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "common/Muster.h"
#include "engine/Abrechnung.h"
#include "engine/Beispielfall.h"
#include "engine/Pfennig.h"

namespace kalvora {
namespace {

struct Kante {
  const char* name;
  Lohnfall fall;
  double Lohnfall::*feld;
  const char* erwartet;  // the field rounded to pfennigs
};

TEST(Rundungskanten, FiguresWorkedOutByHand) {
  const Kante kanten[] = {
      // --- H of the provision lump sum below its cap: rounded up, not down.
      // JL = 12 x 2367.16 = 28405.92, step end 55.99 + 54 x 525 = 28405.99.
      // V = 6000 - 0.16 x 28405.99 = 1455.0416; P = 0.18 x 28405.99 = 5113.0782;
      // R = 3658.0366; A = 1455.0416; B = 2610; H = (3658.0366 - 2610) / 2 =
      // 524.0183, floor(524.0183 + 0.991) = 525.
      // VP = 1455.0416 + 2610 + 525 = 4590.0416, stepped 54 x 85 = 4590
      // (with H = 524: 4589.0416, stepped 4536).
      // ZvE = 28405.99 - 2000 - 108 - 4590 = 21707.99; S = 54 x 401 = 21654;
      // y = 1.3554; y x 151.94 = 205.939476, p = 205.939;
      // T = floor(1.3554 x 2105.939 + 472) = floor(3326.39) = 3326;
      // 3326 / 12 = 277.1666.. -> 277.16 (with H = 524: ZvE 21761.99, S 21708,
      // T 3338, 278.16).
      {"H below its cap", MonatsFall(2367.15), &Lohnfall::Lohnsteuer, "277.16"},
      // --- H reaching its cap by the rounding: JL = 12 x 2749.66 = 32995.92,
      // step end 32995.99; V = 720.6416; P = 5939.2782; R = 5218.6366;
      // H = (5218.6366 - 2610) / 2 = 1304.3183, floor(1305.3093) = 1305.
      // VP = 720.6416 + 2610 + 1305 = 4635.6416, stepped 4590;
      // ZvE = 26297.99; S = 26244; y = 1.8144; p = floor(275.679936) = 275.679;
      // T = floor(1.8144 x 2175.679 + 472) = floor(4419.55) = 4419; 4419 / 12 = 368.25.
      {"H at its cap", MonatsFall(2749.65), &Lohnfall::Lohnsteuer, "368.25"},
      // --- H above its cap: JL = 12 x 2776.66 = 33319.92, step end 33319.99;
      // V = 668.8016; P = 5997.5982; R = 5328.7966; H = 1359.3983 -> 1360, cut to 1305.
      // VP = 668.8016 + 2610 + 1305 = 4583.8016, stepped 54 x 84 = 4536
      // (uncut: 4638.80, stepped 4590).
      // ZvE = 33319.99 - 2108 - 4536 = 26675.99; S = 26622; y = 1.8522;
      // p = floor(281.423268) = 281.423; T = floor(1.8522 x 2181.423 + 472) =
      // floor(4512.43) = 4512; 4512 / 12 = 376.00.
      {"H above its cap", MonatsFall(2776.65), &Lohnfall::Lohnsteuer, "376.00"},

      // --- The day fraction 0.0027777778, on an annual tax divisible by 18,
      // whose day tax is a whole pfennig: a factor a hair below a 360th loses it.
      // Day 54.14: JL = 360 x 54.15 = 19494, step end 55.99 + 54 x 360 = 19495.99;
      // V = 6000 - 3119.3584 = 2880.6416; P = 3509.2782; R = 628.6366;
      // A = 2880.6416; B = R = 628.6366; H = 0; VP = 3509.2782, stepped 54 x 64 = 3456;
      // ZvE = 19495.99 - 2108 - 3456 = 13931.99; S = 54 x 257 = 13878; y = 0.5778;
      // p = floor(87.790932) = 87.790; T = floor(0.5778 x 1987.79 + 472) = 1620
      // (not below 1564: no relief).
      // 0.0027777778 x 1620 = 4.500000036 -> 4.50 a day; 3 days 13.50
      // (0.0027777777 x 1620 = 4.49999998 -> 4.49).
      {"day fraction",
       MonatsFall(162.42, [](Lohnfall& f) { f.Steuertabelle = 2, f.TageWochen = 3; }),
       &Lohnfall::Lohnsteuer, "13.50"},
      // Week 379.07: JL = 360 x 379.08 / 7 = 19495.37, the same step end and tax 1620;
      // 7 x 1620 x 0.0027777778 = 31.5000003 -> 31.50.
      {"week fraction", MonatsFall(379.07, [](Lohnfall& f) { f.Steuertabelle = 3; }),
       &Lohnfall::Lohnsteuer, "31.50"},

      // --- The percent factor 0.0100000001 where 1/100 would lose a pfennig.
      // Health: 13.4 x 1015 / 2 = 6800.5; x 0.0100000001 = 68.00500068, rounded 68.01
      // (x 0.01 gives the double just below 68.005, rounded 68.00).
      {"health at a half pfennig", MonatsFall(1015), &Lohnfall::KVBeitrag, "68.01"},
      // Care: 1 x 205 / 2 = 102.5; x 0.0100000001 = 1.02500001, rounded 1.03
      // (x 0.01: just below 1.025, 1.02).
      {"care at a half pfennig", MonatsFall(205), &Lohnfall::PVBeitrag, "1.03"},
      // Church tax on a whole-DM wage tax. 4221.15 monthly: JL = 12 x 4221.16 =
      // 50653.92, step end 50653.99; V = 6000 - 8104.64 < 0 -> 0; P = 9117.7182 =
      // R; A = 0; B = 2610; H = 3253.8591 -> 3254, cut to 1305; VP = 3915, stepped
      // 3888; ZvE = 50653.99 - 2108 - 3888 = 44657.99; S = 44604; y = 3.6504;
      // p = floor(554.641776) = 554.641; T = floor(3.6504 x 2454.641 + 472) = 9432;
      // 9432 / 12 = 786.00. Church tax 9 x 786 x 0.0100000001 = 70.740000007,
      // truncated 70.74 (x 0.01: just below 70.74, truncated 70.73).
      {"church tax on a whole-DM wage tax", MonatsFall(4221.15), &Lohnfall::Kirchensteuer, "70.74"},
      {"wage tax of that case", MonatsFall(4221.15), &Lohnfall::Lohnsteuer, "786.00"},
      // Chamber levy: 0.15 x 1380 x 0.0100000001 = 2.0700000002, floor(207.00000002)
      // = 207 -> 2.07 (x 0.01: 206.99999.. -> 2.06).
      {"chamber levy on a whole pfennig", MonatsFall(1380), &Lohnfall::AKBeitrag, "2.07"},
      // The chamber levy's maximum: 0.15 x 13333.33 x 0.0100000001 = 19.9999952
      // -> 19.99; 13333.34 gives 20.0000012, above the maximum 20 -> 20.00.
      {"chamber levy below its maximum", MonatsFall(13333.33), &Lohnfall::AKBeitrag, "19.99"},
      {"chamber levy at its maximum", MonatsFall(13333.34), &Lohnfall::AKBeitrag, "20.00"},
  };
  const Stammdaten stamm = Beispielstamm();
  for (Kante k : kanten) {
    Abrechnung(k.fall, stamm);
    EXPECT_EQ(ZahlGerundet(k.fall.*k.feld, 2), k.erwartet) << k.name;
  }
}

// Every rounding floors through Abgerundet, which on most processors is an
// instruction of its own rather than std::floor: it must round towards minus
// infinity (not to the nearest, not towards 0), keep the sign of -0, leave
// the largest and the non-finite values as they are, and raise no fault the
// screen's guard would report.
TEST(Rundungskanten, FlooringRoundsTowardsMinusInfinityAndRaisesNoFault) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Fall {
    double x;
    double erwartet;
  };
  // volatile: the values reach the function at run time, not folded.
  volatile Fall faelle[] = {
      {2.5, 2},
      {2.9999999999999996, 2},  // the double just below 3
      {-2.5, -3},
      {-0.3, -1},
      {-1e-300, -1},
      {1e-300, 0},
      {4503599627370495.5, 4503599627370495},  // 2^52 - 0.5, the last fraction
      {4503599627370497, 4503599627370497},    // above 2^52 every double is whole
      {1e300, 1e300},
      {-1e300, -1e300},
      {inf, inf},
      {-inf, -inf},
  };
  std::feclearexcept(FE_ALL_EXCEPT);
  for (const volatile Fall& f : faelle) EXPECT_EQ(Abgerundet(f.x), f.erwartet) << f.x;
  volatile double null = 0.0;
  volatile double minusNull = -0.0;
  volatile double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(std::signbit(Abgerundet(null)));
  EXPECT_TRUE(std::signbit(Abgerundet(minusNull)));
  EXPECT_TRUE(std::isnan(Abgerundet(nan)));
  EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_OVERFLOW | FE_DIVBYZERO), 0);
}

}  // namespace
}  // namespace kalvora
