/*
 * Checks German amount text and the field list built from the master data, in which fund names and
 * rates must turn up as choices.
 */
#include "ansicht/Seitenfelder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kalvora {
namespace {

TEST(SeitenBetrag, WritesThousandsPointsAndNoMinusBeforeZero) {
  EXPECT_EQ(SeitenBetrag(3000), "3.000,00");
  EXPECT_EQ(SeitenBetrag(1920.27), "1.920,27");
  EXPECT_EQ(SeitenBetrag(-50), "-50,00");
  EXPECT_EQ(SeitenBetrag(-0.004), "0,00");
}

TEST(Seitenfelder, EveryInputOnceInItsGroupWithTheFundsOfTheMasterData) {
  Stammdaten s;
  s.Kassen[0] = {"AOK", 13.4};
  s.Kassen[4] = {"IKK", 13.25};
  std::set<std::size_t> gesehen;
  for (const Seitenfeld& f : Seitenfelder(s)) {
    // insert reports false for an index already seen; the count after the loop then shows that
    // none is missing.
    EXPECT_TRUE(gesehen.insert(f.eingabe).second) << f.label;
    EXPECT_FALSE(f.label.empty());
    if (f.eingabe == EingabeKrankenkasse) {
      ASSERT_EQ(f.wahl.size(), 6u);
      EXPECT_EQ(f.wahl[0].text, "AOK (13,40 %)");
      EXPECT_EQ(f.wahl[4].text, "IKK (13,25 %)");
      // The last choice comes after the fund places 0 to 4.
      EXPECT_EQ(f.wahl[5].wert, 0);
    }
    if (f.eingabe == EingabeKinderfreibetraege) {
      // 0 to 12 in halves: 25 choices.
      ASSERT_EQ(f.wahl.size(), 25u);
      // Choice i stands for i / 2, so the last is 24 / 2 = 12.
      EXPECT_EQ(f.wahl[1].text, "0,5");
      EXPECT_EQ(f.wahl[24].text, "12");
    }
    if (f.eingabe == EingabeSteuerklasse) {
      EXPECT_EQ(f.start, 1);
    }
  }
  EXPECT_EQ(gesehen.size(), static_cast<std::size_t>(kLohnEingabenZahl));
}

}  // namespace
}  // namespace kalvora
