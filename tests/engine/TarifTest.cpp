#include "engine/Tarif.h"

#include <gtest/gtest.h>

namespace kalvora {
namespace {

struct TarifFall {
  double zvE;
  double selektor;
  double est;
  double stufe;
};

TEST(Tarif, BasicSplittingAndHalvedTables) {
  const TarifFall faelle[] = {
      // Basic table: zone borders, including fractional incomes between them.
      {5616, 1, 0, 5616},
      {5670, 1, 10, 5670},
      {8153, 1, 472, 8100},
      {8153.5, 1, 472, 8100},
      {8154, 1, 482, 8154},
      {10000, 1, 836, 9990},
      {20000, 1, 2943, 19980},
      {25000, 1, 4104, 24948},
      {50000, 1, 11084, 49950},
      {100000, 1, 30743, 99954},
      {120041, 1, 40751, 119988},
      {120042, 1, 40780, 120042},
      {150000, 1, 56635, 149958},
      // p cut to three decimals: y = (56754 - 8100) / 10000 = 4.8654;
      // y x 151.94 = 739.248876, p = 739.248; 4.8654 x 2639.248 = 12840.9972,
      // + 472 = 13312.9972 -> 13312 (with p uncut: 4.8654 x 2639.248876 =
      // 12841.0015, + 472 -> 13313).
      {56754, 1, 13312, 56754},
      // Classes 2 and 4 use the basic table as well.
      {20000, 2, 2943, 19980},
      {20000, 4, 2943, 19980},
      // Splitting.
      {11232, 3, 0, 5616},
      {11340, 3, 20, 5670},
      {16306, 3, 944, 8100},
      {40000, 3, 5886, 19980},
      {100000, 3, 22168, 49950},
      {300000, 3, 113270, 149958},
      // Halved without the step.
      {25000, 5, 2674, 12500},
      {25027, 5, 2680, 12513.5},
      {25027, 6, 2680, 12513.5},
  };
  for (const auto& f : faelle) {
    const TarifErgebnis e = Tarif(f.zvE, f.selektor);
    EXPECT_EQ(e.ESt, f.est) << f.zvE << " selector " << f.selektor;
    EXPECT_EQ(e.ZvEStufe, f.stufe) << f.zvE << " selector " << f.selektor;
  }
}

TEST(Tarif, NoTaxForSelectorZeroOrNegativeIncome) {
  for (double zvE : {0.0, 8154.0, 150000.0, 1e9}) EXPECT_EQ(Tarif(zvE, 0).ESt, 0) << zvE;
  for (double sel : {1.0, 3.0, 5.0}) EXPECT_EQ(Tarif(-50000, sel).ESt, 0) << sel;
}

TEST(Tarif, EveryIncomeOfAStepPaysTheStepTax) {
  EXPECT_EQ(Tarif(19980, 1).ESt, Tarif(20033.99, 1).ESt);
  EXPECT_NE(Tarif(19980, 1).ESt, Tarif(20034, 1).ESt);
  EXPECT_EQ(Tarif(39960, 3).ESt, Tarif(40067.99, 3).ESt);
}

}  // namespace
}  // namespace kalvora
