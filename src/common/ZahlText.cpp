#include "common/ZahlText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include <fast_float/fast_float.h>
#include <fmt/compile.h>

namespace kalvora {
namespace {

// fmt writes the shortest round-trip text either as "ddd.ddd" or as
// "d.ddde±xx"; both are taken apart into the significant digits (no leading
// or trailing zero) and the power of ten of the first of them.
void KuerzesteZiffern(double betrag, std::string& ziffern, int& exponent) {
  char puffer[64];
  const char* ende = fmt::format_to_n(puffer, sizeof puffer, FMT_COMPILE("{}"), betrag).out;
  const std::string_view text(puffer, static_cast<size_t>(ende - puffer));
  const size_t e = text.find('e');
  const std::string_view mantisse = text.substr(0, e);
  int hoch = 0;
  if (e != std::string_view::npos) {
    const bool minus = text[e + 1] == '-';
    for (char c : text.substr(e + 2)) hoch = hoch * 10 + (c - '0');
    if (minus) hoch = -hoch;
  }
  const size_t punkt = std::min(mantisse.find('.'), mantisse.size());
  // The power of ten of the first digit of the mantissa.
  exponent = static_cast<int>(punkt) - 1 + hoch;
  ziffern.clear();
  for (char c : mantisse) {
    if (c == '.') continue;
    if (ziffern.empty() && c == '0') {
      --exponent;
      continue;
    }
    ziffern += c;
  }
  while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();
}

// The same for an amount to the pfennig (a whole number too) below 10^13, the
// values a payroll holds, without the general search: the decimal it stands
// for has at most 15 significant digits, and two such decimals never read as
// the same double, so no shorter text reads back as it. False for any other
// value.
bool PfennigZiffern(double betrag, std::string& ziffern, int& exponent) {
  if (!(betrag < 1e13)) return false;
  const double pfennig = std::nearbyint(betrag * 100);
  if (pfennig / 100 != betrag) return false;  // the one division rounds as reading k/100 does
  char puffer[24];
  const char* ende =
      std::to_chars(puffer, puffer + sizeof puffer, static_cast<std::uint64_t>(pfennig)).ptr;
  ziffern.assign(puffer, static_cast<size_t>(ende - puffer));
  exponent = static_cast<int>(ziffern.size()) - 3;
  while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();
  return true;
}

}  // namespace

std::string ZahlText(double wert) {
  if (std::isnan(wert)) return "nan";
  if (std::isinf(wert)) return wert < 0 ? "-inf" : "inf";
  if (wert == 0) return "0";  // also -0: no sign without a negative value

  // The shortest digits that read back as the same double, and the power of
  // ten of the first of them.
  std::string ziffern;
  int exponent = 0;
  if (!PfennigZiffern(std::fabs(wert), ziffern, exponent))
    KuerzesteZiffern(std::fabs(wert), ziffern, exponent);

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

namespace {

// The editor's checks as it makes them, in a pass from the right that stops
// at a second "-" or ".".
ZahlFeldFehler FeldPruefung(std::string_view text, int vorkomma) {
  bool minus = false;
  bool punkt = false;
  int vor = 0;
  int stellen = 0;
  for (size_t i = text.size(); i-- > 0;) {
    const char c = text[i];
    const bool ziffer = c >= '0' && c <= '9';
    if (c == '-') {
      if (minus) return ZahlFeldFehler::Minus;
      minus = true;
    } else if (c == '.') {
      if (punkt) return ZahlFeldFehler::Punkt;
      punkt = true;
    }
    if ((ziffer || c == '-') && punkt) ++vor;
    if (ziffer || c == '.' || c == '-') ++stellen;
  }
  if (vor > vorkomma || (vor == 0 && stellen > vorkomma)) return ZahlFeldFehler::Vorkomma;
  return ZahlFeldFehler::Keiner;
}

}  // namespace

bool GewoehnlichLesen(std::string_view text, Zahlbild& b) {
  const bool minus = !text.empty() && text[0] == '-';
  std::size_t punkt = std::string_view::npos;
  std::uint64_t ganz = 0;
  int ziffern = 0;
  for (std::size_t i = minus ? 1 : 0; i < text.size(); ++i) {
    const unsigned ziffer = static_cast<unsigned char>(text[i]) - unsigned{'0'};
    if (ziffer < 10) {
      if (ziffern < 19) ganz = ganz * 10 + ziffer;
      ++ziffern;
    } else if (text[i] == '.' && punkt == std::string_view::npos) {
      punkt = i;
    } else {
      return false;
    }
  }
  const auto laenge = static_cast<int>(text.size());
  b.ganz = ganz;
  b.ziffern = ziffern;
  b.punkte = punkt != std::string_view::npos ? 1 : 0;
  b.minusZeichen = minus ? 1 : 0;
  b.vorPunkt = b.punkte == 1 ? static_cast<int>(punkt) : laenge;
  b.stellen = laenge;
  b.nachkomma = b.punkte == 1 ? laenge - static_cast<int>(punkt) - 1 : 0;
  return true;
}

namespace {

// Any text: one pass from the left gathers what the checks need for a text
// with at most one "-" and one "." (any other text fails them), and the
// leading number [-]digits[.digits].
Zahlbild AllgemeinLesen(std::string_view text) {
  Zahlbild b;
  bool inZahl = true;
  bool nachPunkt = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      ++b.stellen;
      b.vorPunkt += b.punkte == 0;
      if (inZahl) {
        if (b.ziffern < 19) b.ganz = b.ganz * 10 + static_cast<std::uint64_t>(c - '0');
        ++b.ziffern;
        b.nachkomma += nachPunkt;
      }
    } else if (c == '-') {
      ++b.minusZeichen;
      ++b.stellen;
      b.vorPunkt += b.punkte == 0;
      inZahl = inZahl && i == 0;
    } else if (c == '.') {
      ++b.punkte;
      ++b.stellen;
      inZahl = inZahl && !nachPunkt;
      nachPunkt = true;
    } else {
      inZahl = false;
    }
  }
  return b;
}

}  // namespace

