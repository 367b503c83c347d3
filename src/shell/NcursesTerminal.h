// The real terminal: shows the text page through ncursesw and reads the
// keyboard. Keeps the terminal sane on every way out: a normal end and every
// signal (TerminalSignale.h: SIGINT, SIGTERM and SIGHUP end the program at the next
// key wait, the others restore the terminal before their default action).
#pragma once

#include <memory>

#include "shell/Terminal.h"

namespace kalvora {

class NcursesTerminal : public Terminal {
 public:
  // Starts curses on the controlling terminal; throws std::runtime_error when
  // standard input or output is not a terminal, or when TERM names a terminal
  // that is unknown or cannot place the cursor.
  NcursesTerminal();
  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  // Throw Programmende{128 + signal} when SIGINT, SIGTERM or SIGHUP arrived.
  Taste Warten(const Bild& bild) override;
  std::optional<Taste> Abfragen(const Bild& bild) override;
  void Anzeigen(const Bild& bild) override;
  void Klingeln() override;
  bool Farbig() const override;
  void Abgeben() override;
  void Zurueckholen() override;
  int Fd() const override;

  // Gives the terminal back. With nachricht the last page is written again on
  // the normal screen, so an ending message stays readable.
  void Beenden(const Bild& letztes, bool nachricht);

 private:
  struct Zustand;
  std::unique_ptr<Zustand> z_;
};

// A key as curses reports it (a function key code, or a typed character as a
// code point) in the program's convention: extended keys as 0 and the scan
// code, Enter as 13 whether CR, LF or the keypad's Enter, typed characters as
// their code page 437 byte. Nothing for keys the program has no use for and
// characters the code page lacks.
std::optional<Taste> CursesTaste(bool funktionstaste, unsigned int code);

// The key a terminal sends as ESC followed by the character `code` (a code
// point) when Alt is held with it: as the PC keyboard gave Alt with a letter
// or a digit, an extended key with that key's scan code (Alt+A is 0, 30),
// which screens and field editors take for a key they have no use for.
// Nothing for the other characters.
std::optional<Taste> AltTaste(unsigned int code);

}  // namespace kalvora
