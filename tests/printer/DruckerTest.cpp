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
#include "printer/DruckerZiel.h"
#include "printer/TestDrucker.h"

namespace kalvora {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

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

}  // namespace
}  // namespace kalvora
