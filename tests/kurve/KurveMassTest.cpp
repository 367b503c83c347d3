// The chart's scales, measuring and the range of the page's curve, worked
// by hand from their rules.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "kurve/KurveAchsen.h"
#include "kurve/KurveAuftrag.h"
#include "kurve/KurveBild.h"

namespace kalvora {
namespace {

void AchseIst(const Achsenteilung& a, double von, double bis, double schritt, int stellen) {
  EXPECT_DOUBLE_EQ(a.von, von);
  EXPECT_DOUBLE_EQ(a.bis, bis);
  EXPECT_DOUBLE_EQ(a.schritt, schritt);
  EXPECT_EQ(a.stellen, stellen);
}

TEST(AchseTeilen, StepsOfOneTwoOrFiveTimesAPowerOfTenEndsOnTicks) {
  const struct {
    double min, max;
    int hoechstens;
    double von, bis, schritt;
    int stellen;
  } faelle[] = {
      // 10000 / 5 = 2000: 2 x 1000.
      {0, 10000, 5, 0, 10000, 2000, 0},
      // 1150 / 10 = 115: 1 x 100 is too small, 2 x 100; ends 0 and 7 x 200.
      {100, 1250, 10, 0, 1400, 200, 0},
      // 10 / 5 = 2; -3 down to -4, 7 up to 8.
      {-3, 7, 5, -4, 8, 2, 0},
      // 0.0925: 1, 2 and 5 x 0.01 are too small, 10 x 0.01; one place.
      {0, 0.37, 4, 0, 0.4, 0.1, 1},
      // An empty range widened by 1 each way: 4 to 6 in 0.5.
      {5, 5, 4, 4, 6, 0.5, 1},
      // Widened by a tenth of the value: 900 to 1100, 200 / 4 = 50.
      {1000, 1000, 4, 900, 1100, 50, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.min << " " << f.max << " " << f.hoechstens);
    AchseIst(AchseTeilen(f.min, f.max, f.hoechstens), f.von, f.bis, f.schritt, f.stellen);
  }
}

TEST(AchseTeilen, TicksFromEndToEndWhereTheyLieOnAStep) {
  EXPECT_EQ(Teilstriche({-4, 8, 2, 0}), (std::vector<double>{-4, -2, 0, 2, 4, 6, 8}));
  // The gross wage axis ends at the range itself: ticks only on the steps.
  EXPECT_EQ(Teilstriche({150, 1000, 200, 0}), (std::vector<double>{200, 400, 600, 800, 1000}));
}

TEST(BildVermessen, ScalesAndTheStackOfTheLayers) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> brutto{500, 1000, 2000}, netto{400, 800, 1500},
      lohnsteuer{50, 150, 400}, kv{50, 50, 100}, grenz{nan, 20, 30};
  Kurvenbild bild;
  bild.kurven.push_back({"", 0, brutto, netto, grenz, {{"L", "L", lohnsteuer}, {"K", "K", kv}}});
  const Bildmasse m = BildVermessen(bild);
  // Net wage, + wage tax, + health insurance.
  ASSERT_EQ(m.stapel.size(), 1u);
  EXPECT_EQ(m.stapel[0], (std::vector<std::vector<double>>{
                             {400, 800, 1500}, {450, 950, 1900}, {500, 1000, 2000}}));
  // Gross 500 to 2000: 150 a tick is 1 x 100 too small, 200; ends at the range.
  AchseIst(m.brutto, 500, 2000, 200, 0);
  // Amounts 0 to 2000: 250 a tick, 5 x 100.
  AchseIst(m.betrag, 0, 2000, 500, 0);
  // The burden 0 to 100 (the first step no number): 16.7, 2 x 10.
  AchseIst(m.grenzbelastung, 0, 100, 20, 0);

  // A burden beyond -50 and 150 per cent is cut there: 200 / 6, 5 x 10.
  const std::vector<double> steil{nan, -70, 180};
  bild.kurven[0].grenzbelastung = steil;
  AchseIst(BildVermessen(bild).grenzbelastung, -50, 150, 50, 0);
}

TEST(KurveDesFalls, TheRangeWidensByTwoFiveAndTenUntilTheGrossWageLiesOnIt) {
  const struct {
    double brutto;
    std::int64_t bis, schritt;  // in pfennigs
  } faelle[] = {
      {0, 1000000, 1000},
      {10000, 1000000, 1000},     // on the end
      {10000.01, 2000000, 2000},  // 2 x
      {25000, 5000000, 5000},     // 5 x
      {60000, 10000000, 10000},   // 10 x
      {150000, 20000000, 20000},  // 20 x
      {1e12, 1000000, 1000},      // a search astray: as it is
      {std::nan(""), 1000000, 1000},
  };
  for (const auto& f : faelle) {
    std::array<double, kLohnEingabenZahl> werte{};
    werte[EingabeSteuerklasse] = 3;
    const Kurvenauftrag a = KurveDesFalls(werte, f.brutto);
    EXPECT_EQ(a.von, 0) << f.brutto;
    EXPECT_EQ(a.bis, f.bis) << f.brutto;
    EXPECT_EQ(a.schritt, f.schritt) << f.brutto;
    EXPECT_EQ(a.Stufen(), 1001) << f.brutto;
    EXPECT_EQ(a.werte[EingabeSteuerklasse], 3);
    for (size_t i = 0; i < kLohnEingabenZahl; ++i)
      EXPECT_EQ(a.gegeben[i], i != EingabeSteuerpflLohn && i != EingabeSVpflLohn) << i;
  }
}

}  // namespace
}  // namespace kalvora
