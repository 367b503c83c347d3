// Input and names shown in a message: on one line, whatever they hold, and
// nothing in them acts on the terminal.
#pragma once

#include <string>
#include <string_view>

namespace kalvora {

// How much of the input a message quotes at most.
inline constexpr size_t kZitatHoechstens = 60;

// The text with its control bytes written as escapes (\r, \n, \t, \0,
// \xNN): C0 and DEL, and C1 both as a single byte 80h-9Fh outside UTF-8 and
// as its UTF-8 form C2 80 to C2 9F (each byte escaped); letters in UTF-8 and
// other single bytes stay. For every name a message shows: a file, an
// option, a column.
std::string Lesbar(std::string_view text);

// A cell's text quoted: Lesbar in double quotes. A text longer than
// kZitatHoechstens bytes is cut there (not inside a UTF-8 character), marked
// with "…" and followed by its length in bytes.
std::string Zitat(std::string_view text);

}  // namespace kalvora
