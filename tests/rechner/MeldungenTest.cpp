// What kalvora-rechner says and passes on where the input or the call is
// odd: names with control bytes, amounts at the edge of their field, a
// header too long to read, a closed input, pass-through bytes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RechnerLauf.h"
#include "support/TempOrdner.h"

namespace kalvora {
namespace {

const std::string kHilfe = "\n(kalvora-rechner --help zeigt den Aufruf)\n";

// Every name a message shows goes through the escaping of cell values: a
// file name, an option, a command, a separator, an output file. Nothing
// reaches the terminal as a control.
TEST(RechnerMeldungen, NamesWithControlBytesAreShownEscaped) {
  const struct {
    std::vector<std::string> argumente;
    std::string meldungen;
  } faelle[] = {
      {{"--stamm", "a\x1b[2J", "lohn"},
       "kalvora-rechner: Stammdaten nicht lesbar: a\\x1B[2J: öffnen: Datei nicht gefunden\n"},
      {{"--stamm", kDistStamm, "kurve", "--a\x1b[31m", "1"},
       "kalvora-rechner: unbekannte Option --a\\x1B[31m für kurve" + kHilfe},
      {{"--stamm", kDistStamm,
        "--\xc2\x9b"
        "2J",
        "lohn"},
       "kalvora-rechner: unbekannte Option --\\xC2\\x9B2J" + kHilfe},
      {{"rechne\x07"}, "kalvora-rechner: unbekannter Befehl rechne\\x07" + kHilfe},
      {{"--trennzeichen", "\t\x1b", "lohn"},
       "kalvora-rechner: --trennzeichen kennt nur , ; und tab, nicht \"\\t\\x1B\"" + kHilfe},
      {{"kurve", "-o", "k\x1b.txt"},
       "kalvora-rechner: -o: der Dateiname endet auf .svg oder .pdf, nicht \"k\\x1B.txt\"" +
           kHilfe},
  };
  for (const auto& f : faelle) {
    const Lauf lauf = RechnerLauf(f.argumente, "Bruttolohn\n4000\n");
    EXPECT_EQ(lauf.status, 2) << f.meldungen;
    EXPECT_EQ(lauf.meldungen, f.meldungen);
  }
}

// A wage field holds 7 places before the point: 9999999.99 at most, as the
// help says; a third decimal beyond it is refused. A sign may be "+".
TEST(RechnerMeldungen, AmountsUpToTheEdgeOfTheField) {
  const Lauf lauf = RechnerLauf({"--stamm", kDistStamm, "lohn"},
                                "Steuerklasse,Bruttolohn\n"
                                "1,9999999.999\n"
                                "1,9999999.99\n"
                                "1,+0\n"
                                "1,0\n");
  EXPECT_EQ(lauf.status, 1);
  const auto zeilen = CsvZeilen(lauf.aus);
  ASSERT_EQ(zeilen.size(), 5u);
  EXPECT_EQ(zeilen[1].back(),
            "Zeile 2, Spalte Bruttolohn: \"9999999.999\" ist zu groß (höchstens 9999999.99)");
  EXPECT_EQ(zeilen[2].back(), "");
  EXPECT_EQ(zeilen[3].back(), "");
  EXPECT_EQ(std::vector<std::string>(zeilen[3].begin() + 2, zeilen[3].end()),
            std::vector<std::string>(zeilen[4].begin() + 2, zeilen[4].end()));
}

// A header over 1 MiB cannot be read, so nothing can be computed: status 2,
// and the message does not claim it was passed over.
TEST(RechnerMeldungen, AnOverlongHeader) {
  const Lauf lauf = RechnerLauf({"--stamm", kDistStamm, "lohn"},
                                "Bruttolohn," + std::string(2 << 20, '9') + "\n1\n");
  EXPECT_EQ(lauf.status, 2);
  EXPECT_EQ(lauf.meldungen, "kalvora-rechner: Kopfzeile: Datensatz länger als 1 MiB\n");
  EXPECT_EQ(lauf.aus, "");
}

// Started with its standard input closed, the program says so instead of
// calling the input empty; a job that needs no input runs.
TEST(RechnerMeldungen, AClosedStandardInput) {
  TempOrdner ordner;
  const auto lauf = [&](const std::string& argumente) {
    const std::string befehl = "'" + std::string(KALVORA_RECHNER_PROGRAMM) + "' " + argumente +
                               " <&- >'" + (ordner.pfad() / "aus").string() + "' 2>'" +
                               (ordner.pfad() / "fehler").string() + "'";
    const int status = std::system(befehl.c_str());
    std::ifstream in(ordner.pfad() / "fehler", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::make_pair(WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str());
  };
  EXPECT_EQ(lauf("--stamm '" + kDistStamm + "' lohn"),
            std::make_pair(2, std::string("kalvora-rechner: die Standardeingabe ist geschlossen; "
                                          "lohn liest die Fälle als CSV von ihr (etwa < "
                                          "faelle.csv)\n")));
  EXPECT_EQ(lauf("est").first, 2);
  EXPECT_EQ(lauf("--stamm '" + kDistStamm + "' kurve --Steuerklasse 1 --csv"),
            std::make_pair(0, std::string()));
}

// Pass-through columns come back byte for byte, but for what the help names:
// a field holding CR is quoted (an unquoted lone CR is data, not a line end),
// a NUL byte is left out. The computed columns are those of the plain row.
TEST(RechnerMeldungen, APassedThroughFieldWithCrAndNul) {
  const std::string eingabe("Name,Steuerklasse,Bruttolohn\nN\rO,1,4000\nN\0O,1,4000\nN,1,4000\n",
                            60);
  const Lauf lauf = RechnerLauf({"--stamm", kDistStamm, "lohn"}, eingabe);
  ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
  std::vector<std::string> zeilen;
  std::istringstream aus(lauf.aus);
  for (std::string z; std::getline(aus, z);) zeilen.push_back(z);
  ASSERT_EQ(zeilen.size(), 4u);
  const std::string rest = zeilen[3].substr(std::string("N,1,4000").size());
  EXPECT_EQ(zeilen[1], "\"N\rO\",1,4000" + rest);
  EXPECT_EQ(zeilen[2], "NO,1,4000" + rest);
}

// A refused row comes back to be mended: a NUL byte in any of its cells
// stands as \0, the escape its message shows, and not dropped as in a row
// that is computed.
TEST(RechnerMeldungen, ARefusedRowShowsItsNulBytesAsItsMessageDoes) {
  const std::string eingabe(
      "Name,Steuerklasse,Bruttolohn\nN\0O,1,40\0"
      "00\n",
      41);
  const Lauf lauf = RechnerLauf({"--stamm", kDistStamm, "lohn"}, eingabe);
  ASSERT_EQ(lauf.status, 1) << lauf.meldungen;
  EXPECT_EQ(lauf.aus.find('\0'), std::string::npos);
  EXPECT_EQ(lauf.meldungen,
            "kalvora-rechner: keine Eingabe, unverändert durchgereicht: Spalte \"Name\"\n"
            "kalvora-rechner: Zeile 2, Spalte Bruttolohn: \"40\\000\" ist keine Zahl\n");
  const std::vector<std::vector<std::string>> zeilen = CsvZeilen(lauf.aus);
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[1][0], "N\\0O");
  EXPECT_EQ(zeilen[1][2], "40\\000");
  EXPECT_EQ(zeilen[1].back(), "Zeile 2, Spalte Bruttolohn: \"40\\000\" ist keine Zahl");
}

// --formeln-entschaerfen: formula cells among the input cells, the header's
// names among them, come back with a ' in front; a number with a sign stays.
// Without the option the bytes come back as they came.
TEST(RechnerMeldungen, FormulaCellsAreNeutralised) {
  const std::string eingabe = "=Kopf,Notiz,Steuerklasse,Bruttolohn\n=1+2,-12.50,1,4000\n";
  const Lauf ohne = RechnerLauf({"--stamm", kDistStamm, "lohn"}, eingabe);
  const Lauf mit = RechnerLauf({"--stamm", kDistStamm, "--formeln-entschaerfen", "lohn"}, eingabe);
  ASSERT_EQ(ohne.status, 0) << ohne.meldungen;
  ASSERT_EQ(mit.status, 0) << mit.meldungen;
  const std::string kopf = ohne.aus.substr(0, ohne.aus.find('\n'));
  ASSERT_EQ(kopf.rfind("=Kopf,Notiz,Steuerklasse,Bruttolohn,Lohnsteuer,", 0), 0u);
  const std::string zeile = ohne.aus.substr(kopf.size() + 1);
  ASSERT_EQ(zeile.rfind("=1+2,-12.50,1,4000,", 0), 0u);
  EXPECT_EQ(mit.aus, "'" + kopf + "\n'" + zeile);

  for (const char* befehl : {"kurve", "tabelle"}) {
    const Lauf l = RechnerLauf({"--formeln-entschaerfen", befehl, "1", "0", "100"});
    EXPECT_EQ(l.status, 2) << befehl;
    EXPECT_EQ(l.meldungen.rfind("kalvora-rechner: --formeln-entschaerfen gilt nur für lohn, netto "
                                "und est",
                                0),
              0u)
        << l.meldungen;
  }
}

// kurve -o saves through the one routine: a link to a FIFO is refused with
// a message naming it, and the FIFO stays.
TEST(RechnerMeldungen, TheChartReplacesNoFifo) {
  TempOrdner ordner;
  const std::filesystem::path rohr = ordner.pfad() / "p";
  ASSERT_EQ(::mkfifo(rohr.c_str(), 0666), 0);
  std::filesystem::create_symlink("p", ordner.pfad() / "k2.pdf");
  const Lauf lauf = RechnerLauf({"--stamm", kDistStamm, "kurve", "--Steuerklasse", "1", "-o",
                                 (ordner.pfad() / "k2.pdf").string()});
  EXPECT_EQ(lauf.status, 2);
  EXPECT_EQ(lauf.meldungen, "kalvora-rechner: kurve: das Bild ist nicht geschrieben: " +
                                rohr.string() + ": keine gewöhnliche Datei\n");
  EXPECT_EQ(std::filesystem::status(rohr).type(), std::filesystem::file_type::fifo);
}

}  // namespace
}  // namespace kalvora
