// The input fields of the batch calculator, checked as the screen forms
// check them: the numeric field editor's width and digits, then the field's
// allowed values. Stricter than the editor in one point: the whole cell must
// be one number. The reading is FeldLesen's; here it is worded.
#pragma once

#include <string>
#include <string_view>

#include "common/FeldLesen.h"
#include "common/FeldRegel.h"

namespace kalvora {

// The values a field's rule allows, as its messages name them ("erlaubt: 0
// bis 6"); empty for a field that takes any value it can hold.
std::string ErlaubteWerte(const FeldArt& art);

// Why a field refuses its value, in the batch tool's words: `text` is the
// value as read (quoted), `art` and `hoechstens` the field's limits.
std::string VerstossText(Verstoss verstoss, std::string_view text, const FeldArt& art,
                         double hoechstens);

// Checks the text of one field and gives its value, or the message saying
// why the form would not take it.
struct Feldpruefung {
  double wert = 0;
  std::string fehler;  // empty when the value is taken
};
Feldpruefung FeldPruefen(std::string_view text, const FeldArt& art,
                         Zahlweise weise = Zahlweise::Punkt);

}  // namespace kalvora
