// kalvora-rechner nachweis: the record to file of one case, as text and as a
// PDF, with the shipped master data (AOK 13.9 %, church tax 9 %, care 0 %,
// chamber levy 0.15 % from 560 DM up to 8.55 DM).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "rechner/RechnerLauf.h"
#include "support/Befehlsausgabe.h"
#include "support/TempOrdner.h"

namespace kalvora {
namespace {

// Puts the master data file and the subcommand in front of the caller's options, so the expected
// amounts depend on that one file. The vector is taken by value, so the insertion changes a copy.
// `eingabe` is the input text, used for CSV rows.
Lauf Nachweis(std::vector<std::string> argumente, const std::string& eingabe = "") {
  argumente.insert(argumente.begin(), {"--stamm", kDistStamm, "nachweis"});
  return RechnerLauf(argumente, eingabe);
}

// Each piece is found in `roh`, in this order; a run of blanks and line ends
// counts as one blank (a long line is wrapped).
void InDieserFolge(const std::string& roh, const std::vector<std::string>& stuecke) {
  // Folds the text first: "Netto", two blanks, a line end and "1" become "Netto 1". Tabs and form
  // feeds are kept as they are. A piece with two blanks in a row could never match.
  std::string text;
  for (char c : roh) {
    const bool leer = c == ' ' || c == '\n';
    if (!leer || text.empty() || text.back() != ' ') text += leer ? ' ' : c;
  }
  std::size_t stelle = 0;
  for (const std::string& s : stuecke) {
    // The search goes on behind the previous match, so a piece listed twice must occur twice.
    const std::size_t gefunden = text.find(s, stelle);
    // An ASSERT in a helper leaves only the helper; the test that called it runs on, though it
    // counts as failed.
    ASSERT_NE(gefunden, std::string::npos)
        << "missing after position " << stelle << ": " << s << "\n"
        << text;
    stelle = gefunden + s.size();
  }
}

TEST(Nachweis, TheTextHoldsTheInputsTheMasterDataEveryResultAndEveryRechenweg) {
  const Lauf lauf = Nachweis({"--Steuerklasse", "1", "--Bruttolohn", "3000"});
  ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
  // The numbers can be checked by hand: 55.99 + 54 × 666 = 36019.99, and 4104 = 54 × 76. Church
  // tax is 9 % of 441.50 = 39.735, shown as 39.73 and so not rounded up. The chamber levy is 0.15
  // % of 3000 = 4.50, under its limit of 8.55.
  InDieserFolge(
      lauf.aus,
      {"Berechnungsnachweis", std::string("KALVORA ") + KALVORA_VERSION + ", erstellt am ",
       "Lohnzahlungszeitraum: Monat", "Eingaben", "Berechnung: Brutto → Netto",
       "Bruttolohn: 3.000,00 DM", "Krankenkasse: AOK (13,90 %)", "Steuerklasse: I", "Stammdaten",
       "Kirchensteuersatz", "9 %", "Arbeitskammer, erhoben ab einem Lohn von", "560,00",
       "Arbeitskammer, höchstens", "8,55", "Ergebnis", "Lohnsteuer", "441,50",
       // 3000 - 441.50 - 39.73 - 208.50 - 288.00 - 97.50 - 0.00 - 4.50
       "Nettolohn", "1.920,27", "Rechenweg: Lohnsteuer", "55,99 + 54 × 666", "36.019,99",
       "Vielfaches von 54", "4.104,00", "Rechenweg: Kirchensteuer", "39,73",
       "Rechenweg: Krankenversicherung", "208,50", "Rechenweg: Arbeitskammer",
       "Rechenweg: Nettolohn", "Rechenweg: Auszahlung"});
  // Without --euro the word must not occur anywhere in the record, not even in a note.
  EXPECT_EQ(lauf.aus.find("Euro"), std::string::npos);
}

// Each euro amount comes from its own DM amount and not from other euro amounts, so a euro column
// need not add up to the cent.
TEST(Nachweis, TheEuroColumnConvertsEachAmountToTheCentAndSaysSo) {
  const Lauf lauf = Nachweis({"--euro", "--Steuerklasse", "1", "--Bruttolohn", "3000"});
  ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
  // 3000 / 1.95583 = 1533.8756 -> 1533.88; 441.50 / 1.95583 = 225.7354 ->
  // 225.74; 1920.27 / 1.95583 = 981.8185 -> 981.82
  InDieserFolge(lauf.aus, {"Ergebnis", "DM", "Euro", "Bruttolohn", "3.000,00", "1.533,88",
                           "Lohnsteuer", "441,50", "225,74", "Nettolohn", "1.920,27", "981,82",
                           "Umrechnung zum festen Kurs von 1,95583 DM je Euro"});
}

TEST(Nachweis, ACsvRowGivesTheRecordOfTheSameOptions) {
  const Lauf optionen =
      Nachweis({"--Steuertabelle", "2", "--TageWochen", "5", "--Kinderfreibetraege", "2",
                "--Steuerklasse", "1", "--Bruttolohn", "500"});
  // With no options given, the case is read from the input: a header with the option names and one
  // row of values.
  const Lauf zeile =
      Nachweis({},
               "Steuertabelle;TageWochen;Kinderfreibetraege;Steuerklasse;Bruttolohn\n"
               "2;5;2;1;500\n");
  ASSERT_EQ(zeile.status, 0) << zeile.meldungen;
  // Compares the complete text, so a value lost on the way through the CSV row would show at any
  // place in the record.
  EXPECT_EQ(zeile.aus, optionen.aus);
  // Day table: 5 x 9.16 = 45.80; 0.83 x 2 x 5 lies just below 8.30 and is
  // truncated to 8.29; the ceiling 190 per day times 5 days.
  InDieserFolge(zeile.aus, {"Lohnzahlungszeitraum: Tag, 5 Tage", "Anzahl der Tage: 5",
                            "Lohnsteuer für 5 Tage: 5 × 9,16", "45,80", "8,29", "knapp unter 8,30",
                            "190,00 je Tag × 5 Tage", "950,00"});
}

// Case 44 of tests/faelle/faelle.csv: 6000 DM a month in the East, the
// ceilings 4425 and 5900: health 13.9 x 4425 / 2 % = 307.5375 -> 307.54,
// pension 9.6 % of 5900 = 566.40; net 6000 - 2578.61 = 3421.39.
TEST(Nachweis, TheEastsRecordNamesItsRechtskreisAndItsCeilings) {
  const Lauf lauf =
      Nachweis({"--Steuerklasse", "1", "--Bruttolohn", "6000", "--Rechtskreis", "Ost"});
  ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
  // The ceiling line is listed twice on purpose: the second match must come after the pension
  // heading, so the health and the pension calculation each have to name the district.
  InDieserFolge(lauf.aus, {"Eingaben", "Rechtskreis: Ost (neue Länder und Berlin-Ost)", "Ergebnis",
                           "Nettolohn", "3.421,39", "Rechenweg: Krankenversicherung",
                           "Beitragsbemessungsgrenze im Rechtskreis Ost", "4.425,00", "307,54",
                           "Rechenweg: Rentenversicherung",
                           "Beitragsbemessungsgrenze im Rechtskreis Ost", "5.900,00", "566,40"});
}

TEST(Nachweis, NetToGrossNamesTheWantedNetWageAndTheGrossWageFound) {
  // Turns the first case round: 1920.27 is the net wage that 3000 DM gives there. The pieces ask
  // for the label of the gross wage found, not for its amount.
  const Lauf lauf = Nachweis({"--netto", "--Steuerklasse", "1", "--Nettolohn", "1920.27"});
  ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
  InDieserFolge(lauf.aus, {"Berechnung: Netto → Brutto", "Gewünschter Nettolohn: 1.920,27 DM",
                           "Suche: gefunden nach", "gefundener Bruttolohn", "Ergebnis", "Nettolohn",
                           "1.920,27"});
  EXPECT_EQ(lauf.aus.find("Steuerpflichtiger Lohn:"), std::string::npos);
}

TEST(Nachweis, WrongCallsAreRefusedWithStatus2) {
  const struct {
    std::vector<std::string> argumente;
    std::string eingabe;
    std::string meldung;
  } faelle[] = {
      {{"-o", "n.doc", "--Bruttolohn", "1"}, "", "endet auf .pdf oder .txt"},
      {{"--Klasse", "1"}, "", "unbekannte Option --Klasse für nachweis"},
      {{"--Steuerklasse", "7"}, "", "--Steuerklasse"},
      {{}, "Steuerklasse,Bruttolohn\n1,3000\n3,4000\n", "zweite Zeile (3)"},
      {{}, "", "die Eingabe ist leer"},
  };
  for (const auto& f : faelle) {
    const Lauf lauf = Nachweis(f.argumente, f.eingabe);
    EXPECT_EQ(lauf.status, 2) << f.meldung;
    // A refused call must print no partial record; the reason goes to the messages alone.
    EXPECT_EQ(lauf.aus, "") << f.meldung;
    EXPECT_NE(lauf.meldungen.find(f.meldung), std::string::npos) << lauf.meldungen;
  }
}

TEST(Nachweis, ThePdfRendersAndCarriesTheRecordsWords) {
  const TempOrdner ordner;
  const std::string pdf = (ordner.pfad() / "nachweis.pdf").string();
  const Lauf lauf =
      Nachweis({"--euro", "--Steuertabelle", "2", "--TageWochen", "5", "--Kinderfreibetraege", "2",
                "--Steuerklasse", "1", "--Bruttolohn", "500", "-o", pdf});
  // Has to come before the status check: a build without cairo refuses the PDF with status 2 and
  // would otherwise count as a failure.
  if (lauf.status == 2 && lauf.meldungen.find("ohne cairo") != std::string::npos)
    GTEST_SKIP() << "built without cairo";
  ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
  // With -o the record goes to the file, and nothing may appear on the standard output.
  EXPECT_EQ(lauf.aus, "");
  bool ok = false;
  const std::string seiten = (ordner.pfad() / "seite").string();
  // pdftoppm writes one picture per page and appends the page number to the prefix. It pads the
  // number to the width of the last page's, so the names -1 and -2 hold for up to nine pages.
  Befehlsausgabe("pdftoppm -r 40 -png '" + pdf + "' '" + seiten + "'", ok);
  ASSERT_TRUE(ok) << "pdftoppm";
  EXPECT_GT(std::filesystem::file_size(seiten + "-1.png"), 1000u);
  EXPECT_TRUE(std::filesystem::exists(seiten + "-2.png")) << "the record runs over pages";
  // -layout keeps a label and its amounts on one line; the blanks that fill the columns are folded
  // by InDieserFolge. The dash sends the text to the standard output.
  const std::string text = Befehlsausgabe("pdftotext -layout '" + pdf + "' -", ok);
  ASSERT_TRUE(ok) << "pdftotext";
  // 45.80 / 1.95583 = 23.4172 -> 23.42
  InDieserFolge(text,
                {"Berechnungsnachweis", "Eingaben", "Anzahl der Tage: 5", "Ergebnis", "Lohnsteuer",
                 "45,80", "23,42", "Rechenweg: Lohnsteuer", "5 × 9,16", "Rechenweg: Kirchensteuer",
                 "knapp unter 8,30", "950,00", "Seite 2", "1,95583 DM je Euro"});
}

}  // namespace
}  // namespace kalvora
