// What a long job tells about its progress, and where: the program's terminal
// or the web page.
#pragma once

namespace kalvora {

class Fortschrittsanzeige {
 public:
  virtual ~Fortschrittsanzeige() = default;
  // `zeilen` rows are done; `anteil` from 0 to 1, or negative when the total
  // is not known. Called for every row.
  virtual void Melden(long zeilen, double anteil) = 0;
  // Before a message, and at the end: what the display shows is taken away.
  virtual void Beenden() = 0;
};

}  // namespace kalvora
