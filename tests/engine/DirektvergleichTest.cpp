#include "engine/Direktvergleich.h"

#include <gtest/gtest.h>

#include "common/Muster.h"
#include "engine/Abrechnung.h"
#include "engine/Beispielfall.h"

namespace kalvora {
namespace {

// The case recalculated with the contribution taken out of the wages, as the
// comparison screen does it.
Ersparnis Vergleichen(Lohnfall fall, double beitrag, double svPflichtig) {
  const Stammdaten stamm = Beispielstamm();
  Abrechnung(fall, stamm);
  const OhneDirektversicherung ohne = OhneDirektversicherungMerken(fall);
  fall.Bruttolohn = fall.Bruttolohn - beitrag;
  fall.SteuerpflLohn = fall.SteuerpflLohn - beitrag;
  if (svPflichtig == 0) fall.SVpflLohn = fall.SVpflLohn - beitrag;
  Abrechnung(fall, stamm);
  return ErsparnisBerechnen(ohne, fall, beitrag,
                            PauschsteuerBerechnen(beitrag, fall.KiStPflicht, 7));
}

TEST(Direktvergleich, NoContributionSavesNothing) {
  const Ersparnis e = Vergleichen(MonatsFall(3000), 0, 0);
  EXPECT_EQ(MitMuster(e.Steuervorteil, "#######.##"), "      0.00");
  EXPECT_EQ(MitMuster(e.EffektiverAufwand, "#######.##"), "      0.00");
  EXPECT_EQ(e.SteuerOhneDV, e.SteuerMitDV);
}

TEST(Direktvergleich, FiguresOfTheBoxAndTheFile) {
  for (double sv : {0.0, 1.0}) {
    const Ersparnis e = Vergleichen(MonatsFall(3000), 250, sv);
    EXPECT_EQ(e.DVBeitrag, 250);
    EXPECT_EQ(ZahlGerundet(e.SteuerOhneDV, 2), "481.23");  // 441.50 + 39.73
    EXPECT_LT(e.SteuerMitDV, e.SteuerOhneDV);
    EXPECT_EQ(ZahlGerundet(e.Steuervorteil, 2), "78.67");  // the taxes do not depend on sv
    EXPECT_EQ(ZahlGerundet(e.PauschSteuer, 2), "40.12");
    // The file's last line is the reduction of the payout only, the box adds the flat-rate tax.
    EXPECT_EQ(ZahlGerundet(e.Auszahlungsminderung + e.PauschSteuer, 2),
              ZahlGerundet(e.EffektiverAufwand, 2));
    EXPECT_GT(e.EffektiverAufwand - e.Auszahlungsminderung, 40);
  }
}

}  // namespace
}  // namespace kalvora
