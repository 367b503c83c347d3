// The one key the installer asks for.
#pragma once

namespace kalvora::installer {

enum class Taste {
  Esc,     // ESC alone: end without copying
  Andere,  // any other key, extended keys included: install
  Ende,    // the input has ended and no key will come: treated like ESC
};

class Tastatur {
 public:
  virtual ~Tastatur() = default;
  // Waits until a key is there, with the cursor at row 1, column 1 hidden.
  virtual Taste Warten() = 0;
};

// The keyboard of a terminal: reads the file descriptor `eingabe` (switched
// to single keys without echo while it waits, when it is a terminal) and
// writes the cursor control to `ausgabe`. The terminal is put back as it was
// before Warten returns, and also when a signal ends the program meanwhile.
class TerminalTastatur final : public Tastatur {
 public:
  TerminalTastatur(int eingabe, int ausgabe) : eingabe_(eingabe), ausgabe_(ausgabe) {}
  Taste Warten() override;

 private:
  int eingabe_;
  int ausgabe_;
};

}  // namespace kalvora::installer
