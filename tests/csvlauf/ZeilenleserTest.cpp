#include "csvlauf/Zeilenleser.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "csvlauf/Auftraege.h"
#include "csvlauf/Kopfzeile.h"
#include "csvlauf/LohnSpalten.h"

namespace kalvora {
namespace {

// Header and rows as the batch pass and kurve see them: the header's fault,
// then per row its line and either its fault or the given values, as
// "Steuerklasse=3 Bruttolohn=4000".
std::vector<std::string> Lesen(const std::string& eingabe, std::optional<char> trenner = {}) {
  Zeilenleser zeilen(QuelleAus(eingabe), kLohnSpalten, trenner);
  std::string fehler;
  if (!zeilen.KopfLesen(fehler)) return {"keine Kopfzeile"};
  std::vector<std::string> gelesen{fehler};
  while (zeilen.Naechste()) {
    std::array<double, kLohnEingabenZahl> werte{};
    std::array<bool, kLohnEingabenZahl> gegeben{};
    const std::string zeilenFehler = zeilen.Pruefen(werte.data(), gegeben.data());
    std::string text = std::to_string(zeilen.Satz().Zeile()) + ":";
    if (!zeilenFehler.empty()) {
      gelesen.push_back(MitZeile(zeilen.Satz().Zeile(), zeilenFehler));
      continue;
    }
    for (size_t i = 0; i < werte.size(); ++i)
      if (gegeben[i])
        text += std::string(" ") + kLohnSpalten[i].name + "=" +
                std::to_string(static_cast<long>(werte[i]));
    gelesen.push_back(text);
  }
  return gelesen;
}

TEST(Zeilenleser, ReadsTheHeaderThenEachRowCheckedFieldByField) {
  using G = std::vector<std::string>;
  const struct {
    std::string eingabe;
    G gelesen;
  } faelle[] = {
      {"", {"keine Kopfzeile"}},
      {"\n  \n", {"keine Kopfzeile"}},
      // Blank lines are passed over; an empty field is not given; a column
      // of no input passes through unread.
      {"Name,Steuerklasse,Bruttolohn\n\nx,3,4000\ny,,\n",
       {"", "3: Steuerklasse=3 Bruttolohn=4000", "4:"}},
      // The separator recognised from the header.
      {"Steuerklasse;Bruttolohn\n1;2000\n", {"", "2: Steuerklasse=1 Bruttolohn=2000"}},
      {"Steuerklasse,Bruttolohn\n1\n1,2,3\n",
       {"", "Zeile 2: 1 Feld statt 2", "Zeile 3: 3 Felder statt 2"}},
      {"Steuerklasse,Bruttolohn\n7,2000\n",
       {"", "Zeile 2, Spalte Steuerklasse: \"7\" ist nicht erlaubt (erlaubt: 0 bis 6)"}},
      {"Steuerklasse,Bruttolohn\n1,\"20\"00\n",
       {"", "Zeile 2: Text nach dem schließenden Anführungszeichen"}},
      {"\"Steuer\"klasse\n", {"Kopfzeile: Text nach dem schließenden Anführungszeichen"}},
      // The names as the form spells them, in UTF-8 and in Windows-1252.
      {"Kinderfreibetr\xC3\xA4ge,Versorgungsbez\xFCge\n1.5,100\n",
       {"", "2: Kinderfreibetraege=1 Versorgungsbezuege=100"}},
      {"Kinderfreibetraege,Kinderfreibetr\xE4ge\n",
       {"Kopfzeile: Spalte Kinderfreibetraege doppelt"}},
      {"Steuerklasse,Bruttolohn\r1,2000\r",
       {"Kopfzeile: die Zeilenenden werden nicht erkannt (nur CR); erwartet wird LF oder CR LF"}},
  };
  for (const auto& f : faelle) EXPECT_EQ(Lesen(f.eingabe), f.gelesen) << f.eingabe;
}

TEST(Zeilenleser, UmlautsAreWrittenOutInUtf8AndWindows1252) {
  const struct {
    std::string name;
    std::string umgeschrieben;
  } faelle[] = {
      {"Kinderfreibetr\xC3\xA4ge", "Kinderfreibetraege"},
      {"Kinderfreibetr\xE4ge", "Kinderfreibetraege"},
      {"\xC3\x84\xC3\x96\xC3\x9C\xC3\xB6\xC3\xBC\xC3\x9F", "AeOeUeoeuess"},
      {"\xC4\xD6\xDC\xF6\xFC\xDF", "AeOeUeoeuess"},
      {"Stra\xC3\x9F"
       "e \xC3\xA9t\xC3",
       "Strasse \xC3\xA9t\xC3"},  // other bytes stay
      {"Bruttolohn", "Bruttolohn"},
  };
  for (const auto& f : faelle) EXPECT_EQ(UmlauteUmschreiben(f.name), f.umgeschrieben) << f.name;
}

TEST(Zeilenleser, AGivenSeparatorIsNotRecognised) {
  // Recognised, ';' (twice) wins and no column is an input; given, ','
  // splits off Bruttolohn.
  EXPECT_EQ(Lesen("a;b;Steuerklasse,Bruttolohn\nx;y;1,2000\n", ','),
            (std::vector<std::string>{"", "2: Bruttolohn=2000"}));
}

}  // namespace
}  // namespace kalvora

