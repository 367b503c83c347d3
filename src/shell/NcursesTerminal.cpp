// Every curses call of the program lives in this file.
#include "shell/NcursesTerminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include <curses.h>
#include <term.h>

#include "common/Cp437.h"
#include "shell/Ablauf.h"
#include "shell/TerminalSignale.h"

namespace kalvora {
namespace {

// The terminal's capability string, or nothing.
std::string Faehigkeit(const char* cap) {
  const char* s = tigetstr(const_cast<char*>(cap));
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
  return s;
}

// A terminal without cursor addressing (TERM=dumb) cannot show a page.
bool KannCursorSetzen() {
  const char* cup = tigetstr(const_cast<char*>("cup"));
  return cup != nullptr && cup != reinterpret_cast<const char*>(-1);
}

// PC colour numbers count blue as 1 and red as 4, ANSI the other way round.
short AnsiFarbe(int pc) {
  return static_cast<short>(((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2));
}

}  // namespace

std::optional<Taste> CursesTaste(bool funktionstaste, unsigned int k) {
  if (!funktionstaste) {
    if (k == L'\r' || k == L'\n') return Taste::Zeichen(zeichen::Eingabe);
    if (k == 0) return std::nullopt;
    if (k < 0x80) return Taste::Zeichen(static_cast<unsigned char>(k));
    const auto byte = UnicodeNachCp437(static_cast<char32_t>(k));
    if (byte && *byte >= 0x80) return Taste::Zeichen(*byte);
    return std::nullopt;  // the code page has no such character
  }
  switch (k) {
    case KEY_UP:
      return Taste::Erweitert(scan::Hoch);
    case KEY_DOWN:
      return Taste::Erweitert(scan::Runter);
    case KEY_LEFT:
      return Taste::Erweitert(scan::Links);
    case KEY_RIGHT:
      return Taste::Erweitert(scan::Rechts);
    case KEY_IC:
      return Taste::Erweitert(scan::Einfg);
    case KEY_DC:
      return Taste::Erweitert(scan::Entf);
    case KEY_HOME:
      return Taste::Erweitert(scan::Pos1);
    case KEY_END:
      return Taste::Erweitert(scan::Ende);
    case KEY_PPAGE:
      return Taste::Erweitert(scan::BildHoch);
    case KEY_NPAGE:
      return Taste::Erweitert(scan::BildRunter);
    case KEY_ENTER:
      return Taste::Zeichen(zeichen::Eingabe);
    case KEY_BACKSPACE:
      return Taste::Zeichen(zeichen::Rueck);
    default:
      break;
  }
  if (k >= static_cast<unsigned int>(KEY_F(1)) && k <= static_cast<unsigned int>(KEY_F(10))) {
    return Taste::Erweitert(static_cast<unsigned char>(scan::F1 + (k - KEY_F(1))));
  }
  return std::nullopt;
}

std::optional<Taste> AltTaste(unsigned int k) {
  // The letters in the order of the PC keyboard's rows, from their first scan code.
  struct Reihe {
    std::string_view tasten;
    unsigned char erster;
  };
  static constexpr Reihe kReihen[] = {{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}};
  if (k >= 'A' && k <= 'Z') k += 'a' - 'A';
  if (k >= 'a' && k <= 'z') {
    for (const Reihe& r : kReihen) {
      const auto stelle = r.tasten.find(static_cast<char>(k));
      if (stelle != std::string_view::npos)
        return Taste::Erweitert(static_cast<unsigned char>(r.erster + stelle));
    }
  }
  if (k >= '1' && k <= '9') return Taste::Erweitert(static_cast<unsigned char>(120 + (k - '1')));
  if (k == '0') return Taste::Erweitert(129);
  return std::nullopt;
}

struct NcursesTerminal::Zustand {
  SCREEN* screen = nullptr;
  FILE* aus = nullptr;  // the terminal, a copy of standard output
  int stdoutKopie = -1;
  int stderrKopie = -1;  // -1: standard error is not the terminal and stays where it is
  bool aktiv = false;
  bool farben = false;
  bool helle16 = false;
  std::array<std::array<short, 8>, 16> paare{};
  short naechstesPaar = 1;
  Bild gezeigt;
  bool gezeigtGueltig = false;
  int cursorModus = -1;
  std::chrono::steady_clock::time_point letzteAbfrage{};
  termios normal{};     // the line mode found at the start
  std::string zurueck;  // what gives the terminal back after a crash or a stop
  std::string wieder;   // what takes it again after a stop

