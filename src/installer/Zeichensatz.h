// The few code page 437 characters of the installer's screens, shown on a
// UTF-8 terminal.
#pragma once

#include <string>
#include <string_view>

namespace kalvora::installer {

// ASCII stays as it is; the frame characters and umlauts of the installer's
// texts become their UTF-8 form. Any other byte above 7Fh shows as "?".
std::string Cp437NachUtf8(std::string_view cp437);

}  // namespace kalvora::installer