namespace kalvora {
namespace {

// A result read in again: its columns are no input and no slip of one, so
// they pass through (the wanted net wage of netto aside, which is its input).
TEST(FallSpaltenZuordnen, AResultsColumnsPassThrough) {
  const Stammdaten stamm{};
  const LohnAuftrag lohn(stamm);
  const NettoAuftrag netto(stamm);
  for (const CsvAuftrag* a :
       {static_cast<const CsvAuftrag*>(&lohn), static_cast<const CsvAuftrag*>(&netto)}) {
    const Fallmodus modus = *a->Fall();
    std::vector<std::string_view> kopf{"Steuerklasse"};
    for (const AusgabeSpalte& s : a->Ausgaben())
      if (!EingabeZuName(s.name, modus)) kopf.push_back(s.name);
    EXPECT_GE(kopf.size(), a->Ausgaben().size());
    std::vector<size_t> zuordnung;
    EXPECT_EQ(FallSpaltenZuordnen(kopf, modus, zuordnung), "");
    for (size_t i = 1; i < kopf.size(); ++i) EXPECT_EQ(zuordnung[i], kDurchgereicht) << kopf[i];
  }
}

// A payroll job computes the case its reader read (FallRechnen, as the
// batch pass does) with the figures it gives for the inputs' values of the
// same row (Rechnen, as kurve and Python do), and for every input given as
// the case holds it: a day table's empty count, a taxable wage of its own,
// the new Länder, the wanted net wage.
TEST(FallAuftrag, TheCaseItsReaderReadGivesTheFiguresOfItsInputsValues) {
  const Stammdaten stamm{};
  LohnAuftrag lohn(stamm);
  NettoAuftrag netto(stamm);
  const std::string zeilen =
      "1,0,3000,1,,,West\n"
      "3,1.5,4500.50,2,0,,Ost\n"
      "5,0,2800,3,2,2500,West\n"
      "0,2,1200,4,,900,Ost\n";
  for (CsvAuftrag* a : {static_cast<CsvAuftrag*>(&lohn), static_cast<CsvAuftrag*>(&netto)}) {
    const Fallmodus modus = *a->Fall();
    const std::string kopf = std::string("Steuerklasse,Kinderfreibetraege,") +
                             (modus == Fallmodus::NettoZuBrutto ? "Nettolohn" : "Bruttolohn") +
                             ",Steuertabelle,TageWochen,SteuerpflLohn,Rechtskreis\n";
    const std::string eingabe = kopf + zeilen;
    Zeilenleser leser(QuelleAus(eingabe), a->Eingaben(), std::nullopt, modus);
    std::string fehler;
    ASSERT_TRUE(leser.KopfLesen(fehler));
    ASSERT_EQ(fehler, "");
    int gelesen = 0;
    while (leser.Naechste()) {
      ++gelesen;
      std::array<double, kLohnEingabenZahl> werte{};
      std::array<bool, kLohnEingabenZahl> gegeben{};
      ASSERT_EQ(leser.Pruefen(werte.data(), gegeben.data()), "") << gelesen;
      const size_t n = a->Ausgaben().size();
      std::vector<double> ausWerten(n), ausFall(n), ausGegeben(n);
      std::string f1, f2, f3;
      ASSERT_TRUE(a->Rechnen(werte.data(), gegeben.data(), ausWerten.data(), f1)) << f1;
      ASSERT_TRUE(a->FallRechnen(leser.GelesenerFall(), ausFall.data(), f2)) << f2;
      ASSERT_TRUE(a->CsvAuftrag::FallRechnen(leser.GelesenerFall(), ausGegeben.data(), f3)) << f3;
      EXPECT_EQ(ausFall, ausWerten) << gelesen;
      EXPECT_EQ(ausGegeben, ausWerten) << gelesen;
    }
    EXPECT_EQ(gelesen, 4);
  }
}

}  // namespace
}  // namespace kalvora
