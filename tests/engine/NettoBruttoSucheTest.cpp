#include "engine/NettoBruttoSuche.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Beispielfall.h"

namespace kalvora {
namespace {

struct Versuch {
  double brutto, steuerpfl, svpfl, netto;
};

struct Lauf {
  Lohnfall fall;
  SuchAusgang ausgang;
  std::vector<Versuch> versuche;
};

Lauf Suchen(Lohnfall fall, const Stammdaten& stamm = Beispielstamm()) {
  Lauf lauf{fall, {}, {}};
  lauf.ausgang =
      NettoBruttoSuche(lauf.fall, fall.Bruttolohn, stamm, [&](const Lohnfall& f, int nr) {
        EXPECT_EQ(nr, static_cast<int>(lauf.versuche.size()) + 1);
        lauf.versuche.push_back({f.Bruttolohn, f.SteuerpflLohn, f.SVpflLohn, f.Nettolohn});
      });
  return lauf;
}

double AufTausendstel(double x) {
  return std::floor(1000 * x) / 1000;
}

TEST(NettoBruttoSuche, FindsTheGrossAndLeavesTheCaseAsItsLastTrial) {
  for (double klasse : {1.0, 3.0, 5.0}) {
    for (double ziel : {1912.77, 100.0, 2500.5}) {
      const Lauf lauf = Suchen(MonatsFall(ziel, klasse));
      ASSERT_TRUE(lauf.ausgang.Gefunden) << ziel << " class " << klasse;
      EXPECT_EQ(lauf.ausgang.Versuche, static_cast<int>(lauf.versuche.size()));
      const Versuch& letzter = lauf.versuche.back();
      EXPECT_EQ(AufTausendstel(letzter.netto), AufTausendstel(ziel));
      EXPECT_EQ(lauf.ausgang.BruttoGefunden, letzter.brutto);
      // All three wages are the gross found.
      EXPECT_EQ(lauf.fall.Bruttolohn, letzter.brutto);
      EXPECT_EQ(lauf.fall.SteuerpflLohn, letzter.brutto);
      EXPECT_EQ(lauf.fall.SVpflLohn, letzter.brutto);
      EXPECT_EQ(lauf.fall.Nettolohn, letzter.netto);
      for (const Versuch& v : lauf.versuche) {
        EXPECT_EQ(v.steuerpfl, v.brutto);
        EXPECT_EQ(v.svpfl, v.brutto);
      }
    }
  }
}

// The wanted net wage is the search's own argument: whatever gross the case
// held before does not move the result.
TEST(NettoBruttoSuche, TheCasesOwnGrossPlaysNoPart) {
  const Lauf gewollt = Suchen(MonatsFall(2000));
  Lohnfall fall = MonatsFall(12345);
  const SuchAusgang a = NettoBruttoSuche(fall, 2000, Beispielstamm());
  ASSERT_TRUE(a.Gefunden);
  EXPECT_EQ(a.BruttoGefunden, gewollt.ausgang.BruttoGefunden);
  EXPECT_EQ(fall.Nettolohn, gewollt.fall.Nettolohn);
}

TEST(NettoBruttoSuche, FirstTrialsAndSteps) {
  const Lauf normal = Suchen(MonatsFall(2000));
  ASSERT_GE(normal.versuche.size(), 3u);
  // 1.5 N; its net wage is too low, so up by 0.75 N; too high, down by 0.375 N.
  EXPECT_EQ(normal.versuche[0].brutto, 3000);
  EXPECT_EQ(normal.versuche[1].brutto, 3000 + 1500);
  EXPECT_EQ(normal.versuche[2].brutto, 4500 - 750);

  for (double klasse : {5.0, 6.0}) {
    const Lauf hoch = Suchen(MonatsFall(1000, klasse));
    EXPECT_EQ(hoch.versuche[0].brutto, 6000) << klasse;
    EXPECT_EQ(hoch.versuche[1].brutto, 3000) << klasse;
  }
}

TEST(NettoBruttoSuche, ZeroWantedEndsAtOnce) {
  const Lauf lauf = Suchen(MonatsFall(0));
  EXPECT_TRUE(lauf.ausgang.Gefunden);
  EXPECT_EQ(lauf.ausgang.Versuche, 1);
  EXPECT_EQ(lauf.ausgang.BruttoGefunden, 0);
}

TEST(NettoBruttoSuche, DeductionOrAdditionDoesNotMoveTheGross) {
  const Lauf ohne = Suchen(MonatsFall(1800));
  const Lauf mit = Suchen(MonatsFall(1800, [](Lohnfall& f) { f.AbzugZuzahlung = -100; }));
  EXPECT_EQ(mit.ausgang.BruttoGefunden, ohne.ausgang.BruttoGefunden);
  EXPECT_EQ(mit.fall.AbzugZuzahlung + mit.fall.Nettolohn, mit.fall.Nettolohn - 100);
}

TEST(NettoBruttoSuche, GivesUpAndLeavesTheLastTrial) {
  // A negative wanted net wage: the trials settle at -3 N where the step no
  // longer changes the wage.
  const Lauf negativ = Suchen(MonatsFall(-100));
  EXPECT_FALSE(negativ.ausgang.Gefunden);
  EXPECT_LT(negativ.ausgang.Versuche, kMaxVersuche);
  EXPECT_EQ(negativ.fall.Bruttolohn, negativ.versuche.back().brutto);
  EXPECT_EQ(negativ.ausgang.BruttoGefunden, negativ.versuche.back().brutto);
  EXPECT_EQ(negativ.fall.Nettolohn, negativ.versuche.back().netto);

  // A levy that pays out 5 DM whatever the wage: every trial's net wage is too
  // high, the trials halve towards 0 and never run out of resolution.
  Stammdaten stamm = Beispielstamm();
  stamm.AKAb = 0;
  stamm.AKHoechst = -5;
  const Lauf endlos = Suchen(MonatsFall(1), stamm);
  EXPECT_FALSE(endlos.ausgang.Gefunden);
  EXPECT_EQ(endlos.ausgang.Versuche, kMaxVersuche);
  EXPECT_EQ(endlos.fall.Bruttolohn, endlos.versuche.back().brutto);

  // A wanted net wage that is not a number stops after its first trial.
  const Lauf nan = Suchen(MonatsFall(std::nan("")));
  EXPECT_FALSE(nan.ausgang.Gefunden);
  EXPECT_EQ(nan.ausgang.Versuche, 1);
}

}  // namespace
}  // namespace kalvora