  bool GrossGenug() const { return COLS >= kSpalten && LINES >= 22; }

  // The page stands in the middle of a larger window: its first row and
  // column there, counted from 0.
  int Oben() const { return LINES > kZeilen ? (LINES - kZeilen) / 2 : 0; }
  int Links() const { return COLS > kSpalten ? (COLS - kSpalten) / 2 : 0; }

  void AusgabenUmleiten() {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    dup2(null, STDOUT_FILENO);
    if (stderrKopie >= 0) dup2(null, STDERR_FILENO);
    close(null);
  }

  void AusgabenZurueck() {
    std::fflush(stdout);
    dup2(stdoutKopie, STDOUT_FILENO);
    if (stderrKopie >= 0) dup2(stderrKopie, STDERR_FILENO);
  }

  short Paar(int vg, int hg) {
    short& p = paare[static_cast<std::size_t>(vg & 15)][static_cast<std::size_t>(hg & 7)];
    if (p == 0 && naechstesPaar < COLOR_PAIRS) {
      short f = AnsiFarbe(vg & 7);
      if ((vg & 8) && helle16) f = static_cast<short>(f + 8);
      init_pair(naechstesPaar, f, AnsiFarbe(hg & 7));
      p = naechstesPaar++;
    }
    return p;
  }

  void ZelleZeichnen(int zeile, int spalte, Zelle z) {
    const int vg = Vordergrund(z.attribut);
    const int hg = Hintergrund(z.attribut);
    attr_t attr = A_NORMAL;
    short paar = 0;
    if (farben) {
      paar = Paar(vg, hg);
      if ((vg & 8) && !helle16) attr |= A_BOLD;
    } else {
      if (hg != 0 && vg == 0) attr |= A_REVERSE;
      if (vg & 8) attr |= A_BOLD;
    }
    wchar_t text[2] = {static_cast<wchar_t>(Cp437NachUnicode(z.zeichen)), L'\0'};
    if (text[0] == 0) text[0] = L' ';
    cchar_t cc;
    setcchar(&cc, text, attr, paar, nullptr);
    mvadd_wch(Oben() + zeile - 1, Links() + spalte - 1, &cc);
  }

  void ZuKlein() {
    erase();
    mvaddstr(0, 0, "Das Fenster ist zu klein.");
    mvaddstr(1, 0, "Bitte auf mindestens");
    mvaddstr(2, 0,
             "80 x 22 Zeichen vergr\xC3\xB6\xC3\x9F"
             "ern.");
    curs_set(0);
    cursorModus = 0;
    refresh();
    gezeigtGueltig = false;
  }

  void Zeichnen(const Bild& bild) {
    if (!GrossGenug()) {
      ZuKlein();
      return;
    }
    const int zeilen = LINES < kZeilen ? LINES : kZeilen;
    for (int r = 1; r <= zeilen; ++r) {
      for (int c = 1; c <= kSpalten; ++c) {
        const Zelle z = bild.At(r, c);
        if (gezeigtGueltig && gezeigt.At(r, c) == z) continue;
        ZelleZeichnen(r, c, z);
        gezeigt.At(r, c) = z;
      }
    }
    gezeigtGueltig = true;
    const bool sichtbar = bild.cursorSichtbar && bild.cursorZeile <= zeilen;
    if (sichtbar) move(Oben() + bild.cursorZeile - 1, Links() + bild.cursorSpalte - 1);
    const int modus = sichtbar ? 1 : 0;
    if (modus != cursorModus) {
      curs_set(modus);
      cursorModus = modus;
    }
    refresh();
  }

  void EndeSignalPruefen() {
    const int sig = EndeSignal();
    if (sig != 0) throw Programmende{128 + sig, false};
  }

