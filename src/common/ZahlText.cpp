#include "common/ZahlText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kalvora {

std::string ZahlText(double wert) {
  if (std::isnan(wert)) return "nan";
  if (std::isinf(wert)) return wert < 0 ? "-inf" : "inf";
  if (wert == 0) return "0";  // also -0: no sign without a negative value

  // The shortest digits in scientific form, "d.ddde±xx", expanded by hand.
  char puffer[64];
  const auto ergebnis =
      std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert), std::chars_format::scientific);
  const std::string_view sci(puffer, static_cast<size_t>(ergebnis.ptr - puffer));
  const size_t e = sci.find('e');
  std::string ziffern;
  for (char c : sci.substr(0, e))
    if (c != '.') ziffern += c;
  const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());

  // Digits before the point: exponent + 1 (may be zero or negative).
  const int vorkomma = exponent + 1;
  const int anzahl = static_cast<int>(ziffern.size());
  std::string text = wert < 0 ? "-" : "";
  if (vorkomma <= 0) {
    text += '.';
    text.append(static_cast<size_t>(-vorkomma), '0');
    text += ziffern;
  } else if (vorkomma >= anzahl) {
    text += ziffern;
    text.append(static_cast<size_t>(vorkomma - anzahl), '0');
  } else {
    text.append(ziffern, 0, static_cast<size_t>(vorkomma));
    text += '.';
    text.append(ziffern, static_cast<size_t>(vorkomma));
  }
  return text;
}

std::string ZahlFrei(double wert) {
  const std::string text = ZahlText(wert);
  return (text.front() == '-' ? "" : " ") + text + " ";
}

}  // namespace kalvora
