// Reading the value of one input field, as the forms read it, with the rule
// it breaks as data: every face words a refusal itself.
#pragma once

#include <string>
#include <string_view>

#include "common/FeldRegel.h"

namespace kalvora {

// Why a field's value is refused, or what is missing.
enum class Verstoss {
  Keiner,
  Fehlt,           // not given where it must be given
  Leer,            // given empty where emptiness means nothing
  KeineZahl,       // the text is not one number
  ZuLang,          // more characters than the field has cells
  Punkt,           // more than one decimal point
  Minus,           // more than one minus sign
  Vorkomma,        // too many characters before the point
  ZuGross,         // above the most the field shows
  NichtErlaubt,    // outside the values the field's rule allows
  NegativeAnzahl,  // a negative count of days or weeks
};

// The rule's name as data for the faces' scripts and tables: "fehlt", "leer",
// "keineZahl", "zuLang", "punkt", "minus", "vorkomma", "zuGross",
// "nichtErlaubt", "negativeAnzahl"; "" for Keiner.
const char* VerstossName(Verstoss verstoss);

// How a text writes its numbers: with a decimal point (or comma), or in the
// German way, with points between the thousands ("4.500,50").
enum class Zahlweise { Punkt, Deutsch };

// The text without the blanks around it: they stand in untouched cells.
std::string_view OhneBlanks(std::string_view text);

// Whether the whole text is one number: an optional sign, digits, at most one
// point or comma, at least one digit.
bool IstZahl(std::string_view text);

// The most a field shows: its places before the point, all nines, with two
// decimals (9999999.99 for seven); a third decimal beyond it is refused.
double FeldHoechstwert(const FeldArt& art);

// The decimals a field's text can hold beside the places before the point.
int FeldNachkommastellen(const FeldArt& art);

struct Feldlesung {
  double wert = 0;
  Verstoss verstoss = Verstoss::Keiner;
  // The text the value was read from: the given one without the blanks
  // around it, or the number's text.
  std::string text;
};

// The value of a field typed as `text`: the whole text one number (an
// optional sign, digits, at most one point or comma), invisible characters
// left out, then the editor's checks, the most the field shows and its rule.
// An empty text is Verstoss::Leer.
Feldlesung FeldLesen(std::string_view text, const FeldArt& art, Zahlweise weise);
// The same into `wert` and `gelesen` (the text the value was read from, which
// keeps its storage from value to value); returns the rule broken.
Verstoss FeldLesen(std::string_view text, const FeldArt& art, Zahlweise weise, double& wert,
                   std::string& gelesen);

// The value of a field given as a number: a number that is a value of the
// field's decimals but for the last bits of a binary fraction (3000 * 1.1)
// is read as that value; any other as the text of its shortest form, so that
// a real further decimal is refused as typing it would be.
Feldlesung FeldLesen(double zahl, const FeldArt& art);

}  // namespace kalvora
