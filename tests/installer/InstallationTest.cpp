#include "installer/Installation.h"

#include <gtest/gtest.h>

#include <sstream>

#include "installer/TempOrdner.h"

namespace kalvora::installer {
namespace {

namespace fs = std::filesystem;

// The screens as the user sees them, UTF-8, each line 77 characters wide.
const std::string kLoeschen = "\x1b[H\x1b[2J";
const std::string kOben =
    "  ╔═════════════════════════════════════════════════════════════════════════╗\n";
const std::string kUnten =
    "  ╚═════════════════════════════════════════════════════════════════════════╝\n";
const std::string kLeer =
    "  ║                                                                         ║\n";

const std::string kBegruessung =
    kLoeschen + kOben +
    "  ║                        Installation KALVORA                             ║\n" + kLeer +
    "  ║           auf Festplatte C: in das Verzeichnis KALVORA                  ║\n" + kLeer +
    "  ║        WARNUNG:    vorhandene Daten werden überschrieben  !!            ║\n" + kUnten +
    kOben + "  ║          Weiter mit beliebiger Taste - Abbruch mit ESC                  ║\n" +
    kUnten;

const std::string kKopieren =
    kLoeschen + kOben +
    "  ║ Die Diskette wird auf die Festplatte ins Verzeichnis  KALVORA  kopiert  ║\n" + kUnten;

const std::string kAbschluss =
    kLoeschen + kOben +
    "  ║        Das Programm befindet sich nun auf der Festplatte.               ║\n" + kLeer +
    "  ║     Starten Sie das Programm mit KALVORA. Lesen Sie bitte  zunächst     ║\n"
    "  ║     ausführlich die Bedienungsanleitung und führen Sie dann den Me-     ║\n"
    "  ║     nüteil 'STAMMDATEN' aus, um die Krankenkassen-, Lohnsteuerwerte,    ║\n"
    "  ║     Druckeranpassung und Farbmonitor einzustellen.                      ║\n" +
    kLeer + kLeer + kUnten;

class FesteTaste final : public Tastatur {
 public:
  explicit FesteTaste(Taste taste) : taste_(taste) {}
  Taste Warten() override { return taste_; }

 private:
  Taste taste_;
};

class InstallationTest : public ::testing::Test {
 protected:
  InstallationTest() {
    Schreiben(quelle() / "Stamm.dat", "stamm");
    Schreiben(quelle() / "BEDIENUNG.DOC", "doc");
  }
  fs::path quelle() const { return diskette_.pfad(); }
  fs::path ziel() const { return platte_.pfad() / "kalvora"; }
  std::string Lauf(Taste taste, const std::optional<fs::path>& ziel) {
    std::ostringstream aus;
    FesteTaste tastatur(taste);
    Installieren(aus, tastatur, quelle(), ziel);
    return aus.str();
  }

 private:
  TempOrdner diskette_;
  TempOrdner platte_;
};

TEST_F(InstallationTest, EscOrEndOfInputCopiesNothing) {
  for (Taste taste : {Taste::Esc, Taste::Ende}) {
    EXPECT_EQ(Lauf(taste, ziel()), kBegruessung + kLoeschen);
    EXPECT_FALSE(fs::exists(ziel()));
  }
}

TEST_F(InstallationTest, AnyKeyCopiesEveryFileAndShowsTheClosingBox) {
  EXPECT_EQ(Lauf(Taste::Andere, ziel()), kBegruessung + kKopieren + kAbschluss +
                                             "Bitte wechseln Sie in das Programmverzeichnis:\ncd " +
                                             ziel().string() + "\n");
  EXPECT_EQ(Lesen(ziel() / "Stamm.dat"), "stamm");
  EXPECT_EQ(Lesen(ziel() / "BEDIENUNG.DOC"), "doc");
}

TEST_F(InstallationTest, ExistingEmptyFolderIsReportedAndStillFilled) {
  fs::create_directory(ziel());
  const std::string aus = Lauf(Taste::Andere, ziel());
  EXPECT_EQ(aus.substr(0, kBegruessung.size() + kKopieren.size()), kBegruessung + kKopieren);
  EXPECT_EQ(aus.substr(kBegruessung.size() + kKopieren.size()),
            "Verzeichnis kann nicht angelegt werden\n" + kAbschluss +
                "Bitte wechseln Sie in das Programmverzeichnis:\ncd " + ziel().string() + "\n");
  EXPECT_EQ(Lesen(ziel() / "Stamm.dat"), "stamm");
}

TEST_F(InstallationTest, WithoutHomeFolderTheClosingBoxStillComes) {
  EXPECT_EQ(Lauf(Taste::Andere, std::nullopt),
            kBegruessung + kKopieren + "Ungültige Laufwerksbezeichnung\n" + kAbschluss);
}

TEST(ZielVerzeichnis, HomeFolderOrPasswordDatabase) {
  EXPECT_EQ(ZielVerzeichnis("/home/lena"), fs::path("/home/lena/kalvora"));
  for (const char* home : {static_cast<const char*>(nullptr), ""}) {
    const auto ziel = ZielVerzeichnis(home);
    ASSERT_TRUE(ziel.has_value());
    EXPECT_TRUE(ziel->is_absolute());
    EXPECT_EQ(ziel->filename(), "kalvora");
  }
}

TEST(CdBefehl, QuotesWhatTheShellWouldSplit) {
  const struct {
    const char* ordner;
    const char* befehl;
  } faelle[] = {
      {"/home/lena/kalvora", "cd /home/lena/kalvora"},
      {"/home/Lena Maier/kalvora", "cd '/home/Lena Maier/kalvora'"},
      {"/home/o'brien/kalvora", "cd '/home/o'\\''brien/kalvora'"},
      {"/home/$USER/kalvora", "cd '/home/$USER/kalvora'"},
  };
  for (const auto& fall : faelle) EXPECT_EQ(CdBefehl(fall.ordner), fall.befehl) << fall.ordner;
}

}  // namespace
}  // namespace kalvora::installer
