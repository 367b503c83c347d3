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

// The page's start texts: amounts and the count empty, class I.
LohnTexte Start() {
  LohnTexte t = Monat3000("");
  t[EingabeKrankenkasse] = "1";
  return t;
}

TEST(LinkLesen, AValueOfTheLinkThatTheFieldRefusesStandsRefusedAtItsField) {
  const struct {
    const char* name;
    const char* text;
    std::size_t eingabe;
    Verstoss verstoss;
  } faelle[] = {
      {"Steuerklasse", "7", EingabeSteuerklasse, Verstoss::NichtErlaubt},
      {"Steuerklasse", "III", EingabeSteuerklasse, Verstoss::KeineZahl},
      {"Krankenkasse", "9", EingabeKrankenkasse, Verstoss::NichtErlaubt},
      {"RVPflicht", "2", EingabeRVPflicht, Verstoss::NichtErlaubt},
      {"Steuertabelle", "9", EingabeSteuertabelle, Verstoss::NichtErlaubt},
      {"Steuertabelle", "1.0", EingabeSteuertabelle, Verstoss::ZuLang},
      {"Krankenkasse", "", EingabeKrankenkasse, Verstoss::Leer},
  };
  for (const auto& f : faelle) {
    const WebFormular w = LinkLesen({{"Bruttolohn", "3000"}, {f.name, f.text}}, Start(), false);
    EXPECT_FALSE(w.gueltig) << f.name << "=" << f.text;
    EXPECT_FALSE(w.felder[f.eingabe].angenommen) << f.name << "=" << f.text;
    EXPECT_EQ(w.urteile[f.eingabe].verstoss, f.verstoss) << f.name << "=" << f.text;
    EXPECT_NE(w.felder[f.eingabe].meldung, "") << f.name << "=" << f.text;
  }
  EXPECT_EQ(LinkLesen({{"Steuerklasse", "7"}}, Start(), false).felder[EingabeSteuerklasse].meldung,
            "\"7\" ist nicht erlaubt (erlaubt: 0 bis 6)");
}

TEST(LinkLesen, TheLinksValuesInAnySpellingOverTheStartTexts) {
  std::vector<std::string> unbekannt;
  const WebFormular w = LinkLesen({{"Bruttolohn", "3.000,00"},
                                   {"Kirchensteuerpflicht", "0"},
                                   {"steuerklasse", "3"},
                                   {"Steuerpflichtiger Lohn", ""},
                                   {"Abteilung", "7"}},
                                  Start(), false, &unbekannt);
  ASSERT_TRUE(w.gueltig);
  EXPECT_EQ(w.werte[EingabeSteuerklasse], 3);
  EXPECT_EQ(w.werte[EingabeKiStPflicht], 0);
  EXPECT_EQ(w.werte[EingabeKrankenkasse], 1) << "the start text";
  // A takeover input in the link is typed apart: emptied, it is the 0 its
  // field shows, as on the page it was sent from.
  EXPECT_EQ(w.werte[EingabeSteuerpflLohn], 0);
  EXPECT_EQ(w.urteile[EingabeSteuerpflLohn].stand, Feldstand::Gegeben);
  EXPECT_EQ(w.werte[EingabeSVpflLohn], 0) << "follows the taxable wage";
  EXPECT_EQ(unbekannt, std::vector<std::string>{"Abteilung"});
}

// An amount above its field's own maximum, where the field's rule is lower
// than its width allows: the message names that maximum (5.000,00), not the
// width's (9.999.999,99); a choice names its range.
TEST(SeitenMeldung, AnAmountAboveItsFieldsOwnMaximumNamesThatMaximum) {
  Feldurteil u;
  u.stand = Feldstand::Abgelehnt;
  u.verstoss = Verstoss::NichtErlaubt;
  u.art = {11, 7, FeldRegel::Hoechstens, 0, 5000};
  u.hoechstens = 9999999.99;
  EXPECT_EQ(SeitenMeldung(u, "6000", true),
            "\"6000\" ist nicht erlaubt (ein Betrag wie 3000, 3.000,50 oder 3000.50, höchstens "
            "5.000,00)");
  u.verstoss = Verstoss::ZuGross;
  u.art = {11, 7};
  EXPECT_EQ(SeitenMeldung(u, "99.999.999", true),
            "\"99.999.999\" ist zu groß (ein Betrag wie 3000, 3.000,50 oder 3000.50, höchstens "
            "9.999.999,99)");
  LohnTexte t = Monat3000("3000");
  t[EingabeKinderfreibetraege] = "13";
  EXPECT_EQ(FormularLesen(t, {}, false).felder[EingabeKinderfreibetraege].meldung,
            "\"13\" ist nicht erlaubt (erlaubt: 0 bis 12 in Schritten von 0.5)");
}

}  // namespace
}  // namespace kalvora
