// The rules of an input field: how wide it is, how many characters it takes
// before the point, and which values it accepts once the number is read. The
// screens and the batch calculator check a value through the same rule.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace kalvora {

enum class FeldRegel {
  Frei,         // any value the field admits
  Ganz,         // a whole number from `von` to `bis`
  Halbe,        // 0, 0.5, 1, ... up to `bis`
  NegativNull,  // a negative value becomes 0
  Hoechstens,   // must not exceed `bis`
  Zwischen,     // from `von` to `bis`, any fraction
  GanzerTeil,   // the whole part of the value, from `von` to `bis`
};

// A code of a field that is given by its word, not its number.
struct Wertname {
  double wert;
  std::string_view name;
};

struct FeldArt {
  int breite;    // cells of the field
  int vorkomma;  // most characters before the point
  FeldRegel regel = FeldRegel::Frei;
  double von = 0;
  double bis = 0;
  // A field of words (a choice that is no number, such as West and Ost):
  // each word and the code it stands for. Such a field takes its words
  // alone, never a number.
  std::span<const Wertname> namen{};
};

// The code of a word of a field of words, the case of the letters and the
// blanks around it aside; nothing for any other text.
std::optional<double> WertAusName(const FeldArt& art, std::string_view text);

// The word of a code of a field of words; empty for any other code.
std::string_view NameDesWerts(const FeldArt& art, double wert);

// Applies the rule to a value that was read: false when the field refuses it,
// otherwise true with `wert` adjusted (a negative value made 0). The range is
// tested before a whole number is cut from the value.
bool RegelAnwenden(const FeldArt& art, double& wert);

}  // namespace kalvora