ZahlFeldWert ZahlFeldLesen(std::string_view text, int vorkomma) {
  Zahlbild b;
  if (!GewoehnlichLesen(text, b)) b = AllgemeinLesen(text);
  return ZahlFeldWertAus(text, b, vorkomma);
}

ZahlFeldWert ZahlFeldWertAus(std::string_view text, const Zahlbild& b, int vorkomma) {
  if (b.punkte > 1 || b.minusZeichen > 1) return {FeldPruefung(text, vorkomma), 0};
  const int vor = b.punkte == 1 ? b.vorPunkt : 0;
  if (vor > vorkomma || (vor == 0 && b.stellen > vorkomma)) return {ZahlFeldFehler::Vorkomma, 0};

  if (b.ziffern == 0) return {ZahlFeldFehler::Keiner, 0.0};
  double wert = 0;
  if (b.ziffern <= 15 && b.nachkomma <= 22) {
    // Both are exact doubles, so the one division rounds correctly, to the
    // same double as reading the decimal text.
    static constexpr double kZehnHoch[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    wert = static_cast<double>(b.ganz) / kZehnHoch[b.nachkomma];
    if (text[0] == '-') wert = -wert;
  } else {
    const char* ende = text.data();
    if (*ende == '-') ++ende;
    while (ende < text.data() + text.size() && ((*ende >= '0' && *ende <= '9') || *ende == '.'))
      ++ende;
    fast_float::from_chars(text.data(), ende, wert);
  }
  return {ZahlFeldFehler::Keiner, wert == 0 ? 0.0 : wert};
}

double DezimalWert(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double wert = 0;
  fast_float::from_chars(text.data(), text.data() + text.size(), wert);
  return wert;
}

}  // namespace kalvora
