// kalvora-rechner kurve: the rows of a case over a range of gross wages.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "KurveLauf.h"
#include "kurve/KurveAuftrag.h"

namespace kalvora {
namespace {

// Every row of kurve is the row lohn gives for the same case and gross
// wage, in the same columns and texts; Bruttolohn runs from --von by
// --schritt up to --bis.
TEST(Kurve, RowsEqualLohn) {
  const struct {
    std::vector<std::string> argumente;
    std::string eingabe;   // the case on standard input, if so
    std::string lohnKopf;  // the case as lohn columns, besides class and wage
    std::string lohnWerte;
    char trenner;
    size_t zeilen;            // rows without the header
    std::string letzterLohn;  // Bruttolohn of the last row
  } faelle[] = {
      // 9000 / 123.45 = 72.9: 73 wages from 0, the last 72 * 123.45 = 8888.40.
      {{"--von", "0", "--bis", "9000", "--schritt", "123.45"},
       "Kinderfreibetraege,Steuerklasse\n2,3\n",
       "Kinderfreibetraege",
       "2",
       ',',
       73,
       "8888.40"},
      // Five days; 2000 / 37.5 = 53.3: 54 wages, the last 1987.50.
      {{"--Steuertabelle", "2", "--TageWochen", "5", "--Steuerklasse", "1", "--Kinderfreibetraege",
        "2", "--von", "0", "--bis", "2000", "--schritt", "37.5"},
       "",
       "Steuertabelle,TageWochen,Kinderfreibetraege",
       "2,5,2",
       ',',
       54,
       "1987.50"},
      // A year, no health insurance, no church tax, an advance.
      {{"--steuertabelle=4", "--krankenkasse", "0", "--KiStPflicht", "0", "--AbzugZuzahlung",
        "-200", "--klasse", "5", "--von", "10000", "--bis", "150000", "--schritt", "2500"},
       "",
       "Steuertabelle,Krankenkasse,KiStPflicht,AbzugZuzahlung",
       "4,0,0,-200",
       ',',
       57,
       "150000.00"},
      // Every class over the default range: 0 to 10000 by 10, 1001 wages each.
      {{"--klasse", "0,1,2,3,4,5,6"}, "", "", "", ',', 7 * 1001, "10000.00"},
      // A German spreadsheet: semicolons and decimal commas, also in --schritt.
      {{"--bis", "500", "--schritt", "0,5"},
       "Steuerklasse;Tabellenart\n1;2\n",
       "Tabellenart",
       "2",
       ';',
       1001,
       "500,00"},
  };
  for (const auto& f : faelle) {
    const std::string name = f.argumente.front() + " " + f.eingabe;
    const KurveLauf kurve = Kurve(f.argumente, f.eingabe);
    ASSERT_EQ(kurve.status, 0) << name << kurve.meldungen;
    const auto zeilen = CsvZeilen(kurve.aus, f.trenner);
    ASSERT_EQ(zeilen.size(), f.zeilen + 1) << name;
    const auto& kopf = zeilen[0];
    EXPECT_EQ(zeilen.back()[SpalteIn(kopf, "Bruttolohn")], f.letzterLohn) << name;

    // The same cases through lohn.
    const std::string t(1, f.trenner);
    std::string eingabe =
        f.lohnKopf + (f.lohnKopf.empty() ? "" : t) + "Steuerklasse" + t + "Bruttolohn\n";
    for (size_t i = 1; i < zeilen.size(); ++i)
      eingabe += f.lohnWerte + (f.lohnKopf.empty() ? "" : t) +
                 zeilen[i][SpalteIn(kopf, "Steuerklasse")] + t +
                 zeilen[i][SpalteIn(kopf, "Bruttolohn")] + "\n";
    const KurveLauf lohn = RechnerLauf({"--stamm", kDistStamm, "lohn"}, eingabe);
    ASSERT_EQ(lohn.status, 0) << lohn.meldungen;
    const auto lohnZeilen = CsvZeilen(lohn.aus, f.trenner);
    ASSERT_EQ(lohnZeilen.size(), zeilen.size());
    const size_t ergebnisAb = lohnZeilen[0].size() - 10;  // lohn's nine results and Fehler
    for (size_t s = ergebnisAb; s + 1 < lohnZeilen[0].size(); ++s) {
      const long k = SpalteIn(kopf, lohnZeilen[0][s]);
      ASSERT_GE(k, 0) << lohnZeilen[0][s];
      for (size_t i = 1; i < zeilen.size(); ++i)
        ASSERT_EQ(zeilen[i][k], lohnZeilen[i][s]) << name << " " << kopf[k] << " row " << i;
    }
  }
}

// The marginal burden of a step, 1 - ΔNettolohn / ΔBruttolohn in per cent,
// where the ceilings end the contributions. Class 0 (no wage tax, so no
// church tax) with the shipped master data: health 13.9 % (6.95 % for the
// employee), no care insurance, chamber levy 0.15 % up to 8.55 DM, which
// 5700 DM reach. Monthly ceilings: health 5700, pension and unemployment 7600.
TEST(Kurve, GrenzbelastungAnDenBeitragsbemessungsgrenzen) {
  const struct {
    std::string von, bis, schritt;
    std::vector<std::string> erwartet;
  } faelle[] = {
      // 5600 -> 5700: health 6.95 + pension 9.60 + unemployment 3.25 + chamber
      // 8.55 - 8.40 = 0.15, on 100 DM: 19.95 %. Above 5700 health and chamber
      // stay: 9.60 + 3.25 = 12.85 %.
      {"5600", "5800", "100", {"", "19.95", "12.85"}},
      // Pension 0.096 and unemployment 0.0325 of each 100 DM up to 7600: 12.85 %;
      // above it nothing more is deducted: 0 %.
      {"7400", "7800", "100", {"", "12.85", "12.85", "0.00", "0.00"}},
      // A step across the ceiling: 7520 -> 7620 pays on 80 DM only:
      // 729.60 - 721.92 = 7.68 and 247.00 - 244.40 = 2.60, 10.28 %.
      {"7520", "7620", "100", {"", "10.28"}},
  };
  for (const auto& f : faelle) {
    const KurveLauf lauf =
        Kurve({"--klasse", "0", "--von", f.von, "--bis", f.bis, "--schritt", f.schritt});
    ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
    const auto zeilen = CsvZeilen(lauf.aus);
    const long g = SpalteIn(zeilen[0], "Grenzbelastung");
    ASSERT_EQ(g, static_cast<long>(zeilen[0].size()) - 1);
    std::vector<std::string> grenz;
    for (size_t i = 1; i < zeilen.size(); ++i) grenz.push_back(zeilen[i][g]);
    EXPECT_EQ(grenz, f.erwartet) << f.von;
  }
}

// A range or a case that cannot be computed: a German message saying why,
// nothing on standard output, exit status 2.
TEST(Kurve, WrongCallsEndWithStatus2) {
  const struct {
    std::vector<std::string> argumente;
    std::string eingabe;
    std::string meldung;
  } faelle[] = {
      {{"--von", "5000", "--bis", "4000"}, "", "--bis 4000 liegt unter --von 5000"},
      {{"--schritt", "0"}, "", "--schritt muss größer als 0 sein"},
      {{"--schritt", "-10"}, "", "--schritt muss größer als 0 sein"},
      // 0 to 10000 by a pfennig: 1 000 001 wages.
      {{"--bis", "10000", "--schritt", "0.01"}, "", "zu viele Stufen: 1000001"},
      {{"--klasse", "1,3", "--bis", "5000", "--schritt", "0.01"}, "", "zu viele Stufen: 1000002"},
      {{"--von", "1.005"}, "", "höchstens zwei Stellen nach dem Komma"},
      {{"--bis", "12345678"}, "", "--bis:"},
      {{"--bis", "4000x"}, "", "ist keine Zahl"},
      {{"--klasse", "7"}, "", "--klasse:"},
      {{"--klasse", "1", "-o", "kurve.png"}, "", "endet auf .svg oder .pdf"},
      {{"--farbe", "rot"}, "", "unbekannte Option --farbe"},
      {{"--von"}, "", "--von braucht einen Betrag"},
      {{"a.csv", "b.csv"}, "", "kurve liest eine Eingabedatei, nicht mehrere (b.csv)"},
      {{"--Steuerklasse", "1", "fall.csv"},
       "",
       "kurve nimmt den Fall aus den Optionen oder aus fall.csv, nicht aus beiden"},
      {{"--klasse", "3", "fall.csv"}, "", "nicht aus beiden"},
      {{"--Steuerklasse", "1", "--steuerklasse", "3"}, "", "--Steuerklasse ist doppelt"},
      {{"--SVpflLohn", "3000"}, "", "SVpflLohn folgt in kurve dem Bruttolohn"},
      {{"--TageWochen", "-1", "--Steuertabelle", "2", "--Steuerklasse", "1"},
       "",
       "keine negative Zahl"},
      {{"--Bruttolohn", "3000"},
       "",
       "--Steuerklasse fehlt; es wird nicht ergänzt (für keine Lohnsteuer --Steuerklasse 0"},
      {{}, "Bruttolohn\n3000\n", "es fehlt die Spalte Steuerklasse"},
      {{}, "Steuerklasse,Bruttolohn\n,3000\n", "Spalte Steuerklasse: leer"},
      {{}, "", "die Eingabe ist leer"},
      {{}, "Steuerklasse\n", "fehlt die Zeile mit dem Fall"},
      {{}, "Steuerklasse\n1\n\n3\n", "zweite Zeile (4)"},
      {{}, "Steuerklasse,SteuerpflLohn\n1,3000\n", "SteuerpflLohn folgt in kurve"},
      {{}, "Steuerklasse,Bruttolohn\n9,3000\n", "Zeile 2, Spalte Steuerklasse"},
      {{}, "Steuerklasse,Bruttolohn\n1\n", "Zeile 2: 1 Feld statt 2"},
  };
  for (const auto& f : faelle) {
    const std::string name = (f.argumente.empty() ? "" : f.argumente[0]) + " " + f.eingabe;
    const KurveLauf lauf = Kurve(f.argumente, f.eingabe);
    EXPECT_EQ(lauf.status, 2) << name;
    EXPECT_EQ(lauf.aus, "") << name;
    EXPECT_EQ(lauf.meldungen.rfind("kalvora-rechner: ", 0), 0u) << lauf.meldungen;
    EXPECT_NE(lauf.meldungen.find(f.meldung), std::string::npos) << name << ": " << lauf.meldungen;
  }
  // An option of kurve is refused by the other commands.
  EXPECT_EQ(RechnerLauf({"--stamm", kDistStamm, "lohn", "--von", "100"}, "Bruttolohn\n1\n").status,
            2);
}

// An amount with ten pfennigs, one pfennig or ninety-nine keeps its two
// places wherever kurve writes it as text: in the message that refuses it
// and in the rows (Bruttolohn from --von by --schritt: 100.10 + 0.10 =
// 100.20, + 0.10 = 100.30; 0.01 + 0.98 = 0.99), with a decimal comma
// under ';'.
TEST(Kurve, AmountsKeepTheirTwoPlaces) {
  const struct {
    std::vector<std::string> argumente;
    std::string meldung;
  } falsch[] = {
      {{"--von", "100.10", "--bis", "50"}, "--bis 50 liegt unter --von 100.10\n"},
      {{"--von", "100.01", "--bis", "100"}, "--bis 100 liegt unter --von 100.01\n"},
      {{"--von", "100.99", "--bis", "100.90"}, "--bis 100.90 liegt unter --von 100.99\n"},
      {{"--schritt", "-0.10"}, "--schritt muss größer als 0 sein, nicht -0.10\n"},
      {{"--schritt", "-5.01"}, "--schritt muss größer als 0 sein, nicht -5.01\n"},
  };
  for (const auto& f : falsch) {
    const KurveLauf lauf = Kurve(f.argumente);
    EXPECT_EQ(lauf.status, 2) << f.meldung;
    EXPECT_EQ(lauf.meldungen,
              "kalvora-rechner: " + f.meldung + "(kalvora-rechner --help zeigt den Aufruf)\n");
  }
  const struct {
    std::vector<std::string> argumente;
    char trenner;
    std::vector<std::string> brutto;
  } zeilen[] = {
      {{"--von", "100.10", "--bis", "100.30", "--schritt", "0.10"},
       ',',
       {"100.10", "100.20", "100.30"}},
      {{"--von", "0.01", "--bis", "0.99", "--schritt", "0.98"}, ',', {"0.01", "0.99"}},
      {{"--von", "100.10", "--bis", "100.99", "--schritt", "0.89", "--trennzeichen", ";"},
       ';',
       {"100,10", "100,99"}},
  };
  for (const auto& f : zeilen) {
    std::vector<std::string> argumente = f.argumente;
    argumente.insert(argumente.begin(), {"--klasse", "1"});
    const KurveLauf lauf = Kurve(argumente);
    ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
    const auto csv = CsvZeilen(lauf.aus, f.trenner);
    std::vector<std::string> brutto;
    for (size_t i = 1; i < csv.size(); ++i)
      brutto.push_back(csv[i][SpalteIn(csv[0], "Bruttolohn")]);
    EXPECT_EQ(brutto, f.brutto) << f.argumente[1];
  }
}

// The limit itself is a range that may be computed: 1 000 000 wages, or
// 500 000 for each of two classes.
TEST(Kurve, AtMostAMillionSteps) {
  Kurvenauftrag eine;
  EXPECT_EQ(
      KurveAufrufLesen(std::vector<std::string>{"--bis", "9999.99", "--schritt", "0.01"}, eine),
      "");
  EXPECT_EQ(eine.Stufen(), 1000000);
  Kurvenauftrag zwei;
  EXPECT_EQ(KurveAufrufLesen(std::vector<std::string>{"--klasse", "1", "--klasse", "3", "--bis",
                                                      "4999.99", "--schritt", "0.01"},
                             zwei),
            "");
  EXPECT_EQ(zwei.klassen, (std::vector<double>{1, 3}));
}

TEST(Kurve, HeaderAndSeparator) {
  const KurveLauf mit = Kurve({"--klasse", "1", "--bis", "20"});
  const KurveLauf ohne = Kurve({"--klasse", "1", "--bis", "20", "--ohne-kopf"});
  const KurveLauf tab = Kurve({"--klasse", "1", "--bis", "20", "--trennzeichen", "tab"});
  ASSERT_EQ(mit.status, 0) << mit.meldungen;
  EXPECT_EQ(mit.aus.substr(0, 35), "Steuerklasse,Bruttolohn,Lohnsteuer,");
  EXPECT_EQ(mit.aus.substr(mit.aus.find('\n') + 1), ohne.aus);
  EXPECT_EQ(CsvZeilen(tab.aus, '\t'), CsvZeilen(mit.aus));
  EXPECT_EQ(CsvZeilen(mit.aus)[1].back(), "");  // no step before the first row
}

TEST(Kurve, HelpAndInstructionsDescribeKurve) {
  const KurveLauf hilfe = RechnerLauf({"--help"});
  for (const char* teil : {"kalvora-rechner", "kurve", "--von", "--bis", "--schritt", "--klasse",
                           "--csv", "-o ", "Grenzbelastung", "1000000"})
    EXPECT_NE(hilfe.aus.find(teil), std::string::npos) << teil;
  std::ifstream doc(std::string(KALVORA_DIST) + "/BEDIENUNG.DOC");
  const std::string bedienung{std::istreambuf_iterator<char>(doc), {}};
  EXPECT_NE(bedienung.find("kalvora-rechner kurve"), std::string::npos);
  EXPECT_NE(bedienung.find("Grenzbelastung"), std::string::npos);
}

}  // namespace
}  // namespace kalvora
