#include "common/DateiErsetzen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/Laufzeitfehler.h"

// The file calls of the replacement, watched: the test program is linked with
// --wrap for fsync, close and rename (see CMakeLists.txt), so that the calls
// the library makes come here first. Outside a recording they go straight on.
namespace {

struct Aufzeichnung {
  std::string ziel;  // the path being replaced
  int datei = -1;    // the descriptor the data went to
  int ordner = -1;   // the descriptor of the folder flushed
  std::vector<std::string> aufrufe;
};
Aufzeichnung* aufzeichnung = nullptr;

bool IstOrdner(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

extern "C" {
int __real_fsync(int fd);
int __real_close(int fd);
int __real_rename(const char* alt, const char* neu);

int __wrap_fsync(int fd) {
  if (aufzeichnung != nullptr) {
    if (IstOrdner(fd)) {
      aufzeichnung->ordner = fd;
      aufzeichnung->aufrufe.push_back("fsync folder");
    } else if (fd == aufzeichnung->datei) {
      aufzeichnung->aufrufe.push_back("fsync file");
    }
  }
  return __real_fsync(fd);
}
// A descriptor number is used again once closed: each is forgotten at its close.
int __wrap_close(int fd) {
  if (aufzeichnung != nullptr) {
    if (fd == aufzeichnung->datei) {
      aufzeichnung->datei = -1;
      aufzeichnung->aufrufe.push_back("close file");
    } else if (fd == aufzeichnung->ordner) {
      aufzeichnung->ordner = -1;
      aufzeichnung->aufrufe.push_back("close folder");
    }
  }
  return __real_close(fd);
}
int __wrap_rename(const char* alt, const char* neu) {
  if (aufzeichnung != nullptr && aufzeichnung->ziel == neu) {
    aufzeichnung->aufrufe.push_back("rename");
  }
  return __real_rename(alt, neu);
}
}

namespace kalvora {
namespace {

namespace fs = std::filesystem;

class DateiErsetzenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = fs::temp_directory_path() / "ersetzenXXXXXX";
    ASSERT_NE(::mkdtemp(muster.data()), nullptr);
    ordner_ = muster;
    datei_ = ordner_ / "Direkt.dat";
  }
  void TearDown() override { fs::remove_all(ordner_); }

  std::vector<std::string> Dateien() const {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner_)) namen.push_back(e.path().filename());
    return namen;
  }

  fs::path ordner_;
  std::string datei_;
};

// The disk fills up after half of the new content: the old file stays whole,
// no temporary file is left, and the failure carries the code of a full disk.
TEST_F(DateiErsetzenTest, FullDiskInTheMiddleLeavesTheOldFileWhole) {
  DateiErsetzen(datei_, "alt\r\n");
  int aufrufe = 0;
  const Schreibaufruf voll = [&aufrufe](int fd, const void* daten, std::size_t n) -> ssize_t {
    if (++aufrufe == 1) return ::write(fd, daten, n / 2);
    errno = ENOSPC;
    return -1;
  };
  try {
    DateiErsetzen(datei_, "ganz neuer Inhalt\r\n", voll);
    FAIL() << "no error";
  } catch (const Laufzeitfehler& f) {
    EXPECT_EQ(f.Code(), PlatteVoll);
  }
  EXPECT_EQ(aufrufe, 2);
  EXPECT_EQ(DateiLesen(datei_), "alt\r\n");
  EXPECT_EQ(Dateien(), std::vector<std::string>{"Direkt.dat"});

  // a short write is continued with the rest
  int teile = 0;
  const Schreibaufruf stueckweise = [&teile](int fd, const void* daten, std::size_t n) {
    ++teile;
    return ::write(fd, daten, n > 3 ? 3 : n);
  };
  DateiErsetzen(datei_, "ganz neuer Inhalt\r\n", stueckweise);
  EXPECT_EQ(DateiLesen(datei_), "ganz neuer Inhalt\r\n");
  EXPECT_EQ(teile, 7);
}

// Stamm.dat and Direkt.dat may be links to a shared file: the save goes to
// the file the link names (through a relative link and a chain of two), the
// link stays, and nothing is left in either folder.
TEST_F(DateiErsetzenTest, ALinkStaysAndTheFileItNamesIsReplaced) {
  fs::create_directory(ordner_ / "geteilt");
  const fs::path echt = ordner_ / "geteilt" / "echt.dat";
  DateiErsetzen(echt, "alt\r\n");
  fs::create_symlink("echt.dat", ordner_ / "geteilt" / "zwischen.dat");
  fs::create_symlink("geteilt/zwischen.dat", datei_);
  DateiErsetzen(datei_, "neu\r\n");
  EXPECT_TRUE(fs::is_symlink(datei_));
  EXPECT_EQ(fs::read_symlink(datei_), "geteilt/zwischen.dat");
  EXPECT_EQ(DateiLesen(echt), "neu\r\n");
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"Direkt.dat", "geteilt"}));
  std::vector<std::string> geteilt;
  for (const auto& e : fs::directory_iterator(ordner_ / "geteilt"))
    geteilt.push_back(e.path().filename());
  std::sort(geteilt.begin(), geteilt.end());
  EXPECT_EQ(geteilt, (std::vector<std::string>{"echt.dat", "zwischen.dat"}));

  // a link to a file that is not there yet creates that file
  fs::create_symlink("geteilt/spaeter.dat", ordner_ / "Stamm.dat");
  DateiErsetzen(ordner_ / "Stamm.dat", "erst\r\n");
  EXPECT_TRUE(fs::is_symlink(ordner_ / "Stamm.dat"));
  EXPECT_EQ(DateiLesen(ordner_ / "geteilt" / "spaeter.dat"), "erst\r\n");
}

