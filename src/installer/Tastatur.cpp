#include "installer/Tastatur.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace kalvora::installer {
namespace {

// How long the rest of an ESC-prefixed key may take to arrive; a lone ESC is
// followed by nothing within this time.
constexpr int kFolgezeichenMs = 50;
// Terminal key sequences are short (modified function keys take 7 bytes);
// this bounds how much of what follows an ESC is read as part of the key.
constexpr int kFolgezeichenHoechstens = 16;

constexpr char kCursorObenLinksVerborgen[] = "\x1b[1;1H\x1b[?25l";
constexpr char kCursorSichtbar[] = "\x1b[?25h";

constexpr std::array<int, 4> kSignale = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// What a signal handler needs to put the terminal back. It is the only
// program-wide state of the installer and exists only because a signal
// handler cannot be handed anything.
struct Terminalzustand {
  int eingabe = -1;
  int ausgabe = -1;
  bool modusGeaendert = false;
  termios vorher{};
};
Terminalzustand gTerminal;

void SchreibeAlles(int fd, const char* text) {
  std::size_t rest = std::strlen(text);
  while (rest > 0) {
    const ssize_t n = ::write(fd, text, rest);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text += n;
    rest -= static_cast<std::size_t>(n);
  }
}

// Only async-signal-safe calls: tcsetattr and write.
void TerminalZuruecksetzen() {
  if (gTerminal.modusGeaendert) ::tcsetattr(gTerminal.eingabe, TCSANOW, &gTerminal.vorher);
  if (gTerminal.ausgabe >= 0) SchreibeAlles(gTerminal.ausgabe, kCursorSichtbar);
}

extern "C" void BeiSignal(int signal) {
  TerminalZuruecksetzen();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Single keys without echo for as long as it lives; Ctrl-C and the other
// signal keys keep working and end the program with the terminal restored.
class Tastenmodus {
 public:
  Tastenmodus(int eingabe, int ausgabe) {
    gTerminal = Terminalzustand{eingabe, ausgabe, false, {}};
    struct sigaction neu {};
    neu.sa_handler = BeiSignal;
    sigemptyset(&neu.sa_mask);
    for (std::size_t i = 0; i < kSignale.size(); ++i) {
      ::sigaction(kSignale[i], &neu, &alt_[i]);
    }
    termios roh{};
    if (::tcgetattr(eingabe, &gTerminal.vorher) == 0) {
      roh = gTerminal.vorher;
      roh.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
      roh.c_cc[VMIN] = 1;
      roh.c_cc[VTIME] = 0;
      gTerminal.modusGeaendert = ::tcsetattr(eingabe, TCSANOW, &roh) == 0;
    }
  }
  ~Tastenmodus() {
    TerminalZuruecksetzen();
    for (std::size_t i = 0; i < kSignale.size(); ++i) {
      ::sigaction(kSignale[i], &alt_[i], nullptr);
    }
    gTerminal = Terminalzustand{};
  }
  Tastenmodus(const Tastenmodus&) = delete;
  Tastenmodus& operator=(const Tastenmodus&) = delete;

 private:
  std::array<struct sigaction, kSignale.size()> alt_{};
};

// True when a byte (or the end of the input) can be read within `ms`
// milliseconds; -1 waits as long as it takes.
bool Bereit(int fd, int ms) {
  pollfd p{fd, POLLIN, 0};
  for (;;) {
    const int n = ::poll(&p, 1, ms);
    if (n < 0 && errno == EINTR) continue;
    return n > 0;
  }
}

// One byte, or -1 at the end of the input or on a read error.
int Lies(int fd) {
  unsigned char byte = 0;
  for (;;) {
    const ssize_t n = ::read(fd, &byte, 1);
    if (n < 0 && errno == EINTR) continue;
    return n == 1 ? byte : -1;
  }
}

}  // namespace

Taste TerminalTastatur::Warten() {
  Tastenmodus modus(eingabe_, ausgabe_);
  SchreibeAlles(ausgabe_, kCursorObenLinksVerborgen);
  Bereit(eingabe_, -1);
  const int erstes = Lies(eingabe_);
  if (erstes < 0) return Taste::Ende;
  if (erstes != 27) return Taste::Andere;
  if (!Bereit(eingabe_, kFolgezeichenMs) || Lies(eingabe_) < 0) return Taste::Esc;
  // The rest of the extended key is read here so it does not end up in the
  // shell once the installer has ended.
  for (int i = 0; i < kFolgezeichenHoechstens && Bereit(eingabe_, kFolgezeichenMs); ++i) {
    if (Lies(eingabe_) < 0) break;
  }
  return Taste::Andere;
}

}  // namespace kalvora::installer
