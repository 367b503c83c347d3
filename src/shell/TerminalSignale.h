// Every signal the program can catch, and what it does with each while the
// terminal is in use: the terminal is given back on every way a signal ends or
// stops the program. One table (TerminalSignale.cpp) decides for all of them.
#pragma once

#include <termios.h>

#include <string_view>
#include <vector>

namespace kalvora {

enum class SignalArt {
  Ende,       // asks the program to end at its next key wait (status 128 + signal)
  Absturz,    // the terminal is restored at once, then the default action ends the program
  Anhalten,   // the terminal is restored, the program stops; after SIGCONT it is taken back
  Ignoriert,  // SIGPIPE, SIGXFSZ: the write fails instead (a printer or disk fault)
  Standard,   // the default action, which neither ends nor stops the program
};

SignalArt ArtVon(int sig) noexcept;

// Every signal a program can catch: 1 to 31 without SIGKILL and SIGSTOP, and
// the real-time signals the C library leaves to programs.
std::vector<int> FangbareSignale();

// What the handlers need to give the terminal back and to take it again.
struct TerminalZustand {
  int fd = -1;               // the terminal
  termios normal{};          // the line mode found at the start
  std::string_view zurueck;  // bytes that restore the terminal (colours, cursor, screen)
  std::string_view wieder;   // bytes that take it again after a stop
};

// Installs the handlers of the table. The strings of `zustand` must live
// until SignaleZuruecksetzen.
void SignaleSetzen(const TerminalZustand& zustand);
// Back to the default action for every signal SignaleSetzen handled.
void SignaleZuruecksetzen();

// The signal of kind Ende that arrived last, or 0.
int EndeSignal() noexcept;
// Forgets an arrived SIGINT (Ctrl-C typed in the outside viewer).
void SigintVergessen() noexcept;
// True once after the program continued from a stop: the screen must be drawn
// anew.
bool NachAnhaltenFortgesetzt() noexcept;

}  // namespace kalvora