  void AllesNeu() {
    gezeigtGueltig = false;
    cursorModus = -1;
    clearok(curscr, TRUE);
  }

  // ESC alone is the key ESC. What came with it in the same breath is one key
  // the terminal sent as a sequence: Alt with a character (ESC and the
  // character), or a cursor or function key curses does not know (ESC [ or
  // ESC O, parameters, a final character); the latter is swallowed whole,
  // never read as ESC and then letters. A second ESC stays for the next read.
  std::optional<Taste> NachEsc() {
    timeout(0);
    wint_t k = 0;
    const int art = get_wch(&k);
    if (art == ERR) return Taste::Zeichen(zeichen::Esc);
    if (art == KEY_CODE_YES) return std::nullopt;  // Alt with a cursor or function key
    if (k == zeichen::Esc) {
      unget_wch(static_cast<wchar_t>(k));
      return Taste::Zeichen(zeichen::Esc);
    }
    if (k == L'[' || k == L'O') {
      const bool csi = k == L'[';
      // Parameters and intermediates (20h-3Fh) up to the final character (40h-7Eh).
      while (get_wch(&k) == OK && csi && k >= 0x20 && k < 0x40) {
      }
      return std::nullopt;
    }
    return AltTaste(static_cast<unsigned int>(k));
  }

  // One key if one comes within the wait, after the display is brought up to date.
  std::optional<Taste> Lesen(const Bild& bild, int warteMs) {
    EndeSignalPruefen();
    if (NachAnhaltenFortgesetzt()) AllesNeu();
    Zeichnen(bild);
    timeout(warteMs);
    wint_t k = 0;
    const int art = get_wch(&k);
    EndeSignalPruefen();
    if (art == ERR) return std::nullopt;
    if (art == KEY_CODE_YES) {
      if (k == KEY_RESIZE) {
        gezeigtGueltig = false;
        clearok(curscr, TRUE);
        erase();
        return std::nullopt;
      }
      return GrossGenug() ? CursesTaste(true, k) : std::nullopt;
    }
    if (!GrossGenug()) return std::nullopt;
    if (k == zeichen::Esc) return NachEsc();
    auto taste = CursesTaste(false, k);
    if (!taste && k >= 0x80) beep();  // a character the code page lacks is refused
    return taste;
  }
};

NcursesTerminal::NcursesTerminal() : z_(std::make_unique<Zustand>()) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error("Ein- und Ausgabe müssen ein Terminal sein.");
  }
  std::setlocale(LC_ALL, "");
  if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");

  z_->stdoutKopie = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
  if (isatty(STDERR_FILENO)) z_->stderrKopie = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  z_->aus = fdopen(fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3), "w");
  // The handlers are in place before curses starts, so that curses keeps its
  // own off these signals; the terminal is reached through its own descriptor
  // (standard output goes to /dev/null while curses runs).
  tcgetattr(STDIN_FILENO, &z_->normal);
  SignaleSetzen({.fd = z_->aus ? fileno(z_->aus) : STDOUT_FILENO,
                 .normal = z_->normal,
                 .zurueck = {},
                 .wieder = {}});
  z_->screen = newterm(nullptr, z_->aus, stdin);
  if (z_->screen != nullptr && !KannCursorSetzen()) {
    endwin();
    delscreen(z_->screen);
    z_->screen = nullptr;
  }
  if (z_->screen == nullptr) {
    SignaleZuruecksetzen();
    throw std::runtime_error("Terminal nicht nutzbar (TERM prüfen).");
  }
  z_->aktiv = true;
  z_->AusgabenUmleiten();

  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(30);
  intrflush(stdscr, FALSE);
  // Ctrl-S and Ctrl-Q are keys of the program, not flow control that would
  // freeze the screen until Ctrl-Q; curses keeps this mode as the program's.
  termios modus{};
  if (tcgetattr(STDIN_FILENO, &modus) == 0) {
    modus.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
    tcsetattr(STDIN_FILENO, TCSANOW, &modus);
    def_prog_mode();
  }
  static constexpr std::array<const char*, 8> kFTasten = {
      "\033OP", "\033OQ", "\033OR", "\033OS", "\033[11~", "\033[12~", "\033[13~", "\033[14~"};
  for (std::size_t i = 0; i < kFTasten.size(); ++i) define_key(kFTasten[i], KEY_F(1 + (i % 4)));
  if (has_colors()) {
    start_color();
    use_default_colors();
    z_->farben = true;
    z_->helle16 = COLORS >= 16;
  }
  z_->zurueck = Faehigkeit("sgr0") + Faehigkeit("cnorm") + Faehigkeit("rmkx") + Faehigkeit("rmcup");
  z_->wieder = Faehigkeit("smcup") + Faehigkeit("smkx");
  SignaleSetzen(
      {.fd = fileno(z_->aus), .normal = z_->normal, .zurueck = z_->zurueck, .wieder = z_->wieder});
  erase();
}

