// The progress line of a long job on a terminal: rows done and, where the
// total is known, the share done, on standard error, cleared at the end.
#pragma once

#include <chrono>
#include <functional>
#include <ostream>

#include "csvlauf/Fortschrittsanzeige.h"

namespace kalvora {

using Uhr = std::function<std::chrono::steady_clock::time_point()>;

class Fortschritt final : public Fortschrittsanzeige {
 public:
  // Writes to `ziel` only when `aktiv` (standard error is a terminal) and
  // only once the job has run longer than a second.
  Fortschritt(std::ostream& ziel, bool aktiv, Uhr uhr = std::chrono::steady_clock::now);
  ~Fortschritt() override;
  Fortschritt(const Fortschritt&) = delete;
  Fortschritt& operator=(const Fortschritt&) = delete;

  // Cheap enough to be called for every row.
  void Melden(long zeilen, double anteil) override;
  // Clears the line if one was written.
  void Beenden() override;

 private:
  std::ostream& ziel_;
  bool aktiv_;
  Uhr uhr_;
  std::chrono::steady_clock::time_point anfang_;
  std::chrono::steady_clock::time_point naechste_;
  long bisher_ = 0;
  bool gezeigt_ = false;
};

}  // namespace kalvora
