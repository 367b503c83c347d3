// The record to file as a PDF: A4 pages, the words on the left, the amounts
// in DM (and in euros) in right-aligned columns, long words wrapped, each
// section's heading kept with its first lines, page numbers at the foot.
#pragma once

#include <string>

#include "ansicht/Berechnungsnachweis.h"

namespace kalvora {

// The PDF's bytes, or false with `fehler` saying why (a build without cairo).
bool NachweisPdf(const Berechnungsnachweis& nachweis, std::string& bytes, std::string& fehler);

}  // namespace kalvora
