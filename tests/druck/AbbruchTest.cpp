// kalvora-druck stopped half way: by a signal, by the page limit, by an lp
// that hangs. The old PDF stays, lp does not outlive the program, and the
// message says why.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "druck/Programm.h"
#include "druck/Ziel.h"
#include "support/TempOrdner.h"

namespace kalvora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class Abbruch : public ::testing::Test {
 protected:
  std::string Pfad(const std::string& name) const { return (ordner_ / name).string(); }
  void Schreiben(const std::string& name, std::string_view inhalt) const {
    std::ofstream(Pfad(name), std::ios::binary) << inhalt;
  }
  std::string Lesen(const std::string& name) const {
    std::ifstream datei(Pfad(name), std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
  }
  std::vector<std::string> Dateien() const {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner_)) namen.push_back(e.path().filename());
    std::sort(namen.begin(), namen.end());
    return namen;
  }

  // A program named lp in bin/: it notes its process id in lp.pid, then
  // runs `rest` (a shell command line).
  std::string HaengendesLp(const std::string& rest) const {
    fs::create_directories(ordner_ / "bin");
    Schreiben("bin/lp", "#!/bin/sh\necho $$ > '" + Pfad("lp.pid") + "'\n" + rest + "\n");
    fs::permissions(ordner_ / "bin/lp", fs::perms::owner_all);
    return (ordner_ / "bin").string() + ":/usr/bin:/bin";
  }

  // The process id lp noted, once it is there (0 after five seconds).
  pid_t LpPid() const {
    for (int i = 0; i < 500; ++i) {
      const std::string text = Lesen("lp.pid");
      if (!text.empty() && text.back() == '\n') return std::atoi(text.c_str());
      std::this_thread::sleep_for(10ms);
    }
    return 0;
  }

  // Starts kalvora-druck in the test folder with the arguments; its standard
  // input is the returned pipe's write end, its messages go to stderr.
  pid_t Starten(const std::vector<std::string>& argumente, int& eingabe,
                const std::string& pfad = "/usr/bin:/bin") const {
    int rohr[2];
    if (::pipe(rohr) != 0) return -1;
    const std::string fehler = Pfad("stderr");
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::dup2(rohr[0], STDIN_FILENO);
      ::close(rohr[0]);
      ::close(rohr[1]);
      const int fd = ::open(fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
      ::dup2(fd, STDERR_FILENO);
      if (::chdir(ordner_.c_str()) != 0) ::_exit(126);
      ::setenv("PATH", pfad.c_str(), 1);
      std::vector<char*> argv{const_cast<char*>(KALVORA_DRUCK_PROGRAMM)};
      for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(KALVORA_DRUCK_PROGRAMM, argv.data());
      ::_exit(127);
    }
    ::close(rohr[0]);
    eingabe = rohr[1];
    return pid;
  }

  TempOrdner testordner_;
  const fs::path& ordner_ = testordner_.pfad();
};

// Ctrl-C while the PDF is being written: the program ends by the signal, the
// old PDF stays as it was and no temporary file is left beside it.
TEST_F(Abbruch, CtrlCDuringOutputKeepsTheOldPdf) {
  Schreiben("aus.pdf", "altes PDF");
  int eingabe = -1;
  const pid_t pid = Starten({"-o", "aus.pdf"}, eingabe);
  ASSERT_GT(pid, 0);
  // Pages enough that the new PDF has begun, then the stream stays open.
  const std::string seiten = [] {
    std::string s;
    for (int i = 0; i < 200; ++i) s += "Seite " + std::to_string(i) + "\r\n\f";
    return s;
  }();
  ASSERT_EQ(::write(eingabe, seiten.data(), seiten.size()), static_cast<ssize_t>(seiten.size()));
  bool begonnen = false;
  for (int i = 0; i < 500 && !begonnen; ++i) {
    begonnen = Dateien().size() > 2;  // aus.pdf, stderr and the temporary file
    if (!begonnen) std::this_thread::sleep_for(10ms);
  }
  EXPECT_TRUE(begonnen) << "no temporary file appeared";
  ::kill(pid, SIGINT);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ::close(eingabe);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGINT);
  EXPECT_EQ(Lesen("aus.pdf"), "altes PDF");
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"aus.pdf", "stderr"}));
  EXPECT_EQ(Lesen("stderr"), "");
}

