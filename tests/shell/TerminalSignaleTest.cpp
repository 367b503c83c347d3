#include "shell/TerminalSignale.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "shell/Ablauf.h"
#include "shell/NcursesTerminal.h"

namespace kalvora {
namespace {

using namespace std::chrono_literals;
using Uhr = std::chrono::steady_clock;

// xterm's strings for the alternate screen and the visible cursor.
constexpr std::string_view kSchirmAn = "\x1b[?1049h";
constexpr std::string_view kSchirmAus = "\x1b[?1049l";
constexpr std::string_view kCursorAn = "\x1b[?25h";
constexpr std::string_view kCursorAus = "\x1b[?25l";

// The real terminal in a child process on a pseudo terminal, waiting for keys
// until a signal ends it. The test keeps the terminal's own side open, so its
// line mode can be read after the child is gone.
class Lauf {
 public:
  Lauf() {
    winsize groesse{25, 80, 0, 0};
    if (::openpty(&master_, &slave_, nullptr, nullptr, &groesse) != 0) std::abort();
    pid_ = ::fork();
    if (pid_ == 0) Kind();
    ::fcntl(master_, F_SETFL, O_NONBLOCK);
  }
  ~Lauf() {
    if (pid_ > 0 && !beendet_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(master_);
    ::close(slave_);
  }
  Lauf(const Lauf&) = delete;
  Lauf& operator=(const Lauf&) = delete;

  pid_t Pid() const { return pid_; }

  // Reads what the child wrote until `text` came after position `ab`, for at
  // most 5 s.
  bool Warten(std::string_view text, std::size_t ab) {
    const auto frist = Uhr::now() + 5s;
    while (ausgabe_.find(text, ab) == std::string::npos) {
      if (Uhr::now() > frist) return false;
      Lesen(50);
    }
    return true;
  }

  // The wait status once the child ended or stopped, reading its output
  // meanwhile; -1 when it did neither within 5 s.
  int Status(bool auchAngehalten = false) {
    const auto frist = Uhr::now() + 5s;
    while (Uhr::now() < frist) {
      int status = 0;
      const pid_t r = ::waitpid(pid_, &status, WNOHANG | (auchAngehalten ? WUNTRACED : 0));
      if (r == pid_) {
        beendet_ = !WIFSTOPPED(status);
        Lesen(0);
        return status;
      }
      Lesen(20);
    }
    return -1;
  }

  bool ZeilenModus() const {
    termios modus{};
    ::tcgetattr(slave_, &modus);
    return (modus.c_lflag & ICANON) && (modus.c_lflag & ECHO);
  }

  const std::string& Ausgabe() const { return ausgabe_; }

 private:
  [[noreturn]] void Kind() {
    ::close(master_);
    // A process group of its own whose parent, the test, is outside it: the
    // system carries out the stop signals only for such a group.
    ::setpgid(0, 0);
    for (int fd : {0, 1, 2}) ::dup2(slave_, fd);
    ::setenv("TERM", "xterm", 1);
    const rlimit keinKern{0, 0};  // the crash signals write no core file
    ::setrlimit(RLIMIT_CORE, &keinKern);
    try {
      NcursesTerminal t;
      try {
        for (;;) t.Warten(Bild{});
      } catch (const Programmende& ende) {
        t.Beenden(Bild{}, false);
        ::_exit(ende.code);
      }
    } catch (...) {
    }
    ::_exit(99);
  }

  void Lesen(int ms) {
    pollfd p{master_, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0) return;
    char puffer[4096];
    const ssize_t n = ::read(master_, puffer, sizeof puffer);
    if (n > 0) ausgabe_.append(puffer, static_cast<std::size_t>(n));
  }

  int master_ = -1;
  int slave_ = -1;
  pid_t pid_ = -1;
  bool beendet_ = false;
  std::string ausgabe_;
};

// The terminal is given back after `ab`: line mode, cursor, normal screen.
void Zurueckgegeben(Lauf& l, std::size_t ab, int sig) {
  EXPECT_TRUE(l.ZeilenModus()) << sig;
  EXPECT_TRUE(l.Warten(kSchirmAus, ab)) << sig;
  EXPECT_TRUE(l.Warten(kCursorAn, ab)) << sig;
}

TEST(TerminalSignale, EveryCatchableSignalLeavesTheTerminalRestored) {
  for (int sig : FangbareSignale()) {
    const SignalArt art = ArtVon(sig);
    if (art == SignalArt::Standard) continue;
    Lauf l;
    // The first page hides the cursor: the terminal is set up and waits for keys.
    ASSERT_TRUE(l.Warten(kSchirmAn, 0)) << sig;
    ASSERT_TRUE(l.Warten(kCursorAus, 0)) << sig;
    const std::size_t ab = l.Ausgabe().size();
    ASSERT_EQ(::kill(l.Pid(), sig), 0);
    switch (art) {
      case SignalArt::Ende: {
        const int status = l.Status();
        ASSERT_TRUE(WIFEXITED(status)) << sig << " status " << status;
        EXPECT_EQ(WEXITSTATUS(status), 128 + sig);
        Zurueckgegeben(l, ab, sig);
        break;
      }
      case SignalArt::Absturz: {
        const int status = l.Status();
        ASSERT_TRUE(WIFSIGNALED(status)) << sig << " status " << status;
        EXPECT_EQ(WTERMSIG(status), sig);
        Zurueckgegeben(l, ab, sig);
        break;
      }
      case SignalArt::Anhalten: {
        const int status = l.Status(true);
        ASSERT_TRUE(WIFSTOPPED(status)) << sig;
        Zurueckgegeben(l, ab, sig);
        const std::size_t weiter = l.Ausgabe().size();
        ::kill(l.Pid(), SIGCONT);
        EXPECT_TRUE(l.Warten(kSchirmAn, weiter)) << sig;
        EXPECT_FALSE(l.ZeilenModus()) << sig << ": the program's mode again";
        ::kill(l.Pid(), SIGTERM);
        EXPECT_EQ(l.Status(), (128 + SIGTERM) << 8) << sig;
        break;
      }
      case SignalArt::Ignoriert:
      case SignalArt::Standard: {
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(::waitpid(l.Pid(), nullptr, WNOHANG), 0) << sig << " must not end the program";
        ::kill(l.Pid(), SIGTERM);
        EXPECT_EQ(l.Status(), (128 + SIGTERM) << 8) << sig;
        break;
      }
    }
  }
}

}  // namespace
}  // namespace kalvora
