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

}  // namespace
}  // namespace kalvora
