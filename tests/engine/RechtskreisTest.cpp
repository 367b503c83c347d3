#include "engine/Rechtskreis.h"

#include <gtest/gtest.h>

#include "common/Muster.h"
#include "engine/Abrechnung.h"
#include "engine/Beispielfall.h"
#include "engine/NettoBruttoSuche.h"
#include "engine/Zeitraum.h"

namespace kalvora {
namespace {

std::string Dm(double x) {
  return ZahlGerundet(x, 2);
}

// Every ceiling of a period from its monthly figure, rounded half up to
// pfennigs: a day 1/30, a week 7/30, a year 12 months.
//   West 7600: 253.333.. -> 253.33, 1773.333.. -> 1773.33, 91200
//        5700: 190, 1330, 68400
//   Ost  5900: 196.666.. -> 196.67, 1376.666.. -> 1376.67, 70800
//        4425: 147.50, 1032.50, 53100
TEST(Rechtskreis, EveryCeilingOfAPeriodComesFromTheMonthlyOne) {
  struct Zeile {
    Rechtskreis kreis;
    Zeitraum zeitraum;
    double rente, kranken;
  };
  const Zeile zeilen[] = {
      {Rechtskreis::West, Zeitraum::Monat, 7600, 5700},
      {Rechtskreis::West, Zeitraum::Tag, 253.33, 190},
      {Rechtskreis::West, Zeitraum::Woche, 1773.33, 1330},
      {Rechtskreis::West, Zeitraum::Jahr, 91200, 68400},
      {Rechtskreis::West, Zeitraum::Keiner, 0, 0},
      {Rechtskreis::Ost, Zeitraum::Monat, 5900, 4425},
      {Rechtskreis::Ost, Zeitraum::Tag, 196.67, 147.50},
      {Rechtskreis::Ost, Zeitraum::Woche, 1376.67, 1032.50},
      {Rechtskreis::Ost, Zeitraum::Jahr, 70800, 53100},
      {Rechtskreis::Ost, Zeitraum::Keiner, 0, 0},
  };
  for (const Zeile& z : zeilen) {
    const Rechtskreisregel& r = Regel(z.kreis);
    EXPECT_EQ(Beitragsgrenze(Regel(z.zeitraum), r.bbgRenteMonat), z.rente)
        << r.name << " " << static_cast<int>(z.zeitraum);
    EXPECT_EQ(Beitragsgrenze(Regel(z.zeitraum), r.bbgKrankenMonat), z.kranken)
        << r.name << " " << static_cast<int>(z.zeitraum);
  }
}

TEST(Rechtskreis, NamesReadBackAndACaseStartsInTheWest) {
  EXPECT_EQ(RechtskreisAusCode(Lohnfall{}.Rechtskreis), Rechtskreis::West);
  EXPECT_EQ(RechtskreisAusCode(1), Rechtskreis::Ost);
  EXPECT_EQ(RechtskreisCode(Rechtskreis::Ost), 1);
  EXPECT_EQ(RechtskreisAusName("West"), Rechtskreis::West);
  EXPECT_EQ(RechtskreisAusName("Ost"), Rechtskreis::Ost);
  EXPECT_EQ(RechtskreisAusName("ost"), std::nullopt);
  EXPECT_EQ(RechtskreisName(Rechtskreis::Ost), "Ost");
}

// The same case in both legal areas, class I, no child allowance unless
// stated, fund 1 at 13.4 %, care 1 %, church tax 9 %, chamber levy 0.15 %
// from 1000 DM up to 20 DM. Wage and church tax are the same in both.
//
// 6000 DM a month: annual wage 12 x 6000.01 = 72000.12, step end 72037.99;
// provision lump sum 0 + 2610 + 1305 = 3915, stepped 3888; ZvE 72037.99 -
// 2000 - 108 - 3888 = 66041.99, step 65988, y = 5.7888, p = 879.550, tax
// floor(5.7888 x 2779.55 + 472) = 16562; 16562 / 12 = 1380.16; church tax
// 9 % of 1380.16 = 124.21.
//   West: KV 13.4 x 5700 / 2 % = 381.90, RV 9.6 % of 6000 = 576.00,
//         AV 3.25 % = 195.00, PV 0.5 % of 5700 = 28.50, AK 9.00;
//         net 6000 - 2694.77 = 3305.23.
//   Ost:  KV 13.4 x 4425 / 2 % = 296.475 -> 296.48, RV 9.6 % of 5900 =
//         566.40, AV 3.25 % of 5900 = 191.75, PV 0.5 % of 4425 = 22.125 ->
//         22.13, AK 9.00; net 6000 - 2590.13 = 3409.87.
// Day table, 1000 DM for 5 days, 2 child allowances: annual wage
// 360 x 200.01, step end 72037.99, lump sum 3888, child allowances 8208;
// ZvE 57833.99, step 57780, y = 4.968, p = 754.837, tax 13661; a day
// floor(100 x 37.9472..) / 100 = 37.94, x 5 = 189.70; church tax 9 % of
// (189.70 - 8.29) = 16.32; AK 0.15 % of 1000 = 1.50.
//   West: ceilings 5 x 190 = 950, 5 x 253.33 = 1266.65 (not reached):
//         KV 63.65, RV 96.00, AV 32.50, PV 4.75; net 595.58.
//   Ost:  ceilings 5 x 147.50 = 737.50, 5 x 196.67 = 983.35: KV 49.4125 ->
//         49.41, RV 94.4016 -> 94.40, AV 31.958875 -> 31.96, PV 3.6875 ->
//         3.69; net 613.02.
// Year table, 80000 DM: step end 80029.99, lump sum 3888, ZvE 74033.99,
// step 73980, y = 6.588, p = 1000.980, tax 19583; church tax 1762.47; no AK.
//   West: KV 13.4 x 68400 / 2 % = 4582.80, RV 7680.00, AV 2600.00,
//         PV 342.00; net 43449.73.
//   Ost:  KV 13.4 x 53100 / 2 % = 3557.70, RV 9.6 % of 70800 = 6796.80,
//         AV 2301.00, PV 265.50; net 45733.53.
TEST(Rechtskreis, TheEastTakesItsOwnCeilingsInEveryPeriod) {
  struct Zeile {
    const char* name;
    Lohnfall fall;
    double lst, kist, ak;
    double kv[2], rv[2], av[2], pv[2];
    const char* netto[2];
  };
  const Zeile zeilen[] = {
      {"6000 a month",
       MonatsFall(6000),
       1380.16,
       124.21,
       9.00,
       {381.90, 296.48},
       {576.00, 566.40},
       {195.00, 191.75},
       {28.50, 22.13},
       {"3305.23", "3409.87"}},
      {"day table, 1000 for 5 days, 2 child allowances",
       MonatsFall(
           1000,
           [](Lohnfall& f) { f.Steuertabelle = 2, f.TageWochen = 5, f.Kinderfreibetraege = 2; }),
       189.70,
       16.32,
       1.50,
       {63.65, 49.41},
       {96.00, 94.40},
       {32.50, 31.96},
       {4.75, 3.69},
       {"595.58", "613.02"}},
      {"year table, 80000",
       MonatsFall(80000, [](Lohnfall& f) { f.Steuertabelle = 4; }),
       19583.00,
       1762.47,
       0,
       {4582.80, 3557.70},
       {7680.00, 6796.80},
       {2600.00, 2301.00},
       {342.00, 265.50},
       {"43449.73", "45733.53"}},
  };
  const Stammdaten stamm = Beispielstamm();
  for (const Zeile& z : zeilen) {
    for (int i = 0; i < 2; ++i) {
      Lohnfall f = z.fall;
      f.Rechtskreis = i;  // 0 West, 1 Ost
      Abrechnung(f, stamm);
      const std::string wo = std::string(z.name) + (i == 0 ? ", West" : ", Ost");
      EXPECT_EQ(f.Lohnsteuer, z.lst) << wo;
      EXPECT_EQ(f.Kirchensteuer, z.kist) << wo;
      EXPECT_EQ(f.KVBeitrag, z.kv[i]) << wo;
      EXPECT_EQ(f.RVBeitrag, z.rv[i]) << wo;
      EXPECT_EQ(f.AVBeitrag, z.av[i]) << wo;
      EXPECT_EQ(f.PVBeitrag, z.pv[i]) << wo;
      EXPECT_EQ(Dm(f.AKBeitrag), Dm(z.ak)) << wo;
      EXPECT_EQ(Dm(f.Nettolohn), z.netto[i]) << wo;
    }
  }
}

// Above both ceilings and inside one wage tax step only the chamber levy
// (0.15 %, truncated) follows the wage, so the East's net wage 3409.87 of
// 6000 DM above is met at 6000.00 and also at 5999.99 (levy 8.999985 ->
// 8.99: 5999.99 - 2581.13 - 8.99 = 3409.87), nowhere else; in the West
// 6000 DM give 3305.23, and 3409.87 needs more.
TEST(Rechtskreis, TheNetToGrossSearchReckonsWithTheCaseCeilings) {
  const Stammdaten stamm = Beispielstamm();
  Lohnfall ost = MonatsFall(0);
  ost.Rechtskreis = RechtskreisCode(Rechtskreis::Ost);
  const SuchAusgang a = NettoBruttoSuche(ost, 3409.87, stamm);
  ASSERT_TRUE(a.Gefunden);
  EXPECT_GE(a.BruttoGefunden, 5999.99);
  EXPECT_LT(a.BruttoGefunden, 6000.01);
  EXPECT_EQ(ost.BBGRente, 5900);
  EXPECT_EQ(ost.BBGKranken, 4425);
  EXPECT_EQ(ost.Rechtskreis, 1);

  Lohnfall west = MonatsFall(0);
  const SuchAusgang b = NettoBruttoSuche(west, 3409.87, stamm);
  ASSERT_TRUE(b.Gefunden);
  EXPECT_GT(b.BruttoGefunden, 6100);
}

}  // namespace
}  // namespace kalvora
