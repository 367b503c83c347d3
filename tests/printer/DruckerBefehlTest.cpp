// The printer on a command: what it is given, when it fails or hangs, and
// what an abandoned print-out sends it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "printer/Drucker.h"
#include "printer/DruckerBefehl.h"
#include "printer/DruckerZiel.h"

namespace kalvora {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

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
