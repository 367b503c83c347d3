#include "installer/Kopierbefehle.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "installer/TempOrdner.h"

namespace kalvora::installer {
namespace {

namespace fs = std::filesystem;

class KopierbefehleTest : public ::testing::Test {
 protected:
  KopierbefehleTest() {
    Schreiben(quelle() / "kalvora", "programm");
    fs::permissions(quelle() / "kalvora", fs::perms::owner_exec | fs::perms::group_exec,
                    fs::perm_options::add);
    Schreiben(quelle() / "Stamm.dat", "ausgeliefert");
    fs::create_directory(quelle() / "unterordner");
    Schreiben(quelle() / "unterordner" / "nicht.mit", "x");
  }
  fs::path quelle() const { return diskette_.pfad(); }
  fs::path ziel() const { return platte_.pfad() / "kalvora"; }
  std::string Anlegen() {
    std::ostringstream meldungen;
    VerzeichnisAnlegen(ziel(), meldungen);
    return meldungen.str();
  }
  static std::set<std::string> Namen(const fs::path& ordner) {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner)) namen.insert(e.path().filename());
    return namen;
  }

 private:
  TempOrdner diskette_;
  TempOrdner platte_;
};

TEST_F(KopierbefehleTest, CopiesRegularFilesWithTheirRunBit) {
  EXPECT_EQ(Anlegen(), "");
  DateienKopieren(quelle(), ziel());
  EXPECT_EQ(Namen(ziel()), (std::set<std::string>{"Stamm.dat", "kalvora"}));
  EXPECT_EQ(Lesen(ziel() / "kalvora"), "programm");
  EXPECT_EQ(fs::status(ziel() / "kalvora").permissions(),
            fs::status(quelle() / "kalvora").permissions());
}

TEST_F(KopierbefehleTest, SecondRunOverwritesSavedMasterDataWithoutReport) {
  ASSERT_EQ(Anlegen(), "");
  DateienKopieren(quelle(), ziel());
  Schreiben(ziel() / "Stamm.dat", "vom Benutzer gespeichert");
  Schreiben(ziel() / "Direkt.dat", "eigene Datei");
  EXPECT_EQ(Anlegen(), "");  // the folder holds files: no attempt to create it
  DateienKopieren(quelle(), ziel());
  EXPECT_EQ(Lesen(ziel() / "Stamm.dat"), "ausgeliefert");
  EXPECT_EQ(Lesen(ziel() / "Direkt.dat"), "eigene Datei");
  EXPECT_EQ(Namen(ziel()), (std::set<std::string>{"Direkt.dat", "Stamm.dat", "kalvora"}));
}

TEST_F(KopierbefehleTest, FolderThatCannotBeCreatedIsReported) {
  fs::create_directory(ziel());
  EXPECT_EQ(Anlegen(), "Verzeichnis kann nicht angelegt werden\n");  // exists, but empty
  fs::create_directory(ziel() / "leer");
  EXPECT_EQ(Anlegen(), "Verzeichnis kann nicht angelegt werden\n");  // only a folder in it
  fs::remove_all(ziel());
  Schreiben(ziel(), "eine Datei namens kalvora");
  EXPECT_EQ(Anlegen(), "Verzeichnis kann nicht angelegt werden\n");
  DateienKopieren(quelle(), ziel());  // fails quietly and leaves the file alone
  EXPECT_EQ(Lesen(ziel()), "eine Datei namens kalvora");
}

TEST_F(KopierbefehleTest, InstallingFromTheTargetFolderKeepsEveryFile) {
  DateienKopieren(quelle(), quelle());
  EXPECT_EQ(Lesen(quelle() / "kalvora"), "programm");
  EXPECT_EQ(Lesen(quelle() / "Stamm.dat"), "ausgeliefert");
  EXPECT_EQ(Namen(quelle()), (std::set<std::string>{"Stamm.dat", "kalvora", "unterordner"}));
}

TEST_F(KopierbefehleTest, MissingSourceOrParentFolderDoesNotThrow) {
  std::ostringstream meldungen;
  VerzeichnisAnlegen(ziel() / "tiefer" / "kalvora", meldungen);
  EXPECT_EQ(meldungen.str(), "Verzeichnis kann nicht angelegt werden\n");
  EXPECT_NO_THROW(DateienKopieren(quelle(), ziel() / "tiefer" / "kalvora"));
  EXPECT_NO_THROW(DateienKopieren(quelle() / "fehlt", ziel()));
}

}  // namespace
}  // namespace kalvora::installer
