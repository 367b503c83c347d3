// What a CSV column of the page's file area holds, in words (UTF-8): each
// input of a payroll case (indexed like kLohnEingaben) as a reader of a pay
// slip says it, and the columns of the income tax job.
#pragma once

#include <cstddef>
#include <string_view>

namespace kalvora {

// The column of input `eingabe`; `netto`: the job that searches the gross
// wage, whose wage column holds the wanted net wage.
std::string_view LohnSpaltentext(std::size_t eingabe, bool netto);

// The columns of the income tax job: 0 the income, 1 the table.
std::string_view EstSpaltentext(std::size_t spalte);

}  // namespace kalvora
