// The screen's watch while the printer waits: row 21 says "Drucken..." once
// the printer has taken nothing for a moment, keys typed meanwhile are looked
// at (F3 of the table printing), and an ending signal (Ctrl-C) ends the
// printer command and the program at once.
#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

#include "printer/DruckerSchreiben.h"
#include "shell/Konsole.h"
#include "shell/Taste.h"

namespace kalvora {

struct Sitzung;

// What a key typed while the printer waits does; true when it paused the
// printing (the printer's time-out then starts anew).
using Druckertaste = std::function<bool(Taste)>;

class DruckerWache final : public Druckeraufsicht {
 public:
  // How long the printer may take nothing before row 21 says so.
  static constexpr std::chrono::milliseconds MeldenNach{500};

  // Watches the session printer's waits while it lives. Keys go to `taste`;
  // without one they are dropped.
  DruckerWache(Sitzung& s, Druckertaste taste);
  ~DruckerWache() override;
  DruckerWache(const DruckerWache&) = delete;
  DruckerWache& operator=(const DruckerWache&) = delete;

  int Fd() const noexcept override;
  bool Zwischendurch(std::chrono::milliseconds dauer) override;
  void Vorbei() noexcept override;

 private:
  // Row 21 and the cursor as they were before "Drucken...".
  struct Vorher {
    Bereichsabzug zeile;
    int cursorZeile, cursorSpalte;
    bool cursorSichtbar;
  };

  Sitzung& s_;
  Druckertaste taste_;
  Druckeraufsicht* vorige_;
  int ausnahmen_;
  std::optional<Vorher> vorher_;
};

}  // namespace kalvora
