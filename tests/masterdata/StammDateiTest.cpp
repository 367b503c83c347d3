#include "masterdata/StammDatei.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/Laufzeitfehler.h"
#include "masterdata/StammText.h"

namespace kalvora {
namespace {

namespace fs = std::filesystem;

class StammDatei : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = fs::temp_directory_path() / "stammXXXXXX";
    ASSERT_NE(::mkdtemp(muster.data()), nullptr);
    ordner_ = muster;
    datei_ = ordner_ / "Stamm.dat";
  }
  void TearDown() override { fs::remove_all(ordner_); }

  static std::string Inhalt(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::vector<std::string> Dateien() const {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner_)) namen.push_back(e.path().filename());
    return namen;
  }

  fs::path ordner_;
  fs::path datei_;
};

Stammdaten Satz(const char* name1) {
  Stammdaten s;
  s.Kassen[0].Name = name1;
  s.Kassen[0].Satz = 13.125;
  s.Kassen[1].Name =
      "IKK\xFF"
      "Nord";
  s.Kassen[1].Satz = 0.5;
  s.AKHoechst = 100000;
  s.Druckertyp = 3;
  s.Monitortyp = 7;
  return s;
}

TEST_F(StammDatei, WriteAndReadGiveTheSameRecord) {
  StammdatenSchreiben(datei_, Satz("AOK"));
  EXPECT_EQ(StammdatenLesen(datei_), Satz("AOK"));
  EXPECT_EQ(Inhalt(datei_), StammdatenText(Satz("AOK")));
  StammdatenSchreiben(datei_, Satz("DAK"));  // replaces the old file
  EXPECT_EQ(StammdatenLesen(datei_), Satz("DAK"));
  EXPECT_EQ(Dateien(), std::vector<std::string>{"Stamm.dat"});
}

TEST_F(StammDatei, AMissingFileGivesError53) {
  try {
    StammdatenLesen(datei_);
    FAIL();
  } catch (const Laufzeitfehler& f) {
    EXPECT_EQ(f.Code(), DateiNichtGefunden);
  }
}

TEST_F(StammDatei, AFolderInsteadOfAFileIsDamaged) {
  fs::create_directory(datei_);
  try {
    StammdatenLesen(datei_);
    FAIL();
  } catch (const Laufzeitfehler& f) {
    EXPECT_EQ(f.Code(), DateiendeUeberschritten);
    EXPECT_NE(std::string(f.what()).find(datei_.string()), std::string::npos) << f.what();
  }
}

// What never ends or is no file at all is refused at once, without reading
// it: each read runs in a child under a memory limit and an alarm, so that
// reading without a bound fails instead of eating the machine. The bound
// itself: a good record padded to 64 KiB reads, one byte more does not.
TEST_F(StammDatei, AnEndlessOrUnusualFileIsDamaged) {
  const std::string satz = StammdatenText(Satz("AOK"));
  const fs::path voll = ordner_ / "voll.dat", zuviel = ordner_ / "zuviel.dat";
  std::ofstream(voll, std::ios::binary) << satz << std::string(64 * 1024 - satz.size(), ' ');
  std::ofstream(zuviel, std::ios::binary) << satz << std::string(64 * 1024 + 1 - satz.size(), ' ');
  fs::create_symlink("/dev/zero", ordner_ / "null.dat");
  ASSERT_EQ(::mkfifo((ordner_ / "fifo.dat").c_str(), 0600), 0);
  const struct {
    fs::path pfad;
    int code;  // exit status of the child: the error code, 0 for a good read
  } faelle[] = {
      {voll, 0},
      {zuviel, DateiendeUeberschritten},
      {ordner_ / "null.dat", DateiendeUeberschritten},
      {ordner_ / "fifo.dat", DateiendeUeberschritten},
      {"/dev/null", DateiendeUeberschritten},
  };
  for (const auto& f : faelle) {
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      ::alarm(10);
      // AddressSanitizer reserves terabytes of address space at start, so a
      // limit on it cannot be set there; the alarm still ends an endless read.
#if !defined(__SANITIZE_ADDRESS__)
      const rlimit grenze{512 << 20, 512 << 20};
      ::setrlimit(RLIMIT_AS, &grenze);
#endif
      try {
        ::_exit(StammdatenLesen(f.pfad) == Satz("AOK") ? 0 : 99);
      } catch (const Laufzeitfehler& fehler) {
        ::_exit(fehler.Code());
      } catch (...) {
        ::_exit(98);
      }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status)) << f.pfad << ": signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), f.code) << f.pfad;
  }
}