// SIGTERM while lp hangs (it takes the PDF and never ends): the program ends
// by the signal at once and lp with it.
TEST_F(Abbruch, SigtermEndsAHungLp) {
  int eingabe = -1;
  const pid_t pid = Starten({"--lp"}, eingabe, HaengendesLp("cat > /dev/null\nexec sleep 100"));
  ASSERT_GT(pid, 0);
  ASSERT_EQ(::write(eingabe, "Text\r\n", 6), 6);
  ::close(eingabe);
  const pid_t lp = LpPid();
  ASSERT_GT(lp, 0);
  ::kill(pid, SIGTERM);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_NE(::kill(lp, 0), 0) << "lp still runs";
  EXPECT_EQ(errno, ESRCH);
}

// An lp that takes nothing, and one that takes the PDF but does not end, are
// stopped after the waiting time with a message that says so.
TEST_F(Abbruch, AHungLpIsReportedAfterTheWaitingTimeAndStopped) {
  struct Fall {
    const char* lp;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"exec sleep 100", "lp nimmt nichts mehr an (0.3 Sekunden gewartet) und wird beendet"},
      {"cat > /dev/null\nexec sleep 100",
       "lp endet nicht (0.3 Sekunden gewartet) und wird beendet"},
  };
  const char* alterPfad = std::getenv("PATH");
  const std::string vorher = alterPfad != nullptr ? alterPfad : "/usr/bin:/bin";
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.lp);
    fs::remove(ordner_ / "lp.pid");
    ::setenv("PATH", HaengendesLp(fall.lp).c_str(), 1);
    const std::unique_ptr<Ziel> ziel = LpZiel({}, 300ms);
    // More than a pipe holds, so that a reader that reads nothing blocks it.
    const std::string pdf(1 << 20, 'x');
    const bool geschrieben = ziel->Schreiben(pdf) && ziel->Abschliessen();
    ::setenv("PATH", vorher.c_str(), 1);
    EXPECT_FALSE(geschrieben);
    EXPECT_EQ(ziel->Fehler(), fall.meldung);
    const pid_t lp = LpPid();
    ASSERT_GT(lp, 0);
    ziel->Verwerfen();
    EXPECT_NE(::kill(lp, 0), 0) << "lp still runs";
  }
}

// The page limit: one sheet more than --seiten-max allows gives no PDF, a
// message and status 2, and the old file stays; as many sheets as it allows
// give the PDF. 20 MB of "a" and form feed (ten million sheets) stop at the
// default of 100000 the same way.
TEST_F(Abbruch, ThePageLimitStopsWithAMessage) {
  Schreiben("aus.pdf", "altes PDF");
  Schreiben("drei", "a\fb\fc\f");
  std::string viele;
  for (int i = 0; i < 10000000; ++i) viele += "a\f";
  Schreiben("viele", viele);
  struct Fall {
    const char* argumente;
    int status;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"--seiten-max 2 -o aus.pdf drei", DruckUnbrauchbar,
       "kalvora-druck: mehr als 2 Blätter, kein PDF geschrieben (--seiten-max N erlaubt mehr)\n"},
      {"-o aus.pdf viele", DruckUnbrauchbar,
       "kalvora-druck: mehr als 100000 Blätter, kein PDF geschrieben (--seiten-max N erlaubt "
       "mehr)\n"},
      {"--seiten-max=3 -o neu.pdf drei", DruckErfolg, ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.argumente);
    const std::string befehl = "cd '" + ordner_.string() + "' && '" + KALVORA_DRUCK_PROGRAMM +
                               "' " + fall.argumente + " </dev/null 2>stderr";
    const int status = std::system(befehl.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), fall.status);
    EXPECT_EQ(Lesen("stderr"), fall.meldung);
    EXPECT_EQ(Lesen("aus.pdf"), "altes PDF");
  }
  EXPECT_EQ(Lesen("neu.pdf").substr(0, 5), "%PDF-");
}

}  // namespace
}  // namespace kalvora
