#include "printer/Drucker.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "common/Laufzeitfehler.h"
#include "printer/DruckerBefehl.h"
#include "printer/DruckerGeraet.h"
#include "printer/TestDrucker.h"

namespace kalvora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace std::string_literals;

// The error code a call throws, or 0.
template <class F>
int Code(F&& f) {
  try {
    f();
  } catch (const Laufzeitfehler& e) {
    return e.Code();
  }
  return 0;
}

std::string Inhalt(const fs::path& datei) {
  std::ifstream in(datei, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class DruckerZiel : public ::testing::Test {
 protected:
  void SetUp() override {
    char muster[] = "/tmp/kalvora-drucker-XXXXXX";
    ASSERT_NE(::mkdtemp(muster), nullptr);
    ordner_ = muster;
  }
  void TearDown() override { fs::remove_all(ordner_); }
  fs::path ordner_;
};

TEST(Umbrechen, InsertsLineEndsAfterEveryFullWidth) {
  struct Fall {
    std::string zeile;
    int breite;
    std::string bytes;
  };
  const Fall faelle[] = {
      {"", 80, "\r\n"},
      {"abc", 80, "abc\r\n"},
      {"abcd", 4, "abcd\r\n"},  // exactly the width: no empty line after it
      {"abcdefgh", 4, "abcd\r\nefgh\r\n"},
      {"abcdefghij", 4, "abcd\r\nefgh\r\nij\r\n"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Umbrechen(f.zeile, f.breite), f.bytes) << f.zeile << " / " << f.breite;
  }
}

TEST(Drucker, SendsBytesUnchangedAndResetsWidthAtTheEndOfEachPrintOut) {
  TestDrucker d;
  const std::string cp437 = "\x1b@\x84\x94\x81\xe1\xc9\xcd\xff\x00z"s;
  d.Zeile(cp437);
  d.Breite(140);
  d.Zeile(std::string(150, 'x'));
  d.Beenden();
  d.Zeile(std::string(100, 'y'));
  EXPECT_EQ(d.Bytes(), cp437 + "\r\n" + std::string(140, 'x') + "\r\n" + std::string(10, 'x') +
                           "\r\n" + std::string(80, 'y') + "\r\n" + std::string(20, 'y') + "\r\n");
  EXPECT_EQ(Code([&] { d.Breite(0); }), UngueltigesArgument);
}

TEST(Drucker, AbandonedPrintOutIsDroppedAndStartsAgainAtStandardWidth) {
  TestDrucker d;
  {
    Druckauftrag auftrag(d);
    d.Breite(140);
    d.Zeile("Kopf");
  }
  EXPECT_EQ(d.Abgebrochen(), 1);
  EXPECT_EQ(d.Breite(), Drucker::StandardBreite);
  {
    Druckauftrag auftrag(d);
    d.Zeile("Kopf");
    d.Beenden();
  }
  EXPECT_EQ(d.Beendet(), 1);
  EXPECT_EQ(d.Abgebrochen(), 1);
}

// The way the error handler uses the printer: the failed line is sent again as
// a whole, and nothing of it went out the first time.
TEST(TestDrucker, InjectedErrorFailsTheChosenLineOnceOrEveryTime) {
  for (int code : {GeraetZeitueberschreitung, KeinPapier, GeraeteFehler}) {
    TestDrucker d;
    d.FehlerBeiZeile(2, code);
    d.Zeile("eins");
    EXPECT_EQ(Code([&] { d.Zeile("zwei"); }), code);
    d.Zeile("zwei");
    d.Zeile("drei");
    EXPECT_EQ(d.Zeilen(), (std::vector<std::string>{"eins", "zwei", "drei"}));
    EXPECT_EQ(d.Versuche(), 4);
  }
  TestDrucker d;
  d.FehlerBeiZeile(1, KeinPapier, true);
  EXPECT_EQ(Code([&] { d.Zeile("eins"); }), KeinPapier);
  EXPECT_EQ(Code([&] { d.Zeile("eins"); }), KeinPapier);
  d.KeinFehler();
  d.Zeile("eins");
  EXPECT_EQ(d.Bytes(), "eins\r\n");
}

TEST_F(DruckerZiel, DefaultAppendsToLpt1PrnInTheCurrentFolder) {
  const fs::path vorher = fs::current_path();
  fs::current_path(ordner_);
  std::ofstream(ordner_ / "LPT1.PRN", std::ios::binary) << "alt\r\n";
  {
    auto d = DruckerFuerZiel("");
    d->Zeile("Druck 1");
    d->Beenden();
    d->Zeile("Druck 2");
    d->Beenden();
  }
  fs::current_path(vorher);
  EXPECT_EQ(Inhalt(ordner_ / "LPT1.PRN"), "alt\r\nDruck 1\r\nDruck 2\r\n");
}

TEST_F(DruckerZiel, AFileTakesItsLinesInBlocks) {
  const fs::path datei = ordner_ / "LPT1.PRN";
  GeraeteDrucker d(datei.string(), Anlegen::Ja, 200ms, 16);
  d.Zeile("eins");
  d.Zeile("zwei");
  EXPECT_EQ(Inhalt(datei), "");
  d.Zeile("drei");  // would make the block too large: the first two go out
  EXPECT_EQ(Inhalt(datei), "eins\r\nzwei\r\n");
  d.Abschicken();
  EXPECT_EQ(Inhalt(datei), "eins\r\nzwei\r\ndrei\r\n");
  d.Zeile("vier");
  d.Beenden();
  EXPECT_EQ(Inhalt(datei), "eins\r\nzwei\r\ndrei\r\nvier\r\n");
}

// The printer on a file that may grow by 20 bytes only, in blocks of 16: the
// first block ("0123456789\r\n") goes out whole, the second in part (8 of the
// 12 bytes of "abcdefghij\r\n") and fails. `danach` runs once the limit is
// lifted. Returns the error code of the failure, -1 when the child failed.
template <class Danach>
int NachVollerPlatte(const fs::path& datei, Danach&& danach) {
  const pid_t kind = ::fork();
  if (kind == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit grenze{20, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &grenze);
    GeraeteDrucker d(datei.string(), Anlegen::Ja, 200ms, 16);
    d.Zeile("0123456789");
    d.Zeile("abcdefghij");
    const int code = Code([&] { d.Zeile("ABCDEFGHIJ"); });
    grenze.rlim_cur = RLIM_INFINITY;
    ::setrlimit(RLIMIT_FSIZE, &grenze);
    danach(d);
    ::_exit(code);
  }
  int status = 0;
  if (kind < 0 || ::waitpid(kind, &status, 0) != kind || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Once the limit is lifted, the repeat of the failed line writes the rest, and
// no byte comes twice.
TEST_F(DruckerZiel, ARepeatAfterAFailedBlockWritesNothingTwice) {
  const fs::path datei = ordner_ / "LPT1.PRN";
  EXPECT_EQ(NachVollerPlatte(datei,
                             [](GeraeteDrucker& d) {
                               d.Zeile("ABCDEFGHIJ");
                               d.Beenden();
                             }),
            GeraeteFehler);
  EXPECT_EQ(Inhalt(datei), "0123456789\r\nabcdefghij\r\nABCDEFGHIJ\r\n");
}

// Abandoning cuts the 8 bytes of the cut line off again, so the next
// print-out starts on a line of its own.
TEST_F(DruckerZiel, AbandonedPrintOutLeavesAFileEndingAtALineEnd) {
  const fs::path datei = ordner_ / "LPT1.PRN";
  EXPECT_EQ(NachVollerPlatte(datei,
                             [](GeraeteDrucker& d) {
                               d.Abbrechen();
                               d.Zeile("neu");
                               d.Beenden();
                             }),
            GeraeteFehler);
  EXPECT_EQ(Inhalt(datei), "0123456789\r\nneu\r\n");
}

TEST_F(DruckerZiel, DeviceThatIsNotThereOrDoesNotAnswerTimesOut) {
  auto fehlt = DruckerFuerZiel((ordner_ / "lp0").string());
  EXPECT_EQ(Code([&] { fehlt->Zeile("x"); }), GeraetZeitueberschreitung);
  EXPECT_FALSE(fs::exists(ordner_ / "lp0"));

  // A FIFO stands in for a printer: nobody reading is a printer switched off.
  const fs::path fifo = ordner_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  GeraeteDrucker d(fifo.string(), Anlegen::Nein, 200ms);
  EXPECT_EQ(Code([&] { d.Zeile("x"); }), GeraetZeitueberschreitung);

  // A reader that never reads: the printer stops taking bytes.
  const int leser = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(leser, 0);
  const std::string gross(1 << 20, 'x');
  EXPECT_EQ(Code([&] { d.Zeile(gross); }), GeraetZeitueberschreitung);

  // The reader goes away: a device error, not a signal that ends the program.
  ::close(leser);
  EXPECT_EQ(Code([&] { d.Zeile("x"); }), GeraeteFehler);
}

TEST(Druckerstatus, PaperOutNotSelectedAndErrorLineGiveTheirCodes) {
  constexpr int Bereit = 0x10 | 0x08;  // selected, error line inactive (high)
  struct Fall {
    int status;
    int code;
  };
  const Fall faelle[] = {
      {Bereit, 0},
      {Bereit | 0x80 | 0x40, 0},    // busy and acknowledge do not matter
      {Bereit | 0x20, KeinPapier},  // paper out
      {0x08 | 0x20, KeinPapier},    // paper out wins over off-line
      {0x08, GeraeteFehler},        // not selected
      {0x10, GeraeteFehler},        // error line active
  };
  for (const auto& f : faelle) EXPECT_EQ(FehlerAusDruckerstatus(f.status), f.code) << f.status;
}

TEST_F(DruckerZiel, CommandGetsThePrintOutOnItsInput) {
  const fs::path datei = ordner_ / "druck";
  auto d = DruckerFuerZiel("|tee  -a\t" + datei.string());
  d->Breite(3);
  d->Zeile("\x84\x94\x81\xff\x0c");
  d->Beenden();
  EXPECT_EQ(Inhalt(datei), "\x84\x94\x81\r\n\xff\x0c\r\n");
  d->Zeile("zwei");
  d->Beenden();
  EXPECT_EQ(Inhalt(datei), "\x84\x94\x81\r\n\xff\x0c\r\nzwei\r\n");
}

TEST_F(DruckerZiel, CommandThatFailsIsADeviceError) {
  auto fehlt = DruckerFuerZiel("|" + (ordner_ / "gibt-es-nicht").string());
  EXPECT_EQ(Code([&] { fehlt->Zeile("x"); }), GeraeteFehler);
  EXPECT_EQ(Code([&] { DruckerFuerZiel("|  ")->Zeile("x"); }), GeraeteFehler);

  // Reads everything, then reports failure: known only at the end.
  const fs::path skript = ordner_ / "scheitert";
  std::ofstream(skript) << "#!/bin/sh\ncat > /dev/null\nexit 3\n";
  fs::permissions(skript, fs::perms::owner_all);
  auto scheitert = DruckerFuerZiel("|" + skript.string());
  scheitert->Zeile("x");
  EXPECT_EQ(Code([&] { scheitert->Beenden(); }), GeraeteFehler);

  // Stops reading while lines still come: a broken pipe, the test lives on.
  auto endet = DruckerFuerZiel("|true");
  const std::string gross(1 << 20, 'x');
  EXPECT_EQ(Code([&] { endet->Zeile(gross); }), GeraeteFehler);
}

TEST(BefehlsDrucker, CommandThatDoesNotEndTimesOutAndIsStopped) {
  BefehlsDrucker d("sleep 30", 200ms);
  d.Zeile("x");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Code([&] { d.Beenden(); }), GeraetZeitueberschreitung);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

// A printer command that gave up the first time: the repeated line starts it anew.
TEST_F(DruckerZiel, RepeatAfterABrokenCommandStartsItAgain) {
  const fs::path skript = ordner_ / "drucke";
  std::ofstream(skript) << "#!/bin/sh\n"
                           "if [ -e \"$1.lief\" ]; then exec cat >> \"$1\"; fi\n"
                           ": > \"$1.lief\"\n";
  fs::permissions(skript, fs::perms::owner_all);
  const fs::path ausgabe = ordner_ / "ausgabe";
  auto d = DruckerFuerZiel("|" + skript.string() + " " + ausgabe.string());
  const std::string gross(1 << 20, 'x');
  EXPECT_EQ(Code([&] { d->Zeile(gross); }), GeraeteFehler);
  d->Zeile("zwei");
  d->Beenden();
  EXPECT_EQ(Inhalt(ausgabe), "zwei\r\n");
}

// A command that ends (with status 0) without reading: what it left in its
// input is a print-out lost, reported as a fault.
TEST(BefehlsDrucker, CommandThatEndsWithoutTakingEverythingIsADeviceError) {
  BefehlsDrucker d("sleep 0.3", 10s);
  d.Zeile("x");
  EXPECT_EQ(Code([&] { d.Beenden(); }), GeraeteFehler);
}

// An abandoned print-out is not waited for: the command finishes alone.
TEST(BefehlsDrucker, AbandonedPrintOutDoesNotWaitForTheCommand) {
  BefehlsDrucker d("sleep 3", 10s);
  d.Zeile("x");
  const auto start = std::chrono::steady_clock::now();
  d.Beenden(Abwarten::Nein);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

// Stands in for the screen: counts its calls and gives the wait up at once.
class Aufgeben final : public Druckeraufsicht {
 public:
  int Fd() const noexcept override { return -1; }
  bool Zwischendurch(std::chrono::milliseconds) override {
    ++gefragt;
    throw std::runtime_error("aufgegeben");
  }
  void Vorbei() noexcept override { vorbei = true; }
  int gefragt = 0;
  bool vorbei = false;
};

// While a command takes nothing, the watch is asked (long before the
// time-out) and may give up; the rest of the cut line is dropped and the next
// line starts on a line of its own.
TEST_F(DruckerZiel, WatchIsAskedWhileTheCommandTakesNothingAndMayGiveUp) {
  const fs::path skript = ordner_ / "spaet";
  std::ofstream(skript) << "#!/bin/sh\nsleep 1\nexec cat > \"$1\"\n";
  fs::permissions(skript, fs::perms::owner_all);
  const fs::path ausgabe = ordner_ / "ausgabe";
  BefehlsDrucker d(skript.string() + " " + ausgabe.string(), 30s);
  Aufgeben aufsicht;
  d.Aufsicht(&aufsicht);
  const std::string gross(1 << 20, 'x');  // more than the pipe holds
  d.Breite(1 << 21);                      // as one line
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(d.Zeile(gross), std::runtime_error);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  EXPECT_EQ(aufsicht.gefragt, 1);
  EXPECT_TRUE(aufsicht.vorbei);
  d.Aufsicht(nullptr);
  d.Zeile("ende");
  d.Beenden();
  const std::string inhalt = Inhalt(ausgabe);
  ASSERT_GT(inhalt.size(), 8u);
  ASSERT_LT(inhalt.size(), gross.size());
  EXPECT_EQ(inhalt.find_first_not_of('x'), inhalt.size() - 8);
  EXPECT_EQ(inhalt.substr(inhalt.size() - 8), "\r\nende\r\n");
}

// A print-out abandoned while a slow printer (a command that reads nothing
// for two seconds) has its input full, as when A is answered at the table
// printing: at once, the lines it has not read are dropped and the end string
// (the laser printer's form feed) still reaches it, on a line of its own.
// Before, the command has read nothing, or ten bytes: then the rest of that
// line is completed first.
TEST_F(DruckerZiel, AbandonedPrintOutDropsTheUnreadLinesAndKeepsItsEnd) {
  struct Fall {
    const char* liest;   // what the command reads before it sleeps
    std::size_t vorher;  // bytes in the output before the abandon
    std::string bytes;   // the output in the end
  };
  const Fall faelle[] = {
      {"", 0, "\x0c\r\n"},
      {"dd bs=1 count=10 of=\"$1\" 2>/dev/null\n", 10, "Zeile 0001\r\n\x0c\r\n"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.liest);
    const fs::path skript = ordner_ / "langsam";
    const fs::path ausgabe = ordner_ / "ausgabe";
    fs::remove(ausgabe);
    std::ofstream(skript) << "#!/bin/sh\n" << fall.liest << "sleep 2\nexec cat >> \"$1\"\n";
    fs::permissions(skript, fs::perms::owner_all);
    BefehlsDrucker d(skript.string() + " " + ausgabe.string(), 30s);
    Aufgeben abbruch;  // the user's A while the printer waits
    d.Aufsicht(&abbruch);
    char zeile[] = "Zeile 0000";
    int i = 1;
    try {
      for (; i <= 9999; ++i) {  // 12 bytes each: the pipe is full long before the last
        std::snprintf(zeile, sizeof zeile, "Zeile %04d", i);
        d.Zeile(zeile);
        if (i == 1) {
          for (int n = 0;
               n < 200 && (fs::exists(ausgabe) ? fs::file_size(ausgabe) : 0) < fall.vorher; ++n)
            std::this_thread::sleep_for(10ms);
        }
      }
    } catch (const std::runtime_error&) {
    }
    d.Aufsicht(nullptr);
    ASSERT_LT(i, 9999) << "the printer never waited";
    const auto start = std::chrono::steady_clock::now();
    d.Fallenlassen();
    d.Zeile("\x0c");
    d.Beenden(Abwarten::Nein);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    for (int n = 0; n < 500 && Inhalt(ausgabe).size() < fall.bytes.size(); ++n)
      std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(100ms);  // nothing more comes
    const std::string inhalt = Inhalt(ausgabe);
    EXPECT_EQ(inhalt.size(), fall.bytes.size());
    EXPECT_EQ(inhalt.substr(0, 40), fall.bytes);
  }
}

}  // namespace
}  // namespace kalvora