TEST_F(StammDatei, AnUnreadableFileGivesError70) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may read any file";
  StammdatenSchreiben(datei_, Satz("AOK"));
  fs::permissions(datei_, fs::perms::owner_write);
  try {
    StammdatenLesen(datei_);
    FAIL();
  } catch (const Laufzeitfehler& f) {
    EXPECT_EQ(f.Code(), Schreibschutz);
  }
}

TEST_F(StammDatei, ARefusedRecordLeavesTheOldFile) {
  StammdatenSchreiben(datei_, Satz("AOK"));
  const std::string alt = Inhalt(datei_);
  EXPECT_THROW(StammdatenSchreiben(datei_, Satz("A\"OK")), Laufzeitfehler);
  EXPECT_EQ(Inhalt(datei_), alt);
  EXPECT_EQ(Dateien(), std::vector<std::string>{"Stamm.dat"});
}

// The disk fills up in the middle of the save (a file size limit makes the
// write fail): the old file must stay complete and no temporary file remain.
TEST_F(StammDatei, AFailedSaveLeavesTheOldFile) {
  StammdatenSchreiben(datei_, Satz("AOK"));
  const std::string alt = Inhalt(datei_);
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit grenze{20, 20};
    ::setrlimit(RLIMIT_FSIZE, &grenze);
    try {
      StammdatenSchreiben(datei_, Satz("DAK"));
    } catch (const Laufzeitfehler& f) {
      ::_exit(f.Code());
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), DateizugriffFehler);  // EFBIG has no code of its own
  EXPECT_EQ(Inhalt(datei_), alt);
  EXPECT_EQ(Dateien(), std::vector<std::string>{"Stamm.dat"});
}

TEST_F(StammDatei, TheNewFileKeepsThePermissionsOfTheOld) {
  StammdatenSchreiben(datei_, Satz("AOK"));
  fs::permissions(datei_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  StammdatenSchreiben(datei_, Satz("DAK"));
  EXPECT_EQ(fs::status(datei_).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(StammDatei, AWriteProtectedFileStays) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  StammdatenSchreiben(datei_, Satz("AOK"));
  const std::string alt = Inhalt(datei_);
  fs::permissions(datei_, fs::perms::owner_read);
  try {
    StammdatenSchreiben(datei_, Satz("DAK"));
    FAIL();
  } catch (const Laufzeitfehler& f) {
    EXPECT_EQ(f.Code(), Schreibschutz);
  }
  EXPECT_EQ(Inhalt(datei_), alt);
}

TEST_F(StammDatei, LoadAndSaveWorkInTheCurrentFolder) {
  const fs::path vorher = fs::current_path();
  fs::current_path(ordner_);
  StammDateiStand stand;
  stand.Speichern(Satz("BEK"));
  const Stammdaten geladen = stand.Laden();
  fs::current_path(vorher);
  EXPECT_EQ(geladen, Satz("BEK"));
  EXPECT_TRUE(fs::exists(datei_));
}

// Whether another program saved the file since this one read or wrote it:
// step by step, what the file holds then and what the program says.
TEST_F(StammDatei, AnotherSavedStateIsNoticed) {
  StammDateiStand stand(datei_);
  EXPECT_FALSE(stand.AnderweitigGeaendert()) << "nothing read yet";
  StammdatenSchreiben(datei_, Satz("AOK"));
  stand.Laden();
  EXPECT_FALSE(stand.AnderweitigGeaendert());
  StammdatenSchreiben(datei_, Satz("AOK"));  // the same bytes again
  EXPECT_FALSE(stand.AnderweitigGeaendert());
  StammdatenSchreiben(datei_, Satz("BEK"));  // another program's save
  EXPECT_TRUE(stand.AnderweitigGeaendert());
  stand.Speichern(Satz("DAK"));
  EXPECT_FALSE(stand.AnderweitigGeaendert());
  fs::remove(datei_);
  EXPECT_TRUE(stand.AnderweitigGeaendert());
  fs::create_directory(datei_);
  EXPECT_TRUE(stand.AnderweitigGeaendert());
}

// The shipped file is exactly what the writer makes of it.
TEST_F(StammDatei, TheShippedFileIsExactToTheByte) {
  const std::string ausgeliefert = Inhalt(fs::path(KALVORA_DIST) / "Stamm.dat");
  const Stammdaten s = StammdatenLesen(fs::path(KALVORA_DIST) / "Stamm.dat");
  EXPECT_EQ(StammdatenText(s), ausgeliefert);
  EXPECT_EQ(s.PVSatz, 0);
  EXPECT_EQ(s.Monitortyp, 2);
}

}  // namespace
}  // namespace kalvora
