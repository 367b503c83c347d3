// The pass of kalvora-rechner as a whole: a result that is not a number,
// progress, a file in parts or in steps, and the exit status of bad calls.
#include "rechner/Rechner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <sstream>

#include "RechnerLauf.h"
#include "csvlauf/Auftraege.h"
#include "csvlauf/Csv.h"
#include "csvlauf/CsvDurchlauf.h"
#include "masterdata/StammDatei.h"

namespace kalvora {
namespace {

// A job whose result is not a finite number gets a row error, not "inf".
TEST(RechnerLohn, AnInfiniteResultIsARowError) {
  struct Unendlich : CsvAuftrag {
    std::span<const EingabeSpalte> Eingaben() const override { return spalten; }
    std::span<const AusgabeSpalte> Ausgaben() const override { return ausgaben; }
    bool Rechnen(const double* werte, const bool*, double* ergebnis, std::string&) override {
      ergebnis[0] = werte[0] == 0 ? HUGE_VAL : -werte[0];
      return true;
    }
    EingabeSpalte spalten[1] = {{"X", {11, 7}}};
    AusgabeSpalte ausgaben[1] = {{"Y", 2}};
  } auftrag;
  std::istringstream ein("X\n0\n2\n");
  std::ostringstream aus, meldungen;
  EXPECT_EQ(CsvDurchlauf(ein, aus, meldungen, auftrag), ZeilenFehlerhaft);
  EXPECT_EQ(aus.str(),
            "X,Y,Fehler\n0,,Zeile 2: das Ergebnis ist keine endliche Zahl (Stammdaten prüfen)\n"
            "2,-2.00,\n");
}

// On a terminal a job that runs longer than a second shows how far it is,
// and clears the line at the end; elsewhere nothing is written.
TEST(RechnerFortschritt, OnlyOnATerminalAndOnlyAfterOneSecond) {
  std::string faelle = "Steuerklasse,Bruttolohn\n";
  for (int i = 0; i < 3000; ++i) faelle += "1," + std::to_string(1000 + i) + "\n";
  auto uhr = [] {
    // Every look at the clock is a tenth of a second later.
    auto jetzt = std::make_shared<std::chrono::steady_clock::time_point>();
    return [jetzt] { return *jetzt += std::chrono::milliseconds(100); };
  };
  RechnerUmgebung terminal{true, faelle.size(), uhr()};
  const Lauf lauf = RechnerLauf({"--stamm", kDistStamm, "lohn"}, faelle, terminal);
  ASSERT_EQ(lauf.status, 0);
  EXPECT_NE(lauf.meldungen.find("\r\x1b[Kkalvora-rechner: 2560 Zeilen, 85 %"), std::string::npos)
      << lauf.meldungen;
  EXPECT_TRUE(lauf.meldungen.ends_with("\r\x1b[K"));
  EXPECT_NE(RechnerLauf({"--stamm", kDistStamm, "lohn"}, faelle, {true, std::nullopt, uhr()})
                .meldungen.find("kalvora-rechner: 2560 Zeilen\r"),
            std::string::npos)
      << "without a known size: rows only";
  EXPECT_EQ(
      RechnerLauf({"--stamm", kDistStamm, "lohn"}, faelle, {false, faelle.size(), uhr()}).meldungen,
      "");

  const Lauf tabelle = RechnerLauf({"tabelle", "1", "0", "20000"}, "", {true, std::nullopt, uhr()});
  EXPECT_NE(tabelle.meldungen.find(" Zeilen, "), std::string::npos);
  EXPECT_TRUE(tabelle.meldungen.ends_with("\r\x1b[K"));
  EXPECT_EQ(RechnerLauf({"tabelle", "1", "0", "20000"}, "", {false, std::nullopt, uhr()}).meldungen,
            "");
}

// A file cut into parts, each part behind the header line and computed with
// --ohne-kopf, and the header alone without it: joined in order, the same
// bytes as the whole file in one run. (A failing row stands in the first
// part here: its message counts the lines of its part.)
TEST(RechnerOhneKopf, PartsOneAfterAnotherGiveTheWholeOutput) {
  const struct {
    std::string befehl, kopf, teil1, teil2;
  } faelle[] = {
      {"lohn", "Personalnummer;Steuerklasse;Bruttolohn", "7;1;3000,50\n8;9;100\n", "\n9;3;5200\n"},
      {"netto", "Steuerklasse,Nettolohn", "1,2000\n3,x\n", "4,1500.25\n"},
      {"est", "ZvE,Tabelle", "50000,1\n", "100000,2\n"},
  };
  for (const auto& f : faelle) {
    const Lauf ganz = RechnerLauf(MitStamm(f.befehl), f.kopf + "\n" + f.teil1 + f.teil2);
    ASSERT_LT(ganz.status, 2) << f.befehl << ": " << ganz.meldungen;
    const Lauf kopf = RechnerLauf(MitStamm(f.befehl), f.kopf + "\n");
    std::string zusammen = kopf.aus;
    int status = kopf.status;
    for (const std::string& teil : {f.teil1, f.teil2}) {
      const Lauf l = RechnerLauf(MitStamm(f.befehl, {"--ohne-kopf"}), f.kopf + "\n" + teil);
      EXPECT_NE(l.aus.substr(0, f.kopf.size()), f.kopf) << f.befehl;
      zusammen += l.aus;
      status = std::max(status, l.status);
    }
    EXPECT_EQ(zusammen, ganz.aus) << f.befehl;
    EXPECT_EQ(status, ganz.status) << f.befehl;
  }
}

// The pass in steps over bytes in memory (as the web page runs it), one row
// per step: the bytes, messages and status of the program on the same file.
TEST(RechnerInSchritten, GivesTheBytesOfTheProgram) {
  const struct {
    std::string befehl, eingabe;
  } faelle[] = {
      {"lohn",
       "Personalnummer;Steuerklasse;Bruttolohn\r\n7;1;3000,50\r\n8;9;100\r\n\r\n9;3;\"5200\"\r\n"},
      {"lohn", "Name,Steuerklasse,Bruttolohn\n\"M\xFCller, A.\",4,2500\n\"offen,1,1000\n"},
      {"netto", "Steuerklasse,Nettolohn\n1,2000\n3,x\n4,1500.25"},
      {"est", "ZvE\tTabelle\n50000\t1\n100000\t2\n-1\t1\n"},
      {"lohn", ""},
      {"lohn", "Bruttolon\n4000\n"},
  };
  const Stammdaten stamm = StammdatenLesen(kDistStamm);
  for (const auto& f : faelle) {
    const Lauf programm = RechnerLauf(MitStamm(f.befehl), f.eingabe);
    std::unique_ptr<CsvAuftrag> auftrag;
    for (const CsvBefehl& b : CsvBefehle())
      if (b.name == f.befehl) auftrag = b.auftrag(stamm);
    ASSERT_TRUE(auftrag);
    Lauf schritte{};
    CsvLauf lauf(QuelleAus(f.eingabe), ZielAus(schritte.aus), ZielAus(schritte.meldungen),
                 *auftrag);
    if (lauf.Anfangen()) {
      while (lauf.Weiter(1)) {
      }
      EXPECT_EQ(lauf.Verbraucht(), f.eingabe.size()) << f.eingabe;
    }
    schritte.status = lauf.Beenden();
    EXPECT_EQ(schritte.status, programm.status) << f.eingabe;
    EXPECT_EQ(schritte.aus, programm.aus) << f.eingabe;
    EXPECT_EQ(schritte.meldungen, programm.meldungen) << f.eingabe;
  }
}

TEST(RechnerLohn, UnusableCallsGiveStatus2) {
  const struct {
    std::vector<std::string> argumente;
    std::string eingabe;
  } faelle[] = {
      {{"--stamm", kDistStamm, "lohn"}, ""},
      {{"--stamm", kDistStamm, "lohn"}, "Bruttolon\n4000\n"},
      {{"--stamm", kDistStamm, "lohn"}, "Bruttolohn,Bruttolohn\n1,2\n"},
      {{"--stamm", "/nicht/da/Stamm.dat", "lohn"}, "Bruttolohn\n4000\n"},
      {{"--stamm"}, ""},
      {{"--stamm", kDistStamm, "rechne"}, ""},
      {{}, ""},
      {{"--stamm", kDistStamm, "--schnell", "lohn"}, "Bruttolohn\n4000\n"},
      {{"--ohne-kopf", "tabelle", "1", "0", "100"}, ""},
  };
  for (const auto& f : faelle) {
    const Lauf lauf = RechnerLauf(f.argumente, f.eingabe);
    EXPECT_EQ(lauf.status, 2) << f.eingabe;
    EXPECT_EQ(lauf.aus, "") << f.eingabe;
    EXPECT_NE(lauf.meldungen, "");
  }
}

}  // namespace
}  // namespace kalvora
