#include "web/WebCsv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "csvlauf/Auftraege.h"

namespace kalvora {
namespace {

// Feeds `datei` in slices of `scheibe` bytes as the page reads them, taking
// the output away after every step; returns the output.
std::string InScheiben(WebCsvLauf& lauf, const std::string& datei, std::size_t scheibe,
                       long zeilenJeSchritt = 7) {
  std::string aus;
  std::size_t gefuettert = 0;
  for (;;) {
    const WebCsvLauf::Stand stand = lauf.Schritt(zeilenJeSchritt);
    const std::string_view stueck = lauf.AusgabeNehmen();
    EXPECT_LE(stueck.size(), kWebAusgabeStueck + (std::size_t{1} << 17));
    aus += stueck;
    if (stand == WebCsvLauf::Stand::Fertig) return aus;
    if (stand == WebCsvLauf::Stand::Hungrig) {
      EXPECT_LT(gefuettert, datei.size()) << "hungry after the whole file";
      if (gefuettert >= datei.size()) return aus;
      lauf.Fuettern(std::string_view(datei).substr(gefuettert, scheibe));
      gefuettert += scheibe;
      if (gefuettert >= datei.size()) lauf.Schliessen();
    }
  }
}

// The batch pass on the whole file, as the batch tool writes it.
std::string Stapel(const std::string& datei, const char* befehl, const Stammdaten& stamm) {
  for (const CsvBefehl& b : CsvBefehle()) {
    if (b.name != befehl) continue;
    auto auftrag = b.auftrag(stamm);
    std::istringstream ein(datei);
    std::ostringstream aus, meldungen;
    CsvDurchlauf(ein, aus, meldungen, *auftrag);
    return aus.str();
  }
  return {};
}

// 1994 basic table, 30 000 DM: the step 29 970 (54 DM steps), y = 2.187,
// (151.94 y + 1900) y + 472 = 5354.02, so 5354 DM, 17.85 % of 30 000.
TEST(WebCsv, IncomeTaxInSlicesAsInOnePiece) {
  const std::string datei = "ZvE,Tabelle\n30000,1\n";
  const Stammdaten stamm;
  for (std::size_t scheibe : {std::size_t{1}, std::size_t{5}, datei.size()}) {
    WebCsvLauf lauf("est", stamm, false, datei.size());
    EXPECT_EQ(
        InScheiben(lauf, datei, scheibe),
        "ZvE,Tabelle,ESt,ZvEStufe,Durchschnittssatz,Fehler\n30000,1,5354.00,29970.00,17.85,\n");
    EXPECT_EQ(lauf.Ergebnis().status, 0);
    EXPECT_EQ(lauf.Zeilen(), 1);
    EXPECT_EQ(lauf.Anteil(), 1);
  }
}

// Many rows over slices that end inside records and quoted line ends: the
// bytes of the batch pass on the whole file, and the rows counted.
TEST(WebCsv, ManyRowsAcrossSliceBoundaries) {
  std::string datei = "Name;Steuerklasse;Bruttolohn\r\n";
  for (int i = 0; i < 40000; ++i)
    datei += "\"M\xfcller\r\n" + std::to_string(i) + "\";" + std::to_string(i % 7) + ";" +
             std::to_string(1000 + i % 5000) + ",50\r\n";
  const Stammdaten stamm;
  const std::string soll = Stapel(datei, "lohn", stamm);
  for (std::size_t scheibe : {std::size_t{4093}, kWebCsvVorrat + 1, std::size_t{3} << 20}) {
    WebCsvLauf lauf("lohn", stamm, false, datei.size());
    EXPECT_EQ(InScheiben(lauf, datei, scheibe, 500), soll) << scheibe;
    EXPECT_EQ(lauf.Zeilen(), 40000);
  }
  // Fed at once, it stops when its output is a piece to take away.
  WebCsvLauf lauf("lohn", stamm, false, datei.size());
  lauf.Fuettern(datei);
  lauf.Schliessen();
  EXPECT_EQ(lauf.Schritt(1 << 30), WebCsvLauf::Stand::Voll);
  EXPECT_GE(lauf.AusgabeNehmen().size(), kWebAusgabeStueck);
  // The whole file in one: the whole output stays for the result.
  WebCsvLauf ganz("lohn", datei, stamm);
  while (ganz.Weiter(1 << 30)) {
  }
  EXPECT_EQ(ganz.Ergebnis().ausgabe, soll);
}

// Until the read-ahead is there (or the file's end), nothing is computed;
// the share follows the bytes taken.
TEST(WebCsv, AsksForMoreUntilTheInputIsClosed) {
  const Stammdaten stamm;
  WebCsvLauf lauf("est", stamm, false, 1000);
  EXPECT_EQ(lauf.Schritt(10), WebCsvLauf::Stand::Hungrig);
  lauf.Fuettern("ZvE,Tabelle\n30000,1\n");
  EXPECT_EQ(lauf.Schritt(10), WebCsvLauf::Stand::Hungrig);
  EXPECT_EQ(lauf.AusgabeNehmen(), "");
  EXPECT_EQ(lauf.Anteil(), 0);
  lauf.Schliessen();
  EXPECT_EQ(lauf.Schritt(10), WebCsvLauf::Stand::Fertig);
  EXPECT_EQ(lauf.Zeilen(), 1);
}

// A record longer than the read-ahead, cut at a slice's end, ends the run
// with a message saying so, not with a short file.
TEST(WebCsv, AnOverlongRecordAtASliceEndStopsTheRun) {
  const Stammdaten stamm;
  const std::string datei = "ZvE,Tabelle\n\"" + std::string(3 << 20, 'x') + "\",1\n1,1\n";
  WebCsvLauf lauf("est", stamm, false, datei.size());
  InScheiben(lauf, datei, kWebCsvVorrat + 10);
  EXPECT_EQ(lauf.Ergebnis().status, 2);
  EXPECT_NE(lauf.Ergebnis().meldungen.find("die Rechnung ist abgebrochen"), std::string::npos)
      << lauf.Ergebnis().meldungen;
}

// The messages without the program's name, kept up to a bound, the rest
// counted; formula cells neutralised on request.
TEST(WebCsv, MessagesLimitedAndFormulasNeutralised) {
  const Stammdaten stamm;
  std::string datei = "ZvE,Tabelle\n";
  for (int i = 0; i < 3000; ++i) datei += "x,1\n";
  WebCsvLauf lauf("est", stamm, false, datei.size());
  InScheiben(lauf, datei, datei.size());
  const std::string& m = lauf.Ergebnis().meldungen;
  EXPECT_EQ(lauf.Ergebnis().status, 1);
  EXPECT_EQ(m.rfind("Zeile 2, Spalte ZvE: ", 0), 0u) << m.substr(0, 80);
  EXPECT_EQ(m.find("kalvora-rechner"), std::string::npos);
  EXPECT_LE(m.size(), kWebMeldungenHoechstens + 200);
  EXPECT_NE(m.find(" weitere Meldungen"), std::string::npos);

  const std::string formel = "Name,ZvE,Tabelle\n=HYPERLINK(1),30000,1\n";
  WebCsvLauf entschaerft("est", stamm, true, formel.size());
  EXPECT_EQ(InScheiben(entschaerft, formel, formel.size()),
            "Name,ZvE,Tabelle,ESt,ZvEStufe,Durchschnittssatz,Fehler\n"
            "'=HYPERLINK(1),30000,1,5354.00,29970.00,17.85,\n");
}

TEST(WebCsv, AnUnknownCommand) {
  WebCsvLauf lauf("kurve", Stammdaten{}, false, 0);
  EXPECT_EQ(lauf.Schritt(1), WebCsvLauf::Stand::Fertig);
  EXPECT_EQ(lauf.Ergebnis().status, 2);
}

}  // namespace
}  // namespace kalvora
