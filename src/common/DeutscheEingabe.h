// Numbers typed as a German reader writes them (points between the
// thousands, a decimal comma: "1.234.567,50"), for the web page; written
// so by DeutscheZahl (common/Muster.h).
#pragma once

#include <string>
#include <string_view>

namespace kalvora {

// A number typed in the German way, as the field checks read numbers (a
// decimal point, no thousands points): "1.000.000" -> "1000000",
// "3.000,50" -> "3000.50", "13,4" -> "13.4". Points are taken as thousands
// points only where they stand before groups of three digits ("1.000",
// "12.345,6"); any other text comes back unchanged, blanks around it
// removed ("3000.50", "1.5", "12-3"), for the checks to take or refuse. The
// minus sign U+2212 is read as "-".
std::string ZahlAusDeutsch(std::string_view text);

}  // namespace kalvora
