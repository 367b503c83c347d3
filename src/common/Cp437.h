// Code page 437, the character set of every screen text, file and print-out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalvora {

// The Unicode code point shown for a code page 437 byte. 01h-1Fh and 7Fh are
// the graphic glyphs of the PC text screen; 00h stays U+0000.
char32_t Cp437NachUnicode(unsigned char byte) noexcept;

// The code page 437 byte of a code point, or nothing when the code page has
// no such character.
std::optional<unsigned char> UnicodeNachCp437(char32_t zeichen) noexcept;

// Whole texts. Utf8NachCp437 throws std::invalid_argument on malformed UTF-8 or
// a character the code page lacks.
std::string Cp437NachUtf8(std::string_view cp437);
std::string Utf8NachCp437(std::string_view utf8);

}  // namespace kalvora
