#include "kurve/KurveStufen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kalvora {
namespace {

TEST(StufenSpanne, TheFewestRowsOfWholeTableSteps) {
  // Month: 10-DM rows, table step 4.50: 9 rows are 90 DM, 20 steps.
  EXPECT_EQ(StufenSpanne(10, 4.5), 9u);
  // Year: 100-DM rows, step 54: 27 rows, 2700 DM, 50 steps.
  EXPECT_EQ(StufenSpanne(100, 54), 27u);
  // Two weeks: 20-DM rows, step 2 x 1.05: 21 rows, 420 DM, 200 steps.
  EXPECT_EQ(StufenSpanne(20, 2.1), 21u);
  // A row of whole steps: one row.
  EXPECT_EQ(StufenSpanne(9, 4.5), 1u);
  // None within the most: about ten steps (ceil(10 x 4.5 / 10.01) = 5).
  EXPECT_EQ(StufenSpanne(10.01, 4.5, 3), 5u);
}

TEST(GrenzbelastungUeberSpanne, TheSawOfTheStepsIsGone) {
  // Net = gross less a tax of 1 DM for each full 4.50 DM: rows of 10 DM give
  // 2 or 3 steps (20 % or 30 %); over 9 rows always 20 steps in 90 DM: 22.22 %.
  std::vector<double> brutto, netto;
  for (int i = 0; i <= 40; ++i) {
    brutto.push_back(10.0 * i);
    netto.push_back(10.0 * i - std::floor(10.0 * i / 4.5));
  }
  const std::vector<double> g = GrenzbelastungUeberSpanne(brutto, netto, 9);
  ASSERT_EQ(g.size(), brutto.size());
  for (const double x : g) EXPECT_NEAR(x, 100.0 * 20 / 90, 1e-9);
  // Fewer rows than the span: over all of them.
  const std::vector<double> kurz =
      GrenzbelastungUeberSpanne(std::span(brutto).first(3), std::span(netto).first(3), 9);
  EXPECT_NEAR(kurz[0], 100 * (1 - (netto[2] - netto[0]) / 20), 1e-9);
}

}  // namespace
}  // namespace kalvora
