// One print-out on the session's printer: the printer opens with the first
// line, every line goes through the error handler's repeat wrapper at the
// location the caller names, and the end sends DruckerEnde and closes the
// print-out. A print-out left without Beenden (an error that continues at
// another place) is closed quietly.
#pragma once

#include <string_view>

#include "printer/Drucker.h"

namespace kalvora {

struct Sitzung;

class Ausdruck {
 public:
  explicit Ausdruck(Sitzung& s);
  Ausdruck(const Ausdruck&) = delete;
  Ausdruck& operator=(const Ausdruck&) = delete;

  // The line width of this print-out (the tables print 140 characters).
  void Breite(int zeichen);
  // Sends one line (code page 437) and its CR LF; a failure goes to the error
  // handler at `ort`, which repeats the whole line or continues elsewhere.
  void Zeile(int ort, std::string_view cp437 = {});
  // Sends the lines the printer has collected so far, through the error
  // handler at `ort` like a line.
  void Abschicken(int ort);
  // Sends DruckerEnde as a line of its own and closes the print-out.
  void Beenden(int ort);

 private:
  Sitzung& s_;
  Drucker& drucker_;
  Druckauftrag auftrag_;
};

}  // namespace kalvora
