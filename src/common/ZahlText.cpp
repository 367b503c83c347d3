#include "common/ZahlText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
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
  const bool negativ = !text.empty() && text[0] == '-';
  if (negativ) ++ende;
  std::uint64_t ganz = 0;  // the digits without the point
  int ziffern = 0;
  int nachkomma = 0;
  bool nachPunkt = false;
  for (; ende < text.size(); ++ende) {
    const char c = text[ende];
    if (c == '.' && !nachPunkt) {
      nachPunkt = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    if (ziffern < 19) ganz = ganz * 10 + static_cast<std::uint64_t>(c - '0');
    ++ziffern;
    nachkomma += nachPunkt;
  }
  double wert = 0;
  if (ziffern == 0) return {ZahlFeldFehler::Keiner, 0.0};
  if (ziffern <= 15 && nachkomma <= 22) {
    // Both are exact doubles, so the one division rounds correctly, to the
    // same double as reading the decimal text.
    static constexpr double kZehnHoch[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    wert = static_cast<double>(ganz) / kZehnHoch[nachkomma];
    if (negativ) wert = -wert;
  } else {
    std::from_chars(text.data(), text.data() + ende, wert);
  }
  return {ZahlFeldFehler::Keiner, wert == 0 ? 0.0 : wert};
}

}  // namespace kalvora
