/*
 * Puts an apostrophe before cells a spreadsheet would take as formulas; the first character
 * decides, but numbers are exempt, so `-A1` becomes `'-A1`.
 */
#include "csvlauf/Formel.h"

#include "csvlauf/Eingabefeld.h"

namespace kalvora {

bool IstFormelzelle(std::string_view zelle) {
  if (zelle.empty()) return false;
  switch (zelle.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
      return !IstZahl(zelle);
    default:
      return false;
  }
}

std::string FormelEntschaerft(std::string_view zelle) {
  if (!IstFormelzelle(zelle)) return std::string(zelle);
  std::string text = "'";
  text += zelle;
  return text;
}

}  // namespace kalvora