// What is no regular file is never replaced, named directly or at the end of
// a link: a device node (here one for the null device, as root may make one;
// a save over a link to /dev/null would otherwise replace the system's
// node), a FIFO and a folder. Each save fails with code 75 naming the node,
// the node keeps its kind, and no temporary file is left.
TEST_F(DateiErsetzenTest, AFolderADeviceOrAFifoIsNeverReplaced) {
  struct Fall {
    const char* name;
    mode_t art;
  };
  const Fall faelle[] = {{"geraet", S_IFCHR}, {"rohr", S_IFIFO}, {"ordner", S_IFDIR}};
  std::string ohneGeraet;  // why no device node could be made
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const std::string knoten = ordner_ / fall.name;
    if (fall.art == S_IFCHR) {
      if (::mknod(knoten.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
        ohneGeraet = std::string("mknod: ") + std::strerror(errno) +
                     " (a device node needs CAP_MKNOD in the first user namespace)";
        continue;
      }
    } else if (fall.art == S_IFIFO) {
      ASSERT_EQ(::mkfifo(knoten.c_str(), 0666), 0);
    } else {
      fs::create_directory(knoten);
    }
    const std::string verweis = knoten + ".pdf";
    fs::create_symlink(fall.name, verweis);
    for (const std::string& ziel : {knoten, verweis}) {
      try {
        DateiErsetzen(ziel, "neu\r\n");
        ADD_FAILURE() << ziel << " was replaced";
      } catch (const Laufzeitfehler& f) {
        EXPECT_EQ(f.Code(), DateizugriffFehler);
        EXPECT_EQ(std::string(f.what()),
                  knoten + (fall.art == S_IFDIR ? ": ein Ordner, keine Datei"
                                                : ": keine gewöhnliche Datei"));
      }
      struct stat info {};
      ASSERT_EQ(::lstat(knoten.c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & S_IFMT, fall.art);
    }
    EXPECT_TRUE(fs::is_symlink(verweis));
  }
  std::vector<std::string> da = Dateien();
  std::sort(da.begin(), da.end());
  std::vector<std::string> erwartet = {"ordner", "ordner.pdf", "rohr", "rohr.pdf"};
  if (ohneGeraet.empty()) erwartet.insert(erwartet.begin(), {"geraet", "geraet.pdf"});
  EXPECT_EQ(da, erwartet);
  if (!ohneGeraet.empty())
    GTEST_SKIP() << "FIFO and folder checked; no device node: " << ohneGeraet;
}

// A file of another user and group (0664), saved by root, stays theirs.
TEST_F(DateiErsetzenTest, OwnerGroupAndModeOfTheOldFileStay) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  DateiErsetzen(datei_, "alt\r\n");
  ASSERT_EQ(::chown(datei_.c_str(), 4711, 4712), 0);
  ASSERT_EQ(::chmod(datei_.c_str(), 0664), 0);
  DateiErsetzen(datei_, "neu\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(datei_.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 4711u);
  EXPECT_EQ(info.st_gid, 4712u);
  EXPECT_EQ(info.st_mode & 07777, 0664u);
}

// Temporary files of saves whose process ended go before the next save;
// one of a running process, and files of other names, stay.
TEST_F(DateiErsetzenTest, LeftoverTemporaryFilesOfEndedProcessesGo) {
  const pid_t beendet = ::fork();
  ASSERT_GE(beendet, 0);
  if (beendet == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(beendet, nullptr, 0), beendet);
  const std::string tot = "Direkt.dat.speichern." + std::to_string(beendet);
  const std::string lebt = "Direkt.dat.speichern." + std::to_string(::getppid());
  const std::vector<std::string> bleiben = {
      lebt, "Direkt.dat.speichern.x1", "Direkt.dat.speichern.0" + std::to_string(beendet),
      "Stamm.dat.speichern." + std::to_string(beendet), "Direkt.dat.tmp123456"};
  for (const auto& name : bleiben) std::ofstream(ordner_ / name) << "halb";
  std::ofstream(ordner_ / tot) << "halb";
  DateiErsetzen(datei_, "neu\r\n");
  std::vector<std::string> erwartet = bleiben;
  erwartet.push_back("Direkt.dat");
  std::sort(erwartet.begin(), erwartet.end());
  std::vector<std::string> da = Dateien();
  std::sort(da.begin(), da.end());
  EXPECT_EQ(da, erwartet);
}

// The data reaches the disk before the name points to it, and the new name
// itself is flushed afterwards: data written, fsync of the file, close,
// rename over the old file, fsync of the folder.
TEST_F(DateiErsetzenTest, DataOnTheDiskBeforeTheRenameAndTheFolderAfterIt) {
  DateiErsetzen(datei_, "alt\r\n");
  Aufzeichnung a;
  a.ziel = datei_;
  const Schreibaufruf schreiben = [&a](int fd, const void* daten, std::size_t n) {
    a.datei = fd;
    a.aufrufe.push_back("write");
    return ::write(fd, daten, n > 4 ? 4 : n);
  };
  aufzeichnung = &a;
  DateiErsetzen(datei_, "neuer Inhalt\r\n", schreiben);
  aufzeichnung = nullptr;
  EXPECT_EQ(a.aufrufe,
            (std::vector<std::string>{"write", "write", "write", "write", "fsync file",
                                      "close file", "rename", "fsync folder", "close folder"}));
  EXPECT_EQ(DateiLesen(datei_), "neuer Inhalt\r\n");
}

}  // namespace
}  // namespace kalvora
