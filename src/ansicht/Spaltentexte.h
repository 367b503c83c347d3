// What a CSV column of the page's file area holds, in words (UTF-8): each
// input of a payroll case (indexed like kLohnEingaben) as a reader of a pay
// slip says it, and the columns of the income tax job; and the short words
// of each input in a list of columns beside its rule (the batch tool's help).
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace kalvora {

// The column of input `eingabe`; `netto`: the job that searches the gross
// wage, whose wage column holds the wanted net wage.
std::string_view LohnSpaltentext(std::size_t eingabe, bool netto);

// The columns of the income tax job: 0 the income, 1 the table.
std::string_view EstSpaltentext(std::size_t spalte);

// The short words of an input in a list of columns, which shows its rule's
// values and what happens without it beside them.
struct Spaltenkurztext {
  // A coded field: what each code means, from its rule's lowest code on
  // (empty: the code alone); a field of words: what each word means, in the
  // order of its words.
  std::span<const std::string_view> werte;
  // Words after the values, with their own leading separator.
  std::string_view zusatz;
};

// Indexed like kLohnEingaben.
Spaltenkurztext LohnSpaltenkurztext(std::size_t eingabe);

}  // namespace kalvora
