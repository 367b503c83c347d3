// An output that cannot be written ends kalvora-rechner with status 2 and
// its message, whatever the rows gave: a script that tests for 1 ("a row
// failed") or 0 does not take a lost result for one. The real program, on
// a real /dev/full and a real pipe nobody reads.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RechnerLauf.h"
#include "support/TempOrdner.h"

namespace kalvora {
namespace {

struct Ende {
  int status;  // the exit status; -1 when a signal ended the program
  std::string meldungen;
};

// Runs the program with `eingabe` on standard input and standard output on
// `ausgabe` (a descriptor of this process); in the program SIGPIPE is
// ignored when `ohneSigpipe` (as a caller that ignores it passes it on).
Ende Starten(const std::vector<std::string>& argumente, const std::string& eingabe, int ausgabe,
             bool ohneSigpipe = false) {
  TempOrdner ordner;
  const std::string ein = (ordner.pfad() / "ein").string();
  const std::string fehler = (ordner.pfad() / "fehler").string();
  std::ofstream(ein, std::ios::binary) << eingabe;
  std::vector<std::string> argv{KALVORA_RECHNER_PROGRAMM};
  argv.insert(argv.end(), argumente.begin(), argumente.end());
  std::vector<char*> zeiger;
  for (std::string& a : argv) zeiger.push_back(a.data());
  zeiger.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int e = ::open(ein.c_str(), O_RDONLY);
    const int f = ::open(fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (e < 0 || f < 0 || ::dup2(e, 0) < 0 || ::dup2(ausgabe, 1) < 0 || ::dup2(f, 2) < 0)
      ::_exit(99);
    std::signal(SIGPIPE, ohneSigpipe ? SIG_IGN : SIG_DFL);
    ::execv(zeiger[0], zeiger.data());
    ::_exit(98);
  }
  int status = 0;
  EXPECT_EQ(::waitpid(pid, &status, 0), pid);
  std::ifstream in(fehler, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// The message, with the reason the system gave.
std::string NichtGeschrieben(const std::string& grund) {
  return "kalvora-rechner: die Ausgabe konnte nicht geschrieben werden: " + grund + "\n";
}

// Every command, the one with a failed row too (which alone gives 1), and
// the help: on /dev/full (a full disk) status 2 and the message, last.
TEST(RechnerSchreibfehler, AFullDiskIsStatus2WhatEverTheRowsGave) {
  const int voll = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(voll, 0) << "/dev/full";
  const struct {
    std::vector<std::string> argumente;
    std::string eingabe;
  } faelle[] = {
      {{"--stamm", kDistStamm, "lohn"}, "Steuerklasse,Bruttolohn\n1,3000\n"},
      {{"--stamm", kDistStamm, "lohn"}, "Steuerklasse,Bruttolohn\n1,3000\n9,3000\n"},
      {{"--stamm", kDistStamm, "netto"}, "Steuerklasse,Nettolohn\n1,2000\n"},
      {{"est"}, "ZvE,Tabelle\n50000,1\n"},
      {{"tabelle", "1", "3000", "3100"}, ""},
      {{"--stamm", kDistStamm, "kurve", "--Steuerklasse", "1", "--bis", "100"}, ""},
      {{"--help"}, ""},
  };
  for (const auto& f : faelle) {
    const Ende ende = Starten(f.argumente, f.eingabe, voll);
    EXPECT_EQ(ende.status, 2) << f.argumente.back() << " " << f.eingabe;
    EXPECT_TRUE(ende.meldungen.ends_with(NichtGeschrieben("Platte voll"))) << ende.meldungen;
  }
  ::close(voll);
}

// A pipe whose reader has gone, in a program that does not die of SIGPIPE
// (the caller ignores it): the same status 2 and message, also for a run
// with a failed row.
TEST(RechnerSchreibfehler, AClosedPipeIsStatus2) {
  int rohr[2];
  ASSERT_EQ(::pipe(rohr), 0);
  ::close(rohr[0]);
  const Ende ende = Starten({"--stamm", kDistStamm, "lohn"},
                            "Steuerklasse,Bruttolohn\n1,3000\n9,3000\n", rohr[1], true);
  ::close(rohr[1]);
  EXPECT_EQ(ende.status, 2);
  EXPECT_TRUE(ende.meldungen.ends_with(NichtGeschrieben("der Empfänger liest nicht mehr")))
      << ende.meldungen;
}

}  // namespace
}  // namespace kalvora
