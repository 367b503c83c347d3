// kalvora-rechner's options as one table: an option a command does not take
// is refused naming the commands that take it, the manual page lists the
// table's options with their commands, an input file may follow the
// command, --version tells the product's version.
#include "rechner/Optionen.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "RechnerLauf.h"
#include "common/Laufzeitfehler.h"
#include "csvlauf/Auftraege.h"
#include "rechner/Befehle.h"
#include "support/TempOrdner.h"

namespace kalvora {
namespace {

const std::string kHilfe = "\n(kalvora-rechner --help zeigt den Aufruf)\n";

// Each was silently ignored with exit status 0 before: status 2, nothing
// written, the message naming the commands that take the option; the input
// is not read (it would compute).
TEST(RechnerOptionen, AnOptionTheCommandDoesNotTakeIsRefusedNamingThoseThatDo) {
  const std::string lohn = "Steuerklasse,Bruttolohn\n1,3000\n";
  const struct {
    std::vector<std::string> argumente;
    std::string meldung;
  } faelle[] = {
      {{"--cp437", "--stamm", kDistStamm, "lohn"}, "--cp437 gilt nur für tabelle, nicht für lohn"},
      {{"--stamm", kDistStamm, "kurve", "--Steuerklasse", "1", "--cp437"},
       "--cp437 gilt nur für tabelle, nicht für kurve"},
      {{"--trennzeichen", ";", "tabelle", "1", "3000", "3100"},
       "--trennzeichen gilt nur für lohn, netto, est, kurve und nachweis, nicht für tabelle"},
      {{"tabelle", "1", "3000", "3100", "--trennzeichen=;"},
       "--trennzeichen gilt nur für lohn, netto, est, kurve und nachweis, nicht für tabelle"},
      {{"--stamm", "/nonexistent", "est"},
       "--stamm gilt nur für lohn, netto, kurve und nachweis, nicht für est"},
      {{"--stamm", kDistStamm, "tabelle", "1", "3000", "3100"},
       "--stamm gilt nur für lohn, netto, kurve und nachweis, nicht für tabelle"},
      {{"--ohne-kopf", "tabelle", "1", "3000", "3100"},
       "--ohne-kopf gilt nur für lohn, netto, est und kurve, nicht für tabelle"},
      {{"--ohne-kopf", "--stamm", kDistStamm, "nachweis", "--Steuerklasse", "1"},
       "--ohne-kopf gilt nur für lohn, netto, est und kurve, nicht für nachweis"},
      {{"--formeln-entschaerfen", "--stamm", kDistStamm, "kurve", "--Steuerklasse", "1"},
       "--formeln-entschaerfen gilt nur für lohn, netto und est, nicht für kurve"},
      {{"--cp437=1", "tabelle", "1", "3000", "3100"}, "--cp437 nimmt keinen Wert (--cp437=1)"},
      {{"--stamm", kDistStamm, "lohn", "--von", "100"}, "--von gilt nur für kurve, nicht für lohn"},
      {{"--stamm", kDistStamm, "kurve", "--Steuerklasse", "1", "--euro"},
       "--euro gilt nur für nachweis, nicht für kurve"},
      {{"--stamm", kDistStamm, "nachweis", "--klasse", "3"},
       "--klasse gilt nur für kurve, nicht für nachweis"},
      {{"tabelle", "1", "3000", "3100", "-o", "t.pdf"},
       "-o gilt nur für kurve und nachweis, nicht für tabelle"},
      {{"--csv", "--stamm", kDistStamm, "netto"}, "--csv gilt nur für kurve, nicht für netto"},
      {{"--stamm", kDistStamm, "kurve", "--csv=1"}, "--csv nimmt keinen Wert (--csv=1)"},
      {{"--stamm", kDistStamm, "kurve", "--klasse"},
       "--klasse braucht eine Steuerklasse oder eine Liste (3,5)"},
  };
  for (const auto& f : faelle) {
    const Lauf lauf = RechnerLauf(f.argumente, lohn);
    EXPECT_EQ(lauf.status, 2) << f.meldung;
    EXPECT_EQ(lauf.aus, "") << f.meldung;
    EXPECT_EQ(lauf.meldungen, "kalvora-rechner: " + f.meldung + kHilfe);
  }
  // The options each command takes still hold.
  for (const auto& argumente : std::vector<std::vector<std::string>>{
           {"--cp437", "tabelle", "1", "3000", "3100"},
           {"--trennzeichen", ";", "est"},
           {"--stamm", kDistStamm, "--ohne-kopf", "--formeln-entschaerfen", "lohn"},
           {"--stamm", kDistStamm, "--trennzeichen", ",", "--ohne-kopf", "kurve", "--Steuerklasse",
            "1", "--bis", "20"},
           // kurve's own options before its word too.
           {"--bis=20", "--schritt", "10", "--csv", "--stamm", kDistStamm, "kurve", "--klasse",
            "1"},
           {"--stamm", kDistStamm, "--euro", "nachweis", "--netto", "--Steuerklasse", "1",
            "--Nettolohn", "2000"}}) {
    const Lauf lauf =
        RechnerLauf(argumente, argumente.back() == "est" ? "ZvE;Tabelle\n50000;1\n" : lohn);
    EXPECT_EQ(lauf.status, 0) << argumente[0] << ": " << lauf.meldungen;
  }
}

// The table and the commands agree: --stamm goes with exactly the CSV
// commands that read master data, and every command an option names is one.
TEST(RechnerOptionen, TheTableNamesOnlyItsCommands) {
  const Option* stamm = nullptr;
  std::set<std::string> befehle;
  for (const Befehlsart& b : RechnerBefehle()) befehle.emplace(b.name);
  for (const Option& o : RechnerOptionen()) {
    if (o.name == "--stamm") stamm = &o;
    std::istringstream namen{std::string(o.befehle)};
    for (std::string name; namen >> name;)
      EXPECT_TRUE(befehle.contains(name)) << o.name << ": " << name;
  }
  ASSERT_NE(stamm, nullptr);
  for (const CsvBefehl& b : CsvBefehle()) {
    EXPECT_TRUE(befehle.contains(std::string(b.name))) << b.name;
    EXPECT_EQ(Nimmt(*stamm, b.name), b.stammdaten) << b.name;
  }
}

// The manual page's OPTIONEN, up to its subsection on the inputs of a case:
// an entry (.TP) for each option of the table, in its order, each naming in
// bold exactly the commands that take it.
TEST(RechnerOptionen, TheManualPageListsTheTableWithItsCommands) {
  std::ifstream datei(std::string(KALVORA_MAN) + "/kalvora-rechner.1");
  const std::string seite{std::istreambuf_iterator<char>(datei), {}};
  const size_t anfang = seite.find("\n.SH OPTIONEN\n");
  const size_t ende = seite.find("\n.SS Die Eingaben des Falls\n", anfang);
  ASSERT_NE(anfang, std::string::npos);
  ASSERT_NE(ende, std::string::npos);
  std::set<std::string> befehle;
  for (const Befehlsart& b : RechnerBefehle()) befehle.emplace(b.name);
  // The entries: an option's name and the commands named in bold.
  std::vector<std::pair<std::string, std::set<std::string>>> eintraege;
  std::istringstream zeilen(seite.substr(anfang, ende - anfang));
  bool kopf = false;
  for (std::string zeile; std::getline(zeilen, zeile);) {
    for (size_t p; (p = zeile.find("\\-")) != std::string::npos;) zeile.replace(p, 2, "-");
    std::istringstream woerter(zeile);
    std::string makro, wort;
    woerter >> makro >> wort;
    if (makro == ".TP") {
      kopf = true;
    } else if (kopf) {
      eintraege.push_back({wort, {}});
      kopf = false;
    } else if (!eintraege.empty() && (makro == ".B" || makro == ".BR") && befehle.contains(wort)) {
      eintraege.back().second.insert(wort);
    }
  }
  std::vector<std::pair<std::string, std::set<std::string>>> tabelle;
  for (const Option& o : RechnerOptionen()) {
    std::istringstream namen{std::string(o.befehle)};
    std::set<std::string> nehmen;
    for (std::string name; namen >> name;) nehmen.insert(name);
    tabelle.push_back({std::string(o.name), nehmen});
  }
  EXPECT_EQ(eintraege, tabelle);
}

// The cases as a file named after the command (kurve and nachweis: their
// one case): the bytes of the same cases on standard input; "-" is standard
// input. A file that cannot be read is named with the reason, status 2.
TEST(RechnerOptionen, AnInputFileMayFollowTheCommand) {
  TempOrdner ordner;
  const std::string faelle = (ordner.pfad() / "faelle.csv").string();
  const std::string eingabe = "Personalnummer,Steuerklasse,Bruttolohn\n7,1,3000\n8,9,100\n";
  std::ofstream(faelle, std::ios::binary) << eingabe;
  const Lauf ein = RechnerLauf({"--stamm", kDistStamm, "lohn"}, eingabe);
  ASSERT_EQ(ein.status, 1) << ein.meldungen;  // class 9 is refused
  EXPECT_EQ(RechnerLauf({"--stamm", kDistStamm, "lohn", faelle}, "nicht gelesen\n").aus, ein.aus);
  EXPECT_EQ(RechnerLauf({"lohn", faelle, "--stamm", kDistStamm}).aus, ein.aus);
  EXPECT_EQ(RechnerLauf({"--stamm", kDistStamm, "lohn", "-"}, eingabe).aus, ein.aus);
  const std::string einkommen = (ordner.pfad() / "einkommen.csv").string();
  std::ofstream(einkommen, std::ios::binary) << "ZvE;Tabelle\n50000;1\n";
  // 50000, basic table: 54 * 925 = 49950, tax 11084 (22.17 %).
  EXPECT_EQ(
      RechnerLauf({"est", einkommen}).aus,
      "ZvE;Tabelle;ESt;ZvEStufe;Durchschnittssatz;Fehler\n50000;1;11084,00;49950,00;22,17;\n");

  // kurve and nachweis read their one case from the file named as from
  // standard input.
  const std::string fall = (ordner.pfad() / "fall.csv").string();
  const std::string fallZeile = "Steuerklasse,Bruttolohn\n1,3000\n";
  std::ofstream(fall, std::ios::binary) << fallZeile;
  for (const auto& befehl :
       std::vector<std::vector<std::string>>{{"kurve", "--bis", "30"}, {"nachweis"}}) {
    std::vector<std::string> argumente = {"--stamm", kDistStamm};
    argumente.insert(argumente.end(), befehl.begin(), befehl.end());
    const Lauf vonEingabe = RechnerLauf(argumente, fallZeile);
    ASSERT_EQ(vonEingabe.status, 0) << befehl[0] << ": " << vonEingabe.meldungen;
    argumente.push_back(fall);
    EXPECT_EQ(RechnerLauf(argumente, "nicht gelesen\n").aus, vonEingabe.aus) << befehl[0];
  }

  const std::string fehlt = (ordner.pfad() / "fehlt.csv").string();
  const struct {
    std::vector<std::string> argumente;
    std::string meldung;
  } falsch[] = {
      {{"--stamm", kDistStamm, "lohn", fehlt},
       "kalvora-rechner: " + fehlt + ": öffnen: " + SystemGrund(ENOENT) + "\n"},
      {{"--stamm", kDistStamm, "netto", ordner.pfad().string()},
       "kalvora-rechner: " + ordner.pfad().string() + ": öffnen: " + SystemGrund(EISDIR) + "\n"},
      {{"--stamm", kDistStamm, "lohn", faelle, faelle},
       "kalvora-rechner: lohn liest eine Eingabedatei, nicht mehrere (" + faelle + ")" + kHilfe},
      {{"--stamm", kDistStamm, "kurve", fehlt},
       "kalvora-rechner: " + fehlt + ": öffnen: " + SystemGrund(ENOENT) + "\n"},
      {{"--stamm", kDistStamm, "nachweis", fall, faelle},
       "kalvora-rechner: nachweis liest eine Eingabedatei, nicht mehrere (" + faelle + ")" +
           kHilfe},
  };
  for (const auto& f : falsch) {
    const Lauf lauf = RechnerLauf(f.argumente, eingabe);
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.aus, "");
    EXPECT_EQ(lauf.meldungen, f.meldung);
  }
  // A program started without standard input reads the file named.
  const std::string befehl = "'" + std::string(KALVORA_RECHNER_PROGRAMM) + "' --stamm '" +
                             kDistStamm + "' lohn '" + faelle + "' <&- >'" + faelle +
                             ".aus' 2>/dev/null";
  const int status = std::system(befehl.c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
  std::ifstream aus(faelle + ".aus", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aus), {}), ein.aus);
}

// One version for the product: the one the manual pages carry in their
// header (".TH ... "KALVORA 3.5""), with or without a command, which then
// reads nothing.
TEST(RechnerOptionen, VersionIsTheProductsVersion) {
  std::ifstream datei(std::string(KALVORA_MAN) + "/kalvora-rechner.1");
  const std::string seite{std::istreambuf_iterator<char>(datei), {}};
  const size_t stelle = seite.find("\"KALVORA ");
  ASSERT_NE(stelle, std::string::npos);
  const std::string version = seite.substr(stelle + 9, seite.find('"', stelle + 1) - stelle - 9);
  for (const auto& argumente : std::vector<std::vector<std::string>>{
           {"--version"}, {"lohn", "--version"}, {"--version", "rechne"}}) {
    const Lauf lauf = RechnerLauf(argumente, "Bruttolohn\n3000\n");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.aus, "kalvora-rechner " + version + "\n");
    EXPECT_EQ(lauf.meldungen, "");
  }
}

}  // namespace
}  // namespace kalvora
