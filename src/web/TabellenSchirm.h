// A tax table on the page's screen: the printed lines with their amounts in
// the German form; the print-out keeps the program's lines.
#pragma once

#include <string>
#include <string_view>

namespace kalvora {

// `text` (UTF-8 lines) with every amount of a table row written the German
// way (3001.65 -> 3.001,65, 29970 -> 29.970), ending in the column where it
// ended, the blanks to its left giving way for the longer text while one
// stays. The header's lines (box drawing) stay as they are.
std::string TabelleFuerDenSchirm(std::string_view text);

}  // namespace kalvora
