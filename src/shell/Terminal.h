// The device behind the virtual screen: it shows the text page and delivers
// keys. The real one is the ncursesw terminal, the tests use a scripted one.
#pragma once

#include <optional>

#include "shell/Bild.h"
#include "shell/Taste.h"

namespace kalvora {

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Brings the display up to date with the page and waits for one key.
  virtual Taste Warten(const Bild& bild) = 0;
  // Brings the display up to date and returns a key if one is waiting. The
  // real terminal looks at most every few milliseconds and otherwise returns
  // nothing at once; a key typed meanwhile waits for the next look.
  virtual std::optional<Taste> Abfragen(const Bild& bild) = 0;
  // Brings the display up to date without reading the keyboard (a screen
  // that changes while no key is read, such as a running search).
  virtual void Anzeigen(const Bild& bild) = 0;
  // An audible signal.
  virtual void Klingeln() = 0;
  // Whether the terminal shows colours; without them only the black-and-white
  // scheme stays legible.
  virtual bool Farbig() const = 0;
  // Leaves the terminal to another program (the outside viewer) and takes it
  // back afterwards; the next display redraws everything.
  virtual void Abgeben() = 0;
  virtual void Zurueckholen() = 0;
  // The descriptor the keys arrive on, for a wait that watches it beside
  // another one (the printer); -1 when there is none.
  virtual int Fd() const { return -1; }
};

}  // namespace kalvora
