// The text of Stamm.dat: two CR LF lines of 18 comma-separated items.
#pragma once

#include <string>
#include <string_view>

#include "masterdata/Stammdaten.h"

namespace kalvora {

// Whether a name holds a control byte (00h-1Fh, 7Fh), which would act on
// the screen and the printer; the file holds no such name.
bool NameMitSteuerzeichen(std::string_view name);

// Reads the 18 items from the text of a Stamm.dat. Tolerant of hand-edited
// files: items may be spread over any number of lines, blanks, CR and LF
// before an item are skipped, names may stand without quotes, numbers may
// carry a sign and an exponent, anything after the 18th item is ignored.
// A number too small for a double reads as zero. Throws Laufzeitfehler 62,
// naming the item, when the text ends before the 18th item, a numeric item is
// not a number or too large for a double, a rate lies outside 0 to 100, an
// amount is negative, a name holds a control byte or is longer than
// kKassenNameLaenge.
Stammdaten StammdatenAusText(std::string_view text);

// The exact file text: names in double quotes with their bytes unchanged,
// numbers as ZahlText writes them, 11 items on line 1 and 7 on line 2, each
// line ended by CR LF. Throws Laufzeitfehler 5 for a record that could not
// be read back (a name holding a double quote or a control byte or longer
// than kKassenNameLaenge, a number that is not finite, a rate outside 0 to
// 100, a negative amount).
std::string StammdatenText(const Stammdaten& stamm);

}  // namespace kalvora
