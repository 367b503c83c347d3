#include "common/Muster.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include <fast_float/fast_float.h>
#include <fmt/compile.h>

#include "common/ZahlText.h"

namespace kalvora {
namespace {

constexpr int kMaxNachkommastellen = 3;
// 10^0 to 10^19, every power of ten a 64-bit number holds.
constexpr auto kZehnerpotenz = [] {
  std::array<std::uint64_t, 20> t{};
  t[0] = 1;
  for (std::size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
  return t;
}();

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

// The digits 00 to 99 in pairs: two digits for each division.
constexpr char kPaare[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839404142434445"
    "46"
    "47484950515253545556575859606162636465666768697071727374757677787980818283848586878889909192"
    "93"
    "949596979899";

// How many digits `zahl` has, at least one: from its bits, log10(2) being
// about 1233 / 4096, the number of digits or one more.
int Ziffernzahl(std::uint64_t zahl) {
  const std::uint64_t ungleichNull = zahl | 1;  // 0 has a digit as 1 has
  const int stufe = static_cast<int>(std::bit_width(ungleichNull)) * 1233 >> 12;
  return stufe + 1 - (ungleichNull < kZehnerpotenz[static_cast<std::size_t>(stufe)] ? 1 : 0);
}

// The digits of `zahl` (at least one), written from the right so that they
// end at `ende`.
template <class Ganz>
void ZiffernBis(char* ende, Ganz zahl) {
  while (zahl >= 100) {
    const Ganz rest = zahl % 100;
    zahl /= 100;
    std::memcpy(ende -= 2, kPaare + 2 * rest, 2);
  }
  if (zahl >= 10) {
    std::memcpy(ende - 2, kPaare + 2 * zahl, 2);
  } else {
    ende[-1] = static_cast<char>('0' + zahl);
  }
}

// Writes `ganz` / 10^kStellen with a point before the last kStellen digits
// and at least one digit before the point, behind an optional minus sign,
// into `ziel`; returns the length.
template <int kStellen>
[[gnu::always_inline]] inline std::size_t FestkommaSchreibenMit(char* ziel, bool minus,
                                                                std::uint64_t ganz, char punkt) {
  constexpr std::uint64_t kTeiler = kZehnerpotenz[kStellen];
  const std::uint64_t vor = ganz / kTeiler;
  const auto nach = static_cast<std::uint32_t>(ganz % kTeiler);
  char* p = ziel;
  if (minus) *p++ = '-';
  p += Ziffernzahl(vor);
  // In 32 bits where the number fits: every amount of a pay period does.
  if (vor <= UINT32_MAX) {
    ZiffernBis(p, static_cast<std::uint32_t>(vor));
  } else {
    ZiffernBis(p, vor);
  }
  if constexpr (kStellen > 0) {
    *p++ = punkt;
    if constexpr (kStellen == 1) *p++ = static_cast<char>('0' + nach);
    if constexpr (kStellen == 3) *p++ = static_cast<char>('0' + nach / 100);
    if constexpr (kStellen >= 2) {
      std::memcpy(p, kPaare + 2 * (nach % 100), 2);
      p += 2;
    }
  }
  return static_cast<std::size_t>(p - ziel);
}

// The same for 0 to kMaxNachkommastellen places, into `ziel` with room for
// 24 bytes.
std::size_t FestkommaSchreiben(char* ziel, bool minus, std::uint64_t ganz, int stellen,
                               char punkt = '.') {
  static_assert(kMaxNachkommastellen == 3);
  switch (stellen) {
    case 0:
      return FestkommaSchreibenMit<0>(ziel, minus, ganz, punkt);
    case 1:
      return FestkommaSchreibenMit<1>(ziel, minus, ganz, punkt);
    case 2:
      return FestkommaSchreibenMit<2>(ziel, minus, ganz, punkt);
    default:
      return FestkommaSchreibenMit<3>(ziel, minus, ganz, punkt);
  }
}

// The value rounded to `nachkommastellen` places, half away from zero on
// the exact binary value, as the whole number of the last place; only for
// finite values below 2^52.
std::uint64_t GerundetGanz(double betrag, int nachkommastellen) {
  // betrag = mantisse * 2^exponent, read straight from the bits of the double.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &betrag, sizeof bits);
  const int gespeicherterExponent = static_cast<int>(bits >> 52);
  std::uint64_t mantisse = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = -1074;  // subnormal numbers
  if (gespeicherterExponent != 0) {
    mantisse |= std::uint64_t{1} << 52;
    exponent = gespeicherterExponent - 1075;
  }
  // betrag * 10^n = mantisse * 10^n / 2^schieben, rounded half up on the
  // exact quotient. mantisse * 1000 stays below 2^63.
  const int schieben = -exponent;
  if (schieben >= 64) return 0;  // betrag is below 2^-11, betrag * 1000 below a half
  const std::uint64_t zaehler = mantisse * kZehnerpotenz[nachkommastellen];
  std::uint64_t gerundet = zaehler >> schieben;
  const std::uint64_t rest = zaehler - (gerundet << schieben);
  if (rest >= (std::uint64_t{1} << (schieben - 1))) ++gerundet;
  return gerundet;
}

void StellenPruefen(int nachkommastellen) {
  if (nachkommastellen < 0 || nachkommastellen > kMaxNachkommastellen) {
    throw std::invalid_argument("display pattern: unsupported number of places");
  }
}

// From 2^52 on every double is a whole number.
constexpr double kGanzAb = 4503599627370496.0;

// ZahlGerundetSchreiben, for the loop of ZahlenGerundetSchreiben too.
inline std::size_t Schreiben(char* ziel, double wert, int nachkommastellen, char punkt) {
  StellenPruefen(nachkommastellen);
  if (!std::isfinite(wert)) {
    const std::string_view text = std::isnan(wert) ? "nan" : (wert < 0 ? "-inf" : "inf");
    std::memcpy(ziel, text.data(), text.size());
    return text.size();
  }
  const double betrag = std::fabs(wert);
  if (betrag >= kGanzAb) {
    // Its digits are exact.
    char* p = ziel;
    if (wert < 0) *p++ = '-';
    // The exact digits; the largest double has 309 of them. A whole number:
    // its places are zeros.
    p = fmt::format_to_n(p, kZahlGerundetHoechstens - 6, FMT_COMPILE("{:.0f}"), betrag).out;
    if (nachkommastellen > 0) {
      *p++ = punkt;
      for (int i = 0; i < nachkommastellen; ++i) *p++ = '0';
    }
    return static_cast<std::size_t>(p - ziel);
  }
  const std::uint64_t gerundet = GerundetGanz(betrag, nachkommastellen);
  const bool minus = wert < 0 && gerundet != 0;
  // Two places, as every amount has, without a choice of the places.
  if (nachkommastellen == 2) return FestkommaSchreibenMit<2>(ziel, minus, gerundet, punkt);
  return FestkommaSchreiben(ziel, minus, gerundet, nachkommastellen, punkt);
}

}  // namespace

std::size_t ZahlGerundetSchreiben(char* ziel, double wert, int nachkommastellen, char punkt) {
  return Schreiben(ziel, wert, nachkommastellen, punkt);
}

std::size_t ZahlenGerundetSchreiben(char* ziel, std::span<const double> werte,
                                    std::span<const int> nachkommastellen, char trenner,
                                    char punkt) {
  char* p = ziel;
  for (std::size_t i = 0; i < werte.size(); ++i) {
    if (i > 0) *p++ = trenner;
    p += Schreiben(p, werte[i], nachkommastellen[i], punkt);
  }
  return static_cast<std::size_t>(p - ziel);
}

void ZahlGerundetAnhaengen(std::string& ziel, double wert, int nachkommastellen) {
  char text[kZahlGerundetHoechstens];
  ziel.append(text, ZahlGerundetSchreiben(text, wert, nachkommastellen));
}

double ZahlGerundetWert(double wert, int nachkommastellen) {
  StellenPruefen(nachkommastellen);
  const double betrag = std::fabs(wert);
  if (!std::isfinite(wert) || betrag >= kGanzAb) return wert;
  const std::uint64_t ganz = GerundetGanz(betrag, nachkommastellen);
  double gerundet = 0;
  if (ganz < (std::uint64_t{1} << 53)) {
    // Both are exact doubles, so the one division rounds to the double that
    // the decimal text reads back as.
    gerundet = static_cast<double>(ganz) / static_cast<double>(kZehnerpotenz[nachkommastellen]);
  } else {
    char text[32];
    const std::size_t laenge = FestkommaSchreiben(text, false, ganz, nachkommastellen);
    fast_float::from_chars(text, text + laenge, gerundet);
  }
  return wert < 0 && gerundet != 0 ? -gerundet : gerundet;
}

std::string ZahlGerundet(double wert, int nachkommastellen) {
  std::string text;
  ZahlGerundetAnhaengen(text, wert, nachkommastellen);
  return text;
}

namespace {

enum class Ueberlauf { Markieren, Ausschreiben };

// The rounded value right-aligned in the pattern's width; a value too wide is
// cut to the width behind the mark, or written in full.
void Ausrichten(std::string& ziel, double wert, std::string_view muster, Ueberlauf ueberlauf) {
  const MusterForm form = MusterLesen(muster);
  const std::size_t anfang = ziel.size();
  ZahlGerundetAnhaengen(ziel, wert, form.nachkommastellen);
  const std::size_t laenge = ziel.size() - anfang;
  const auto breite = static_cast<std::size_t>(form.breite);
  if (laenge < breite) {
    ziel.insert(anfang, breite - laenge, ' ');
  } else if (laenge > breite && ueberlauf == Ueberlauf::Markieren) {
    ziel.resize(anfang + breite - 1);
    ziel.insert(anfang, 1, '%');
  }
}

}  // namespace

void MitMusterAnhaengen(std::string& ziel, double wert, std::string_view muster) {
  Ausrichten(ziel, wert, muster, Ueberlauf::Markieren);
}

void MindestensMusterbreiteAnhaengen(std::string& ziel, double wert, std::string_view muster) {
  Ausrichten(ziel, wert, muster, Ueberlauf::Ausschreiben);
}

std::string MitMuster(double wert, std::string_view muster) {
  std::string text;
  MitMusterAnhaengen(text, wert, muster);
  return text;
}

std::string DeutscheZahl(double wert, int stellen) {
  const std::string text = ZahlGerundet(wert, stellen);
  const size_t punkt = text.find('.');
  const size_t ziffernEnde = punkt == std::string::npos ? text.size() : punkt;
  const size_t ziffernAnfang = text[0] == '-' ? 1 : 0;
  std::string deutsch = text.substr(0, ziffernAnfang);
  for (size_t i = ziffernAnfang; i < ziffernEnde; ++i) {
    if (i > ziffernAnfang && (ziffernEnde - i) % 3 == 0) deutsch += '.';
    deutsch += text[i];
  }
  if (punkt != std::string::npos) deutsch += ',' + text.substr(punkt + 1);
  return deutsch;
}

std::string DeutscheZahlWieGeschrieben(std::string_view zahl) {
  const std::size_t punkt = zahl.find('.');
  const int stellen =
      punkt == std::string_view::npos ? 0 : static_cast<int>(zahl.size() - punkt - 1);
  return DeutscheZahl(DezimalWert(zahl), stellen);
}

}  // namespace kalvora
