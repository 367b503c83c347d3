// The places the program continues at when a screen or a step is abandoned.
// Each is thrown and caught by the owner of the place: the shell owns the
// main menu and the program's end, a screen the places of its own (in its
// folder). All of them derive from Fortsetzungsort, so that the entry point
// can catch one that no owner caught (a fault of the program) and still give
// the terminal back.
#pragma once

namespace kalvora {

struct Fortsetzungsort {
  virtual ~Fortsetzungsort() = default;
  // The place's name, for the report of a place that nobody caught.
  virtual const char* Name() const noexcept = 0;
};

// ESC in a field, a failed viewer, a printer time-out on the result print-out:
// the main menu is built anew. Caught by the main menu loop.
struct WeiterImHauptmenue : Fortsetzungsort {
  const char* Name() const noexcept override { return "Hauptmenü"; }
};
// The program ends. With nachricht the last screen holds a message that must
// stay readable after the terminal is given back.
struct Programmende : Fortsetzungsort {
  Programmende() = default;
  Programmende(int c, bool n) : code(c), nachricht(n) {}
  const char* Name() const noexcept override { return "Programmende"; }
  int code = 0;
  bool nachricht = false;
};

}  // namespace kalvora
