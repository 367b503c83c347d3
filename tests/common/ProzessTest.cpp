#include "common/Prozess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempOrdner.h"

namespace kalvora {
namespace {

std::string Inhalt(const std::filesystem::path& datei) {
  std::ifstream in(datei, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs `sh -c skript` with the test's standard output and error sent to
// `ausgabe` for the time of the run; returns the wait status.
int Laufen(const std::string& skript, ProzessStart start, const std::filesystem::path& ausgabe) {
  const int datei = ::open(ausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const int altOut = ::dup(STDOUT_FILENO);
  const int altErr = ::dup(STDERR_FILENO);
  ::dup2(datei, STDOUT_FILENO);
  ::dup2(datei, STDERR_FILENO);
  pid_t pid = -1;
  const int err = ProgrammStarten({"sh", "-c", skript}, start, pid);
  const int status = err == 0 ? ProgrammStatus(pid) : -1;
  ::dup2(altOut, STDOUT_FILENO);
  ::dup2(altErr, STDERR_FILENO);
  ::close(altOut);
  ::close(altErr);
  ::close(datei);
  return status;
}

TEST(Prozess, SplitsWordsAtBlanksAndTabsOnly) {
  EXPECT_EQ(WoerterTrennen("  lp\t-o  raw \"a b\" "),
            (std::vector<std::string>{"lp", "-o", "raw", "\"a", "b\""}));
  EXPECT_TRUE(WoerterTrennen(" \t ").empty());
}

// The printer command is silent and starts with no blocked signals; lp of
// kalvora-druck shares the output and inherits the mask. Both get SIGPIPE's
// default action back although this process ignores it.
TEST(Prozess, OutputAndSignalMaskAsTheCallerChooses) {
  TempOrdner ordner;
  const auto ausgabe = ordner.pfad() / "ausgabe";
  // SigBlk of /proc is a hexadecimal mask, bit n-1 for signal n: SIGUSR1 (10)
  // blocked is 0x200. A shell that SIGPIPE kills reports 128 + 13 = 141.
  const std::string skript =
      "echo aus; echo fehler >&2; grep '^SigBlk' /proc/$$/status | tr -d '\\t';"
      "sh -c 'kill -PIPE $$'; echo pipe $?";
  sigset_t usr1;
  sigemptyset(&usr1);
  sigaddset(&usr1, SIGUSR1);
  sigset_t alt;
  ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &usr1, &alt), 0);
  const auto altPipe = std::signal(SIGPIPE, SIG_IGN);

  EXPECT_EQ(Laufen(skript, {.stumm = true}, ausgabe), 0);
  EXPECT_EQ(Inhalt(ausgabe), "");
  const auto masken = ordner.pfad() / "masken";
  EXPECT_EQ(Laufen("{ " + skript + "; } > " + masken.string(), {.stumm = true}, ausgabe), 0);
  EXPECT_EQ(Inhalt(masken), "aus\nSigBlk:0000000000000000\npipe 141\n");

  EXPECT_EQ(
      Laufen(skript, {.stumm = false, .standardSignale = {SIGPIPE}, .signaleFrei = false}, ausgabe),
      0);
  EXPECT_EQ(Inhalt(ausgabe), "aus\nfehler\nSigBlk:0000000000000200\npipe 141\n");

  std::signal(SIGPIPE, altPipe);
  pthread_sigmask(SIG_SETMASK, &alt, nullptr);
}

TEST(Prozess, ProgramThatCannotStartGivesItsErrno) {
  pid_t pid = -1;
  EXPECT_EQ(ProgrammStarten({"/gibt/es/nicht"}, {.pfadSuchen = false}, pid), ENOENT);
  EXPECT_EQ(ProgrammStarten({}, {}, pid), ENOENT);
}

}  // namespace
}  // namespace kalvora
