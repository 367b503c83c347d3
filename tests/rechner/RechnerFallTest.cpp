// kalvora-rechner reads a case through the case's reader: the policy for
// what is not given, the names in any spelling, numbers as people write
// them, and the output in the input's form.
#include <gtest/gtest.h>

#include "RechnerLauf.h"

namespace kalvora {
namespace {

Lauf Lohn(const std::string& eingabe) {
  return RechnerLauf({"--stamm", kDistStamm, "lohn"}, eingabe);
}

// Class I on 3000.00 a month: annual wage 36019.99 at its step end, less
// 2000 + 108 + 4104, taxable 29807.99, tariff on 29754 = 5298, a twelfth
// 441.50; church tax 9 % of it, cut to the pfennig: 39.73.
constexpr const char* kLohnsteuer3000 = "441.50";
constexpr const char* kKirchensteuer3000 = "39.73";

TEST(RechnerFall, WithoutATaxClassColumnNothingIsComputed) {
  for (const char* befehl : {"lohn", "netto"}) {
    const Lauf l =
        RechnerLauf({"--stamm", kDistStamm, befehl},
                    std::string(befehl) == "lohn" ? "Bruttolohn\n3000\n" : "Nettolohn\n2000\n");
    EXPECT_EQ(l.status, 2) << befehl;
    EXPECT_EQ(l.aus, "") << befehl;
    EXPECT_EQ(l.meldungen,
              "kalvora-rechner: Kopfzeile: es fehlt die Spalte Steuerklasse (erlaubt: 0 bis 6); "
              "sie wird nicht ergänzt. Für keine Lohnsteuer eine Spalte Steuerklasse mit 0 "
              "angeben\n")
        << befehl;
  }
}

TEST(RechnerFall, AnEmptyCellIsTheRowsFaultUnlessItFollowsTheGrossWage) {
  const Lauf l =
      Lohn("Steuerklasse,Bruttolohn,SteuerpflLohn,Krankenkasse\n,3000,,1\n1,3000,,1\n1,3000,,\n");
  EXPECT_EQ(l.status, 1);
  const auto z = CsvZeilen(l.aus);
  ASSERT_EQ(z.size(), 4u);
  EXPECT_EQ(z[1].back(),
            "Zeile 2, Spalte Steuerklasse: leer, ein Wert ist anzugeben (erlaubt: 0 bis 6)");
  EXPECT_EQ(z[1][SpalteIn(z[0], "Lohnsteuer")], "");
  EXPECT_EQ(z[2].back(), "");
  EXPECT_EQ(z[2][SpalteIn(z[0], "Lohnsteuer")], kLohnsteuer3000) << "the taxable wage followed";
  EXPECT_EQ(z[3].back(),
            "Zeile 4, Spalte Krankenkasse: leer, ein Wert ist anzugeben (erlaubt: 0 bis 5)");
}

TEST(RechnerFall, ColumnNamesInAnySpellingAndWithInvisibleCharacters) {
  // Kirchensteuerpflicht 0: no church tax; a zero-width space and a byte
  // order mark around Steuerklasse.
  const Lauf l = Lohn(
      "\xE2\x80\x8B"
      "Steuerklasse\xEF\xBB\xBF,Bruttolohn,Kirchensteuerpflicht\n1,3000,0\n");
  ASSERT_EQ(l.status, 0) << l.meldungen;
  EXPECT_EQ(l.meldungen, "");
  const auto z = CsvZeilen(l.aus);
  EXPECT_EQ(z[1][SpalteIn(z[0], "Lohnsteuer")], kLohnsteuer3000);
  EXPECT_EQ(z[1][SpalteIn(z[0], "Kirchensteuer")], "0.00");
  const Lauf mit = Lohn("STEUERKLASSE,bruttolohn,Kinderfreibeträge\n1,3000,0\n");
  ASSERT_EQ(mit.status, 0) << mit.meldungen;
  EXPECT_EQ(CsvZeilen(mit.aus)[1][SpalteIn(z[0], "Kirchensteuer")], kKirchensteuer3000);

  // A column that names an input in other words is refused with the name.
  const Lauf kinder = Lohn("Steuerklasse,Bruttolohn,Kinder\n1,3000,2\n");
  EXPECT_EQ(kinder.status, 2);
  EXPECT_EQ(kinder.aus, "");
  EXPECT_NE(kinder.meldungen.find("\"Kinder\" ist keine Eingabe; gemeint ist wohl "
                                  "Kinderfreibetraege"),
            std::string::npos)
      << kinder.meldungen;
}

TEST(RechnerFall, ColumnsPassedThroughAreNamedOnceBeforeTheRows) {
  const Lauf l = Lohn("Personalnummer,Steuerklasse,Name,Bruttolohn\n1,1,a,3000\n2,1,b,3000\n");
  ASSERT_EQ(l.status, 0);
  EXPECT_EQ(l.meldungen,
            "kalvora-rechner: keine Eingaben, unverändert durchgereicht: Spalten "
            "\"Personalnummer\", \"Name\"\n");
  // A part of a file (without the header of the output) does not name them again.
  const Lauf teil = RechnerLauf({"--stamm", kDistStamm, "--ohne-kopf", "lohn"},
                                "Personalnummer,Steuerklasse,Bruttolohn\n1,1,3000\n");
  ASSERT_EQ(teil.status, 0) << teil.meldungen;
  EXPECT_EQ(teil.meldungen, "");
}

TEST(RechnerFall, AGermanFileReadsThousandsPointsAndGetsItsFormBack) {
  // Semicolons and CR LF: 3.000,00 is 3000; the output keeps CR LF.
  const Lauf l = Lohn("Steuerklasse;Bruttolohn\r\n1;3.000,00\r\n");
  ASSERT_EQ(l.status, 0) << l.meldungen;
  EXPECT_EQ(l.aus.substr(0, 26), "Steuerklasse;Bruttolohn;Lo");
  EXPECT_NE(l.aus.find("Fehler\r\n1;3.000,00;441,50;39,73;"), std::string::npos) << l.aus;
  EXPECT_EQ(l.aus.find('\n'), l.aus.find("\r\n") + 1);

  // Windows-1252: the message in the output in Windows-1252 too (ß DF,
  // ö F6), on standard error in UTF-8.
  const Lauf w = Lohn("Name;Steuerklasse;Bruttolohn\r\nM\xFCller;1;9999999,999\r\n");
  EXPECT_EQ(w.status, 1);
  const auto z = CsvZeilen(w.aus, ';');
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[1][0], "M\xFCller");
  EXPECT_EQ(z[1].back(),
            "Zeile 2, Spalte Bruttolohn: \"9999999,999\" ist zu gro\xDF (h\xF6"
            "chstens 9999999.99)");
  EXPECT_NE(w.meldungen.find("ist zu groß (höchstens"), std::string::npos) << w.meldungen;
}

}  // namespace
}  // namespace kalvora

namespace kalvora {
namespace {

// kurve names the inputs of its case as options in the same spellings.
TEST(RechnerFall, KurveTakesItsOptionsInTheSameSpellings) {
  const Lauf l = RechnerLauf({"--stamm", kDistStamm, "kurve", "--csv", "--steuerklasse", "1",
                              "--Kirchensteuerpflicht", "0", "--von", "3000", "--bis", "3000"});
  ASSERT_EQ(l.status, 0) << l.meldungen;
  const auto z = CsvZeilen(l.aus);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[1][SpalteIn(z[0], "Lohnsteuer")], kLohnsteuer3000);
  EXPECT_EQ(z[1][SpalteIn(z[0], "Kirchensteuer")], "0.00");
}

}  // namespace
}  // namespace kalvora
