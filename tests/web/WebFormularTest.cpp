// The page's form read natively, as the page hands it over: texts typed the
// German way, codes of the choices, the takeover inputs untouched.
#include "web/WebFormular.h"

#include <gtest/gtest.h>

#include "web/WebRechner.h"

namespace kalvora {
namespace {

// 3000 DM a month, class I, fund 1 of the shipped master data (AOK 13.9 %),
// pension, unemployment and church tax liable; nothing typed for the
// taxable and the insurable wage, as a mouse user leaves them.
LohnTexte Monat3000(const char* brutto) {
  LohnTexte t;
  t[EingabeSteuertabelle] = "1";
  t[EingabeTabellenart] = "1";
  t[EingabeKrankenkasse] = "1";
  t[EingabeRVPflicht] = "1";
  t[EingabeAVPflicht] = "1";
  t[EingabePVPflicht] = "1";
  t[EingabeKiStPflicht] = "1";
  t[EingabeAltersentlastung] = "0";
  t[EingabeSteuerklasse] = "1";
  t[EingabeKinderfreibetraege] = "0";
  t[EingabeRechtskreis] = "West";
  t[EingabeBruttolohn] = brutto;
  return t;
}

TEST(FormularLesen, TheTakeoverInputsFollowTheGrossWageAndGiveTheBatchFigures) {
  const WebFormular f = FormularLesen(Monat3000("3.000,00"), {}, false);
  ASSERT_TRUE(f.gueltig);
  EXPECT_EQ(f.werte[EingabeBruttolohn], 3000);
  EXPECT_EQ(f.werte[EingabeSteuerpflLohn], 3000);
  EXPECT_EQ(f.werte[EingabeSVpflLohn], 3000);
  const WebAbrechnung a = WebRechner().Lohn(f.werte);
  // Wage tax of class I on 3000.00 a month: annual wage 36019.99 at its step
  // end, less 2000 + 108 + 4104, taxable 29807.99, tariff on 29754 = 5298,
  // a twelfth 441.50. Church tax 9 % of it, cut to the pfennig: 39.73.
  EXPECT_EQ(a.fall.Lohnsteuer, 441.50);
  EXPECT_EQ(a.fall.Kirchensteuer, 39.73);
  // Half the rates on 3000: health 13.9 % -> 208.50, pension 19.2 % ->
  // 288.00, unemployment 6.5 % -> 97.50; chamber levy 0.15 % -> 4.50; care 0.
  EXPECT_EQ(a.fall.KVBeitrag, 208.50);
  EXPECT_EQ(a.fall.RVBeitrag, 288.00);
  EXPECT_EQ(a.fall.AVBeitrag, 97.50);
  EXPECT_EQ(a.fall.PVBeitrag, 0.00);
  EXPECT_NEAR(a.fall.AKBeitrag, 4.50, 1e-6) << "kept unrounded, shown to the pfennig";
  // 3000 - 441.50 - 39.73 - 208.50 - 288.00 - 97.50 - 4.50
  EXPECT_NEAR(a.fall.Nettolohn, 1920.27, 1e-6);
}

TEST(FormularLesen, ARefusedTextMakesTheFormInvalidAndIsQuotedAsTyped) {
  const WebFormular f = FormularLesen(Monat3000("30x0"), {}, false);
  EXPECT_FALSE(f.gueltig);
  EXPECT_FALSE(f.felder[EingabeBruttolohn].angenommen);
  EXPECT_NE(f.felder[EingabeBruttolohn].meldung.find("\"30x0\""), std::string::npos)
      << f.felder[EingabeBruttolohn].meldung;
  EXPECT_NE(f.felder[EingabeBruttolohn].meldung.find("höchstens 9.999.999,99"), std::string::npos)
      << f.felder[EingabeBruttolohn].meldung;
}

TEST(FormularLesen, ATaxableWageEnteredApartIsKept) {
  LohnTexte t = Monat3000("3000");
  t[EingabeSteuerpflLohn] = "2.500,50";
  LohnSchalter abweichend{};
  abweichend[EingabeSteuerpflLohn] = true;
  const WebFormular f = FormularLesen(t, abweichend, false);
  ASSERT_TRUE(f.gueltig);
  EXPECT_EQ(f.werte[EingabeSteuerpflLohn], 2500.50);
  EXPECT_EQ(f.werte[EingabeSVpflLohn], 2500.50) << "the insurable wage follows the taxable one";
}

// The choice Rechtskreis as the page hands it: its word. 6000 DM a month,
// class I, shipped master data: wage tax 1380.16 and church tax 124.21 in
// both; the East's ceilings 4425 and 5900 give health 13.9 x 4425 / 2 % =
// 307.5375 -> 307.54, pension 9.6 % of 5900 = 566.40, unemployment 3.25 % of
// 5900 = 191.75; chamber levy 9.00 capped at 8.55; net 6000 - 2578.61.
TEST(FormularLesen, TheEastIsChosenByItsWord) {
  LohnTexte t = Monat3000("6.000,00");
  t[EingabeRechtskreis] = "Ost";
  const WebFormular f = FormularLesen(t, {}, false);
  ASSERT_TRUE(f.gueltig);
  EXPECT_EQ(f.werte[EingabeRechtskreis], 1);
  const WebAbrechnung a = WebRechner().Lohn(f.werte);
  EXPECT_EQ(a.fall.Lohnsteuer, 1380.16);
  EXPECT_EQ(a.fall.KVBeitrag, 307.54);
  EXPECT_EQ(a.fall.RVBeitrag, 566.40);
  EXPECT_EQ(a.fall.AVBeitrag, 191.75);
  EXPECT_NEAR(a.fall.Nettolohn, 3421.39, 1e-6);

  t[EingabeRechtskreis] = "1";  // a code is no word
  const WebFormular g = FormularLesen(t, {}, false);
  EXPECT_FALSE(g.gueltig);
  EXPECT_NE(g.felder[EingabeRechtskreis].meldung.find("erlaubt: West, Ost"), std::string::npos)
      << g.felder[EingabeRechtskreis].meldung;
}

}  // namespace
}  // namespace kalvora
