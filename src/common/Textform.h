// Texts as people hand them in: UTF-8, or Windows-1252 from an older
// spreadsheet, with characters that do not show (a zero-width space, a byte
// order mark, a soft hyphen) copied along. Names are compared in one form,
// values read without the invisible characters, and text written back in
// the encoding its input had.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kalvora {

// The characters of `text`: UTF-8 where it is valid, every other byte read as
// the Windows-1252 character it stands for.
std::u32string Zeichen(std::string_view text);

// How many characters a UTF-8 text has, the width it takes in a fixed-width
// column: every byte that does not continue a character.
constexpr std::size_t Utf8Zeichenzahl(std::string_view utf8) {
  std::size_t n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// Whether `c` does not show: the format characters (zero-width space and
// joiners, word joiner, byte order mark, soft hyphen, the marks of writing
// direction) and the control characters other than tab, CR and LF.
bool Unsichtbar(char32_t c);

// Whether the text has only bytes below 0x80: each is its own character in
// UTF-8 and Windows-1252, and none of them is a format character.
bool NurAscii(std::string_view text);

// `text` without its format characters (Unsichtbar, controls excepted: a
// NUL inside a number must stay and be refused); other bytes stay as they are.
std::string OhneFormatzeichen(std::string_view text);

// The form in which two names are the same name: invisible characters and
// the blanks, '_', '-', '.', '/' and ':' left out, letters in small case,
// a letter with a combining mark as the letter it makes (a and U+0308 as ä),
// full-width forms as the ASCII ones, then ä, ö, ü, ß written out as ae, oe,
// ue, ss and other marks dropped (é as e). "Kinderfreibeträge",
// "KINDERFREIBETRAEGE" and "Kinder\u200bfreibeträge" in UTF-8 or
// Windows-1252 all give "kinderfreibetraege". One char32_t per character.
std::u32string Vergleichsform(std::string_view name);

// The slips of the keys between two names in their Vergleichsform: a
// character inserted, removed or changed, or two neighbours swapped, counted
// in characters; more than `grenze` counts as grenze + 1.
std::size_t Tippabstand(std::u32string_view a, std::u32string_view b, std::size_t grenze);
// How many slips a name may be from `soll` to be taken for a slip: one, two
// for names of eight characters or more.
inline std::size_t Tippgrenze(std::u32string_view soll) {
  return soll.size() >= 8 ? 2 : 1;
}

// Whether two texts are the same but for the case of the ASCII letters
// (".PDF" and ".pdf"); other bytes must be equal.
bool GleichOhneGross(std::string_view a, std::string_view b);

// Whether the text is valid UTF-8 with at least one character beyond ASCII.
bool IstUtf8MitUmlaut(std::string_view text);
// Whether the text has a byte beyond ASCII that is not valid UTF-8: a text
// in Windows-1252.
bool IstWindows1252(std::string_view text);
// The same for the first bytes of a longer text, which may end inside a
// UTF-8 character.
bool IstWindows1252Anfang(std::string_view anfang);

// A UTF-8 text in Windows-1252: a character it lacks written as its nearest
// form ("−" as "-", "→" as "->", a letter with a mark it lacks as the
// letter, anything else as "?"). A byte that is no valid UTF-8 stays as it
// is: it came from a Windows-1252 input and is that character already.
std::string NachWindows1252(std::string_view utf8);

}  // namespace kalvora
