// The names of the payroll inputs as people write them: the batch tool's
// column names, the page's labels and the plain long German forms, one
// table; two names are the same name in their Vergleichsform (case, umlauts,
// blanks, invisible characters and the encoding aside). A name that is none
// of them but means an input (a slip of the keys, or other words such as
// "Kinder") is told apart, so that a face can refuse it with the name to use
// rather than pass it by.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "engine/LohnEingaben.h"

namespace kalvora {

// What a case is read for: its net wage from the gross wage, or the gross
// wage for a wanted net wage (the wage field then holds the net wage).
enum class Fallmodus { Nettolohn, NettoZuBrutto };

// The batch tool's name of input `eingabe` in the mode: Nettolohn for the
// wage field of the net-to-gross search, the input table's name otherwise.
std::string_view EingabeName(std::size_t eingabe, Fallmodus modus);

// The input a name is a spelling of, in the mode; nothing for any other name.
std::optional<std::size_t> EingabeZuName(std::string_view name, Fallmodus modus);

// A name that is no spelling of an input but means one.
struct GemeinteEingabe {
  std::size_t eingabe;
  bool tippfehler;  // a slip of the keys; otherwise other words for it
};
// Another case aside, a slip is a letter missing, added, changed or two
// neighbours swapped (two such for names of eight letters or more),
// counted in characters.
std::optional<GemeinteEingabe> EingabeGemeint(std::string_view name, Fallmodus modus);

// The accepted spellings, for the help texts and the tests: each with its
// input and the mode it holds in (nothing: both).
struct Schreibweise {
  std::size_t eingabe;
  std::string_view name;  // UTF-8
  std::optional<Fallmodus> nurIn = std::nullopt;
};
std::span<const Schreibweise> Schreibweisen();

}  // namespace kalvora
