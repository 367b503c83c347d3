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

ZahlFeldWert ZahlFeldLesen(std::string_view text, int vorkomma) {
  bool minus = false;
  bool punkt = false;
  int vor = 0;
  int stellen = 0;
  for (size_t i = text.size(); i-- > 0;) {
    const char c = text[i];
    const bool ziffer = c >= '0' && c <= '9';
    if (c == '-') {
      if (minus) return {ZahlFeldFehler::Minus, 0};
      minus = true;
    } else if (c == '.') {
      if (punkt) return {ZahlFeldFehler::Punkt, 0};
      punkt = true;
    }
    if ((ziffer || c == '-') && punkt) ++vor;
    if (ziffer || c == '.' || c == '-') ++stellen;
  }
  if (vor > vorkomma || (vor == 0 && stellen > vorkomma)) return {ZahlFeldFehler::Vorkomma, 0};

  // The leading number: [-]digits[.digits]
  size_t ende = 0;
  if (ende < text.size() && text[ende] == '-') ++ende;
  const size_t ziffernAnfang = ende;
  while (ende < text.size() && text[ende] >= '0' && text[ende] <= '9') ++ende;
  if (ende < text.size() && text[ende] == '.') ++ende;
  while (ende < text.size() && text[ende] >= '0' && text[ende] <= '9') ++ende;
  double wert = 0;
  const std::string_view zahl = text.substr(0, ende);
  if (zahl.find_first_of("0123456789", ziffernAnfang) != std::string_view::npos)
    std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
  return {ZahlFeldFehler::Keiner, wert == 0 ? 0.0 : wert};
}

}  // namespace kalvora
