#include "engine/Direktvergleich.h"

#include <gtest/gtest.h>

#include "common/Muster.h"
#include "engine/Abrechnung.h"
#include "engine/Beispielfall.h"

namespace kalvora {
namespace {

// The calculated case compared with the contribution taken out of its wages;
// the example master data with a flat-rate church tax of 7 %.
Ersparnis Vergleichen(Lohnfall fall, double beitrag, double svPflichtig,
                      Lohnfall* mitDV = nullptr) {
  Stammdaten stamm = Beispielstamm();
  stamm.KiStPauschSatz = 7;
  Abrechnung(fall, stamm);
  const Direktvergleich v = DirektvergleichRechnen(fall, stamm, beitrag, svPflichtig);
  if (mitDV != nullptr) *mitDV = v.mit;
  return v.ersparnis;
}

TEST(Direktvergleich, NoContributionSavesNothing) {
  const Ersparnis e = Vergleichen(MonatsFall(3000), 0, 0);
  EXPECT_EQ(MitMuster(e.Steuervorteil, "#######.##"), "      0.00");
  EXPECT_EQ(MitMuster(e.EffektiverAufwand, "#######.##"), "      0.00");
  EXPECT_EQ(e.SteuerOhneDV, e.SteuerMitDV);
}

// 3000.00 monthly, class I, 250.00 into the direct insurance. Without it:
// wage tax 441.50, church tax 39.73, health 201.00, pension 288.00,
// unemployment 97.50, care 15.00, levy 4.50, net wage and payout 1912.77.
// With it the taxable wage is 2750.00: JL = 12 x 2750.01 = 33000.12, step end
// 33049.99; V = 712.0016, P = 5948.9982, R = 5236.9966, A = 712.0016, B = 2610,
// H = 1313.4983 -> 1314, cut to 1305; VP = 4627.0016, stepped 4590; ZvE =
// 33049.99 - 2108 - 4590 = 26351.99; S = 26298; y = 1.8198; p = 276.500;
// T = floor(1.8198 x 2176.5 + 472) = floor(4432.79) = 4432; 4432 / 12 = 369.33.
// Church tax 9 x 369.33 x 0.0100000001 = 33.2397 -> 33.23. Together 402.56,
// the tax advantage 481.23 - 402.56 = 78.67 whatever DVSVPflicht is.
// Flat-rate tax: 0.15 x 250 = 37.50; church 7 % of it 2.625 -> 2.62; 40.12.
TEST(Direktvergleich, FiguresOfTheBoxAndTheFileForBothInsuranceChoices) {
  struct Fall {
    double svPflichtig;
    double kv, rv, av, pv;
    const char* ak;
    const char* netto;      // = payout, no deduction or addition
    const char* minderung;  // line 8: 1912.77 - payout
    const char* aufwand;    // line 8 + 40.12
  };
  const Fall faelle[] = {
      // 0: the contributions from 2750.00: health 13.4 x 2750 / 2 % = 184.25,
      // pension 9.6 % = 264.00, unemployment 3.25 % = 89.375 -> 89.38, care
      // 0.5 % = 13.75, levy 0.15 % = 4.125 -> 4.12 (truncated);
      // 2750 - 369.33 - 33.23 - 184.25 - 264 - 89.38 - 13.75 - 4.12 = 1791.94.
      {0, 184.25, 264.00, 89.38, 13.75, "4.12", "1791.94", "120.83", "160.95"},
      // 1: the contributions stay those of 3000.00;
      // 2750 - 369.33 - 33.23 - 201 - 288 - 97.50 - 15 - 4.50 = 1741.44.
      {1, 201.00, 288.00, 97.50, 15.00, "4.50", "1741.44", "171.33", "211.45"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.svPflichtig);
    Lohnfall mit;
    const Ersparnis e = Vergleichen(MonatsFall(3000), 250, f.svPflichtig, &mit);
    EXPECT_EQ(mit.Lohnsteuer, 369.33);
    EXPECT_EQ(mit.Kirchensteuer, 33.23);
    EXPECT_EQ(mit.KVBeitrag, f.kv);
    EXPECT_EQ(mit.RVBeitrag, f.rv);
    EXPECT_EQ(mit.AVBeitrag, f.av);
    EXPECT_EQ(mit.PVBeitrag, f.pv);
    EXPECT_EQ(ZahlGerundet(mit.AKBeitrag, 2), f.ak);
    EXPECT_EQ(e.DVBeitrag, 250);
    EXPECT_EQ(ZahlGerundet(e.SteuerOhneDV, 2), "481.23");
    EXPECT_EQ(ZahlGerundet(e.SteuerMitDV, 2), "402.56");
    EXPECT_EQ(ZahlGerundet(e.Steuervorteil, 2), "78.67");
    EXPECT_EQ(ZahlGerundet(e.AuszahlungOhneDV, 2), "1912.77");
    EXPECT_EQ(ZahlGerundet(e.AuszahlungMitDV, 2), f.netto);
    EXPECT_EQ(ZahlGerundet(e.PauschSteuer, 2), "40.12");
    EXPECT_EQ(ZahlGerundet(e.Auszahlungsminderung, 2), f.minderung);
    EXPECT_EQ(ZahlGerundet(e.EffektiverAufwand, 2), f.aufwand);
  }
}

// The file of the example above (not subject to social insurance): the eight
// amounts of the box in the order of the file, line 8 the effective cost
// 160.95 less the flat-rate taxes 40.12.
TEST(Direktvergleich, DirektDatOfTheExample) {
  EXPECT_EQ(DirektDateiText(Vergleichen(MonatsFall(3000), 250, 0)),
            "    250.00\r\n    481.23\r\n    402.56\r\n     78.67\r\n"
            "   1912.77\r\n   1791.94\r\n     40.12\r\n    120.83\r\n");
}

// 0 to 4200 for any period, and never above the gross wage.
TEST(Direktvergleich, ContributionLimits) {
  struct Fall {
    double beitrag, brutto;
    bool erlaubt;
  };
  for (const Fall& f :
       {Fall{0, 0, true}, Fall{4200, 90000, true}, Fall{4200.01, 90000, false},
        Fall{-0.01, 3000, false}, Fall{3000, 3000, true}, Fall{3000.01, 3000, false}}) {
    EXPECT_EQ(DVBeitragErlaubt(f.beitrag, f.brutto), f.erlaubt) << f.beitrag << " " << f.brutto;
  }
}

}  // namespace
}  // namespace kalvora