NcursesTerminal::~NcursesTerminal() {
  if (z_->aktiv) Beenden(Bild{}, false);
  if (z_->screen != nullptr) delscreen(z_->screen);
  if (z_->aus != nullptr) std::fclose(z_->aus);
  if (z_->stdoutKopie >= 0) close(z_->stdoutKopie);
  if (z_->stderrKopie >= 0) close(z_->stderrKopie);
}

Taste NcursesTerminal::Warten(const Bild& bild) {
  for (;;) {
    if (auto t = z_->Lesen(bild, 250)) return *t;
  }
}

std::optional<Taste> NcursesTerminal::Abfragen(const Bild& bild) {
  // A job that polls between every two steps (a table being printed) must not
  // be slowed down by it: the terminal is looked at, and the display brought
  // up to date, at most every few milliseconds; a key waits in the input.
  constexpr std::chrono::milliseconds kTakt{10};
  const auto jetzt = std::chrono::steady_clock::now();
  if (jetzt - z_->letzteAbfrage < kTakt) return std::nullopt;
  z_->letzteAbfrage = jetzt;
  return z_->Lesen(bild, 0);
}

void NcursesTerminal::Anzeigen(const Bild& bild) {
  z_->Zeichnen(bild);
}

void NcursesTerminal::Klingeln() {
  beep();
}

int NcursesTerminal::Fd() const {
  return STDIN_FILENO;
}

bool NcursesTerminal::Farbig() const {
  return z_->farben;
}

void NcursesTerminal::Abgeben() {
  if (!z_->aktiv) return;
  def_prog_mode();
  endwin();
  z_->AusgabenZurueck();
}

void NcursesTerminal::Zurueckholen() {
  if (!z_->aktiv) return;
  z_->AusgabenUmleiten();
  // Ctrl-C in the viewer belongs to the viewer.
  SigintVergessen();
  reset_prog_mode();
  clearok(curscr, TRUE);
  z_->gezeigtGueltig = false;
  z_->cursorModus = -1;
  erase();
  refresh();
}

void NcursesTerminal::Beenden(const Bild& letztes, bool nachricht) {
  if (!z_->aktiv) return;
  z_->aktiv = false;
  curs_set(1);
  endwin();
  z_->AusgabenZurueck();
  if (nachricht) {
    std::string text;
    if (const char* clear = tigetstr(const_cast<char*>("clear"));
        clear != nullptr && clear != reinterpret_cast<const char*>(-1)) {
      text += clear;
    }
    int letzteZeile = 0;
    std::array<std::string, kZeilen> zeilen;
    for (int r = 1; r <= kZeilen; ++r) {
      std::string cp437;
      for (int c = 1; c <= kSpalten; ++c) {
        const unsigned char b = letztes.At(r, c).zeichen;
        cp437 += static_cast<char>(b == 0 ? ' ' : b);
      }
      cp437.erase(cp437.find_last_not_of(' ') + 1);
      if (!cp437.empty()) letzteZeile = r;
      zeilen[static_cast<std::size_t>(r - 1)] = Cp437NachUtf8(cp437);
    }
    for (int r = 1; r <= letzteZeile; ++r) text += zeilen[static_cast<std::size_t>(r - 1)] + "\r\n";
    [[maybe_unused]] auto n = write(STDOUT_FILENO, text.data(), text.size());
  }
  SignaleZuruecksetzen();
}

}  // namespace kalvora
