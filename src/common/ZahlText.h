// Number texts: how the program writes a number without a display pattern
// (in Stamm.dat, on the print-out and on screens).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/Cp437Literal.h"

namespace kalvora {

// The shortest decimal text that reads back as the same double: no blank, a
// minus sign only for negative values, no zero before the point below 1, no
// trailing zeros, never an exponent (0.5 -> ".5", -0.5 -> "-.5", 4200 -> "4200",
// 0 -> "0"). Values that are not finite come out as "nan", "inf" or "-inf".
std::string ZahlText(double wert);

// The free format: a blank or the minus sign, the digits, one blank
// (3 -> " 3 ", 1.5 -> " 1.5 ", 0.5 -> " .5 ", -2 -> "-2 ").
std::string ZahlFrei(double wert);

// The value of a decimal text ("3001.65", "-12", "+7", ".5"), correctly
// rounded; 0 for a text that does not begin with a number.
double DezimalWert(std::string_view text);

// Reading a number as the numeric field editor reads its field back: the
// checks of the field's text and its value.
enum class ZahlFeldFehler {
  Keiner,
  Punkt,     // more than one decimal point
  Minus,     // more than one minus sign
  Vorkomma,  // too many characters before the point, or none and too many in all
};

struct ZahlFeldWert {
  ZahlFeldFehler fehler = ZahlFeldFehler::Keiner;
  double wert = 0;  // only when there is no error
};

// `text` is the field's text without blanks and with "." as decimal point.
// The checks count characters from the right: a second "." or "-" is an
// error; digits and "-" left of the rightmost point must not exceed
// `vorkomma`, and when there are none of them (no point, or nothing before
// it: ".5") all digits, "-" and "." together must not.
// The value is the leading number of the text: optional "-", digits,
// optional "." and digits; it ends at the first other character ("12-3"
// gives 12) and is 0 when the text does not begin with a number.
ZahlFeldWert ZahlFeldLesen(std::string_view text, int vorkomma);

// What the checks and the value of a field's text need of it.
struct Zahlbild {
  int punkte = 0;
  int minusZeichen = 0;
  int vorPunkt = 0;        // digits and "-" left of the point
  int stellen = 0;         // digits, "." and "-"
  std::uint64_t ganz = 0;  // the digits of the leading number without the point
  int ziffern = 0;
  int nachkomma = 0;
};
// The usual text, digits behind an optional minus with at most one point,
// in one tight pass into `b`; false for any other text (`b` then holds
// nothing to go by).
bool GewoehnlichLesen(std::string_view text, Zahlbild& b);
// ZahlFeldLesen of `text` from its picture `b`.
ZahlFeldWert ZahlFeldWertAus(std::string_view text, const Zahlbild& b, int vorkomma);

// The numeric editor's messages: UTF-8 for the batch calculator, code page
// 437 for the screen. For a failed check (empty for Keiner) and for a key the
// editor does not take.
struct ZahlFeldText {
  const char* utf8;
  std::string_view cp437;
};
inline constexpr ZahlFeldText kZahlFeldTexte[] = {
    {"", ""},
    {"Nur 1 Komma kann eingegeben werden", "Nur 1 Komma kann eingegeben werden"_cp},
    {"Es ist nur 1 Minuszeichen am Anfang zulässig",
     "Es ist nur 1 Minuszeichen am Anfang zulässig"_cp},
    {"zu viele Vorkommastellen oder falsche Eingabe",
     "zu viele Vorkommastellen oder falsche Eingabe"_cp},
};
constexpr const ZahlFeldText& ZahlFeldMeldungen(ZahlFeldFehler fehler) {
  return kZahlFeldTexte[static_cast<int>(fehler)];
}
inline const char* ZahlFeldMeldung(ZahlFeldFehler fehler) {
  return ZahlFeldMeldungen(fehler).utf8;
}
inline constexpr ZahlFeldText kNurNumerischText{"Es sind nur numerische Zeichen zulässig",
                                                "Es sind nur numerische Zeichen zulässig"_cp};
inline constexpr const char* kNurNumerisch = kNurNumerischText.utf8;

}  // namespace kalvora
