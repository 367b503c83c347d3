// The input fields of the batch calculator, checked as the screen forms
// check them: the numeric field editor's width and digits, then the field's
// allowed values.
#pragma once

#include <string>
#include <string_view>

namespace kalvora {

enum class FeldRegel {
  Frei,         // any value the field admits
  Ganz,         // a whole number from `von` to `bis`
  Halbe,        // 0, 0.5, 1, ... up to `bis`
  NegativNull,  // a negative value becomes 0
  Hoechstens,   // must not exceed `bis`
};

struct FeldArt {
  int breite;    // cells of the field
  int vorkomma;  // most characters before the point
  FeldRegel regel = FeldRegel::Frei;
  double von = 0;
  double bis = 0;
};

// Checks the text of one field and gives its value, or the message saying
// why the form would not take it.
struct FeldErgebnis {
  double wert = 0;
  std::string fehler;  // empty when the value is taken
};
FeldErgebnis FeldPruefen(std::string_view text, const FeldArt& art);

}  // namespace kalvora
