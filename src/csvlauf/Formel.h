// Cells a spreadsheet would take as a formula. By default every input cell
// comes back byte for byte; on request such a cell is written so that the
// spreadsheet shows it as text.
#pragma once

#include <string>
#include <string_view>

namespace kalvora {

// Whether a spreadsheet would read the cell as a formula or a command: it
// begins with =, +, -, @, a tab or a CR and is no number ("-12,5" stays).
bool IstFormelzelle(std::string_view zelle);

// The cell with a ' in front when it is a formula cell, else as it is.
std::string FormelEntschaerft(std::string_view zelle);

}  // namespace kalvora
