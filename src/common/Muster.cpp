#include "common/Muster.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <system_error>

namespace kalvora {
namespace {

constexpr int kMaxNachkommastellen = 3;
constexpr std::uint64_t kZehnerpotenz[kMaxNachkommastellen + 1] = {1, 10, 100, 1000};

struct MusterForm {
  int breite;
  int nachkommastellen;
};

MusterForm MusterLesen(std::string_view muster) {
  int vorkomma = 0;
  int nachkomma = 0;
  bool punkt = false;
  for (char c : muster) {
    if (c == '#') {
      (punkt ? nachkomma : vorkomma) += 1;
    } else if (c == '.' && !punkt) {
      punkt = true;
    } else {
      throw std::invalid_argument("display pattern: unexpected character");
    }
  }
  if (nachkomma > kMaxNachkommastellen || vorkomma + nachkomma == 0) {
    throw std::invalid_argument("display pattern: unsupported form");
  }
  return {static_cast<int>(muster.size()), nachkomma};
}

// Writes the decimal digits of `ganz` / 10^stellen with a point before the
// last `stellen` digits and at least one digit before the point.
void FestkommaAnhaengen(std::string& ziel, std::uint64_t ganz, int stellen) {
  char ziffern[24];
  auto [ende, fehler] = std::to_chars(ziffern, ziffern + sizeof ziffern, ganz);
  (void)fehler;  // 20 digits always fit
  int anzahl = static_cast<int>(ende - ziffern);
  const int vorkomma = anzahl > stellen ? anzahl - stellen : 0;
  if (vorkomma == 0) {
    ziel += '0';
  } else {
    ziel.append(ziffern, static_cast<std::size_t>(vorkomma));
  }
  if (stellen == 0) return;
  ziel += '.';
  for (int i = anzahl; i < stellen; ++i) ziel += '0';
  ziel.append(ziffern + vorkomma, static_cast<std::size_t>(anzahl - vorkomma));
}

}  // namespace

void ZahlGerundetAnhaengen(std::string& ziel, double wert, int nachkommastellen) {
  if (nachkommastellen < 0 || nachkommastellen > kMaxNachkommastellen) {
    throw std::invalid_argument("display pattern: unsupported number of places");
  }
  if (!std::isfinite(wert)) {
    ziel += std::isnan(wert) ? "nan" : (wert < 0 ? "-inf" : "inf");
    return;
  }
  const double betrag = std::fabs(wert);
  // betrag = mantisse * 2^exponent with a whole 53-bit mantisse.
  int exponent = 0;
  const double bruch = std::frexp(betrag, &exponent);
  const auto mantisse = static_cast<std::uint64_t>(std::ldexp(bruch, 53));
  exponent -= 53;

  if (exponent >= 0 || betrag == 0) {
    // A whole number: its digits are exact, nothing to round.
    if (wert < 0) ziel += '-';
    char ziffern[400];
    auto [ende, fehler] = std::to_chars(ziffern, ziffern + sizeof ziffern, betrag,
                                        std::chars_format::fixed, nachkommastellen);
    (void)fehler;  // the largest double has 309 digits
    ziel.append(ziffern, ende);
    return;
  }
  // betrag * 10^n = mantisse * 10^n / 2^schieben, rounded half up on the
  // exact quotient. mantisse * 1000 stays below 2^63.
  const int schieben = -exponent;
  std::uint64_t gerundet = 0;
  if (schieben < 64) {
    const std::uint64_t zaehler = mantisse * kZehnerpotenz[nachkommastellen];
    gerundet = zaehler >> schieben;
    const std::uint64_t rest = zaehler - (gerundet << schieben);
    if (rest >= (std::uint64_t{1} << (schieben - 1))) ++gerundet;
  }
  // From 2^64 on betrag is below 2^-11, so betrag * 1000 is below a half.
  if (wert < 0 && gerundet != 0) ziel += '-';
  FestkommaAnhaengen(ziel, gerundet, nachkommastellen);
}

std::string ZahlGerundet(double wert, int nachkommastellen) {
  std::string text;
  ZahlGerundetAnhaengen(text, wert, nachkommastellen);
  return text;
}

void MitMusterAnhaengen(std::string& ziel, double wert, std::string_view muster) {
  const MusterForm form = MusterLesen(muster);
  const std::size_t anfang = ziel.size();
  ZahlGerundetAnhaengen(ziel, wert, form.nachkommastellen);
  const std::size_t laenge = ziel.size() - anfang;
  const auto breite = static_cast<std::size_t>(form.breite);
  if (laenge > breite) {
    ziel.insert(anfang, 1, '%');
  } else if (laenge < breite) {
    ziel.insert(anfang, breite - laenge, ' ');
  }
}

std::string MitMuster(double wert, std::string_view muster) {
  std::string text;
  MitMusterAnhaengen(text, wert, muster);
  return text;
}

}  // namespace kalvora
