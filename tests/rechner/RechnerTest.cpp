#include "rechner/Rechner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/Cp437.h"
#include "rechner/Csv.h"

namespace kalvora {
namespace {

const std::string kStamm = std::string(KALVORA_DIST) + "/Stamm.dat";

struct Lauf {
  int status;
  std::string aus;
  std::string meldungen;
};

Lauf Rechne(std::vector<std::string> argumente, const std::string& eingabe) {
  std::istringstream ein(eingabe);
  std::ostringstream aus, meldungen;
  const int status = RechnerAusfuehren(argumente, ein, aus, meldungen);
  return {status, aus.str(), meldungen.str()};
}

// The output rows as fields, header first.
std::vector<std::vector<std::string>> Zeilen(const std::string& csv) {
  std::istringstream ein(csv);
  CsvLeser leser(ein);
  CsvSatz satz;
  std::vector<std::vector<std::string>> zeilen;
  while (leser.Lesen(satz)) {
    zeilen.emplace_back();
    for (size_t i = 0; i < satz.Anzahl(); ++i) zeilen.back().emplace_back(satz[i]);
  }
  return zeilen;
}

// The result fields of the one data row of a lohn run.
std::vector<std::string> LohnErgebnis(const std::string& kopf, const std::string& zeile) {
  const Lauf lauf = Rechne({"--stamm", kStamm, "lohn"}, kopf + "\n" + zeile + "\n");
  EXPECT_EQ(lauf.status, 0) << lauf.meldungen;
  const auto zeilen = Zeilen(lauf.aus);
  EXPECT_EQ(zeilen.size(), 2u);
  const size_t spalten = Zeilen(kopf)[0].size();
  return std::vector<std::string>(zeilen.at(1).begin() + static_cast<long>(spalten),
                                  zeilen.at(1).end());
}

const char* const kAlleSpalten =
    "Steuertabelle,TageWochen,Tabellenart,Krankenkasse,RVPflicht,AVPflicht,PVPflicht,"
    "KiStPflicht,Altersentlastung,Steuerklasse,Kinderfreibetraege,Freibetrag,"
    "Versorgungsbezuege,Bruttolohn,SteuerpflLohn,SVpflLohn,AbzugZuzahlung";

TEST(RechnerLohn, FehlendeSpaltenNehmenDieStartwerteDesFormulars) {
  const auto kurz = LohnErgebnis("Steuerklasse,Bruttolohn", "1,4000");
  EXPECT_EQ(kurz, LohnErgebnis(kAlleSpalten, "1,0,1,1,1,1,1,1,0,1,0,0,0,4000,4000,4000,0"));
  EXPECT_EQ(kurz, LohnErgebnis("Steuerklasse,Bruttolohn,SteuerpflLohn,SVpflLohn", "1,4000,,"));
  EXPECT_EQ(kurz.size(), 10u);
  EXPECT_EQ(kurz.back(), "");  // Fehler
  EXPECT_NE(kurz[0], "0.00");  // some wage tax is due
}

TEST(RechnerLohn, UebernahmeWieEnterImFormular) {
  // SVpflLohn follows the taxable wage, not the gross wage.
  EXPECT_EQ(LohnErgebnis("Steuerklasse,Bruttolohn,SteuerpflLohn", "1,4000,3000"),
            LohnErgebnis("Steuerklasse,Bruttolohn,SteuerpflLohn,SVpflLohn", "1,4000,3000,3000"));
  EXPECT_NE(LohnErgebnis("Steuerklasse,Bruttolohn,SteuerpflLohn", "1,4000,3000"),
            LohnErgebnis("Steuerklasse,Bruttolohn,SteuerpflLohn,SVpflLohn", "1,4000,3000,4000"));
  // A day count of 0 is taken as 1; a negative tax-free amount as 0.
  EXPECT_EQ(LohnErgebnis("Steuertabelle,TageWochen,Steuerklasse,Bruttolohn", "2,0,1,150"),
            LohnErgebnis("Steuertabelle,TageWochen,Steuerklasse,Bruttolohn", "2,1,1,150"));
  EXPECT_EQ(LohnErgebnis("Steuerklasse,Bruttolohn,Freibetrag", "1,4000,-100"),
            LohnErgebnis("Steuerklasse,Bruttolohn,Freibetrag", "1,4000,0"));
}

TEST(RechnerLohn, AuszahlungIstNettolohnPlusAbzug) {
  const auto e = LohnErgebnis("Steuerklasse,Bruttolohn,AbzugZuzahlung", "3,5000,-200");
  EXPECT_EQ(std::stod(e[7]) - 200, std::stod(e[8]));
}

TEST(RechnerLohn, FehlerhafteZeilenBehaltenIhrenPlatz) {
  const Lauf lauf = Rechne({"lohn", "--stamm", kStamm},
                           "Steuerklasse,Kinderfreibetraege,Bruttolohn\n"
                           "1,0,4000\n"
                           "7,0,4000\n"
                           "1,2.3,4000\n"
                           "1,0,12345678\n"
                           "1,0\n"
                           "\"1,0,4000\n");
  EXPECT_EQ(lauf.status, 1);
  const auto zeilen = Zeilen(lauf.aus);
  ASSERT_EQ(zeilen.size(), 7u);
  EXPECT_EQ(zeilen[1].back(), "");
  const char* const erwartet[] = {
      "Zeile 3, Spalte Steuerklasse", "Zeile 4, Spalte Kinderfreibetraege",
      "Zeile 5, Spalte Bruttolohn", "Zeile 6: 2 Felder statt 3", "Zeile 7: Anf"};
  for (size_t i = 0; i < 5; ++i) {
    const auto& z = zeilen[i + 2];
    ASSERT_EQ(z.size(), 13u);
    EXPECT_EQ(z.back().rfind(erwartet[i], 0), 0u) << z.back();
    for (size_t k = 3; k < 12; ++k) EXPECT_EQ(z[k], "");
    EXPECT_NE(lauf.meldungen.find(z.back()), std::string::npos);
  }
}

TEST(RechnerLohn, EingabespaltenUnveraendertZurueck) {
  const Lauf lauf = Rechne({"--stamm", kStamm, "lohn"},
                           "\xEF\xBB\xBF"
                           "Bruttolohn,Steuerklasse\r\n\"4000,50\",\" 1\"\r\n");
  EXPECT_EQ(lauf.status, 0) << lauf.meldungen;
  const auto zeilen = Zeilen(lauf.aus);
  EXPECT_EQ(zeilen[0][0],
            "\xEF\xBB\xBF"
            "Bruttolohn");
  EXPECT_EQ(zeilen[1][0], "4000,50");
  EXPECT_EQ(zeilen[1][1], " 1");
}

TEST(RechnerLohn, UnbrauchbareAufrufeGebenStatus2) {
  const struct {
    std::vector<std::string> argumente;
    std::string eingabe;
  } faelle[] = {
      {{"--stamm", kStamm, "lohn"}, ""},
      {{"--stamm", kStamm, "lohn"}, "Bruttolon\n4000\n"},
      {{"--stamm", kStamm, "lohn"}, "Bruttolohn,Bruttolohn\n1,2\n"},
      {{"--stamm", "/nicht/da/Stamm.dat", "lohn"}, "Bruttolohn\n4000\n"},
      {{"--stamm"}, ""},
      {{"--stamm", kStamm, "rechne"}, ""},
      {{}, ""},
      {{"--stamm", kStamm, "--schnell", "lohn"}, "Bruttolohn\n4000\n"},
  };
  for (const auto& f : faelle) {
    const Lauf lauf = Rechne(f.argumente, f.eingabe);
    EXPECT_EQ(lauf.status, 2) << f.eingabe;
    EXPECT_EQ(lauf.aus, "") << f.eingabe;
    EXPECT_NE(lauf.meldungen, "");
  }
}

TEST(RechnerHilfe, ErklaertMitBeispiel) {
  const Lauf lauf = Rechne({"--help"}, "");
  EXPECT_EQ(lauf.status, 0);
  EXPECT_NE(lauf.aus.find("Beispiel"), std::string::npos);
  EXPECT_NE(lauf.aus.find("kalvora-rechner lohn"), std::string::npos);
}

TEST(RechnerEst, GrundUndSplittingtabelle) {
  const Lauf lauf = Rechne({"est"}, "ZvE,Tabelle\n50000,1\n100000,2\n0,1\n5000\n,3\n");
  EXPECT_EQ(lauf.status, 1);
  const auto zeilen = Zeilen(lauf.aus);
  ASSERT_EQ(zeilen.size(), 6u);
  EXPECT_EQ(zeilen[0], (std::vector<std::string>{"ZvE", "Tabelle", "ESt", "ZvEStufe",
                                                 "Durchschnittssatz", "Fehler"}));
  EXPECT_EQ(zeilen[1],
            (std::vector<std::string>{"50000", "1", "11084.00", "49950.00", "22.17", ""}));
  EXPECT_EQ(zeilen[2][2], "22168.00");
  EXPECT_EQ(zeilen[2][4], "22.17");
  EXPECT_EQ(zeilen[3][2], "0.00");
  EXPECT_EQ(zeilen[3][4], "0.00");
  EXPECT_NE(zeilen[4].back(), "");  // no table given
  EXPECT_NE(zeilen[5].back(), "");  // table 3
}

TEST(RechnerNetto, GefundenerBruttolohnGibtDenNettolohn) {
  const Lauf lauf = Rechne({"--stamm", kStamm, "netto"},
                           "Steuerklasse,Kinderfreibetraege,Bruttolohn,AbzugZuzahlung\n"
                           "1,0,3000,-100\n5,0,2000,0\n3,2,0,0\n1,0,-100,0\n");
  EXPECT_EQ(lauf.status, 1);
  const auto zeilen = Zeilen(lauf.aus);
  ASSERT_EQ(zeilen.size(), 5u);
  EXPECT_EQ(zeilen[0][4], "BruttoGefunden");
  EXPECT_EQ(zeilen[1][12], "3000.00");  // Nettolohn
  EXPECT_EQ(zeilen[1][13], "2900.00");  // Auszahlung
  EXPECT_EQ(zeilen[2][12], "2000.00");
  EXPECT_EQ(zeilen[3][4], "0.00");
  EXPECT_EQ(zeilen[3][14], "1");  // Versuche
  EXPECT_EQ(zeilen[4][4], "");
  EXPECT_NE(zeilen[4].back(), "");

  // The gross found, calculated forwards, gives the wanted net wage.
  for (int i : {1, 2}) {
    const auto vorwaerts =
        LohnErgebnis("Steuerklasse,Bruttolohn", zeilen[i][0] + "," + zeilen[i][4]);
    EXPECT_EQ(vorwaerts[7], zeilen[i][12]);
  }
}

TEST(RechnerTabelle, Utf8UndCp437GebenDieselbenZeilen) {
  const Lauf utf8 = Rechne({"tabelle", "1.", "0", "100"}, "");
  const Lauf roh = Rechne({"tabelle", "1", "0", "100", "--cp437"}, "");
  ASSERT_EQ(utf8.status, 0) << utf8.meldungen;
  ASSERT_EQ(roh.status, 0) << roh.meldungen;
  EXPECT_NE(utf8.aus.find("allgemeine Tabelle"), std::string::npos);
  std::string umgesetzt;
  for (size_t pos = 0; pos < roh.aus.size();) {
    const size_t ende = roh.aus.find("\r\n", pos);
    ASSERT_NE(ende, std::string::npos);
    umgesetzt += Cp437NachUtf8(roh.aus.substr(pos, ende - pos)) + "\n";
    pos = ende + 2;
  }
  EXPECT_EQ(umgesetzt, utf8.aus);
}

TEST(RechnerTabelle, PrueftWieDieTabellenmaske) {
  for (const char* von : {"9000000", "-.5", "-,5", "-1"}) {
    const Lauf lauf = Rechne({"tabelle", "10", von, von}, "");
    EXPECT_EQ(lauf.status, 0) << von << ": " << lauf.meldungen;
  }
  const std::vector<std::string> falsch[] = {
      {"tabelle", "11", "0", "100"},
      {"tabelle", "0.5", "0", "100"},
      {"tabelle", "1", "9000001", "100"},
      {"tabelle", "1", "0", "9000000.01"},
      {"tabelle", "1", "0"},
      {"tabelle", "1", "0", "1x"},
  };
  for (const auto& argumente : falsch) {
    const Lauf lauf = Rechne(argumente, "");
    EXPECT_EQ(lauf.status, 2) << argumente[1] << " " << argumente[2];
    EXPECT_EQ(lauf.aus, "");
  }
}

}  // namespace
}  // namespace kalvora
