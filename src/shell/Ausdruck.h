// One print-out on the session's printer: the printer opens with the first
// line, every line goes through the error handler's repeat wrapper at the
// location the caller names (its policy), and the end sends DruckerEnde and closes the
// print-out. A print-out left without Beenden (an error that continues at
// another place) is closed quietly. While the printer waits, the screen
// watches (DruckerWache.h).
#pragma once

#include <string_view>

#include "printer/Drucker.h"
#include "shell/DruckerWache.h"
#include "shell/FehlerBehandlung.h"

namespace kalvora {

class Ausdruck {
 public:
  // Keys typed while the printer waits go to `taste`; without one they are
  // dropped.
  explicit Ausdruck(Sitzung& s, Druckertaste taste = {});
  Ausdruck(const Ausdruck&) = delete;
  Ausdruck& operator=(const Ausdruck&) = delete;

  // The line width of this print-out (the tables print 140 characters).
  void Breite(int zeichen);
  // Sends one line (code page 437) and its CR LF; a failure goes to the error
  // handler at `ort`, which repeats the whole line or continues elsewhere.
  void Zeile(const Fehlerpolitik& ort, std::string_view cp437 = {});
  // Sends the lines the printer has collected so far, through the error
  // handler at `ort` like a line.
  void Abschicken(const Fehlerpolitik& ort);
  // Sends DruckerEnde as a line of its own and closes the print-out. An
  // abandoned one (Abwarten::Nein) drops the lines the printer has not taken
  // first and leaves a printer command to finish alone.
  void Beenden(const Fehlerpolitik& ort, Abwarten abwarten = Abwarten::Ja);

 private:
  Sitzung& s_;
  Drucker& drucker_;
  Druckauftrag auftrag_;
  DruckerWache wache_;
};

}  // namespace kalvora
