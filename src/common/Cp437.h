// Code page 437, the character set of every screen text, file and print-out.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kalvora {

// The table: Unicode code points of the bytes 00h-1Fh and 80h-FFh (the bytes
// 20h-7Eh are ASCII, 7Fh is U+2302). Read it through the functions below.
namespace cp437 {
inline constexpr std::array<char16_t, 32> kSteuerzeichen = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  //
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  //
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  //
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

inline constexpr std::array<char16_t, 128> kObereHaelfte = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  //
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  //
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  //
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  //
};
}  // namespace cp437

// The Unicode code point shown for a code page 437 byte. 01h-1Fh and 7Fh are
// the graphic glyphs of the PC text screen; 00h stays U+0000.
constexpr char32_t Cp437NachUnicode(unsigned char byte) noexcept {
  if (byte < 0x20) return cp437::kSteuerzeichen[byte];
  if (byte == 0x7F) return 0x2302;
  if (byte < 0x80) return byte;
  return cp437::kObereHaelfte[byte - 0x80];
}

// The code page 437 byte of a code point, or nothing when the code page has
// no such character.
constexpr std::optional<unsigned char> UnicodeNachCp437(char32_t zeichen) noexcept {
  if (zeichen >= 0x20 && zeichen < 0x7F) return static_cast<unsigned char>(zeichen);
  for (int b = 0; b < 256; ++b) {
    if (Cp437NachUnicode(static_cast<unsigned char>(b)) == zeichen) {
      return static_cast<unsigned char>(b);
    }
  }
  return std::nullopt;
}

enum class Cp437Umwandlung { Gut, KaputtesUtf8, FehlendesZeichen };

// Converts UTF-8 text to code page 437, handing each byte to `aus`, and stops
// at the first malformed sequence or character the code page lacks. Control
// characters below 20h pass unchanged (CR, LF, ESC in control strings). Used at
// run time and, for the `_cp` literals, at compile time.
template <class Aus>
constexpr Cp437Umwandlung Cp437Umwandeln(std::string_view utf8, Aus&& aus) {
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    const std::size_t laenge = b0 < 0x80           ? 1
                               : (b0 >> 5) == 0x6  ? 2
                               : (b0 >> 4) == 0xE  ? 3
                               : (b0 >> 3) == 0x1E ? 4
                                                   : 0;
    if (laenge == 0 || i + laenge > utf8.size()) return Cp437Umwandlung::KaputtesUtf8;
    char32_t c = laenge == 1 ? b0 : b0 & (0x7F >> laenge);
    for (std::size_t k = 1; k < laenge; ++k) {
      const auto b = static_cast<unsigned char>(utf8[i + k]);
      if ((b & 0xC0) != 0x80) return Cp437Umwandlung::KaputtesUtf8;
      c = (c << 6) | (b & 0x3F);
    }
    i += laenge;
    if (c < 0x20) {
      aus(static_cast<char>(c));
      continue;
    }
    const auto byte = UnicodeNachCp437(c);
    if (!byte) return Cp437Umwandlung::FehlendesZeichen;
    aus(static_cast<char>(*byte));
  }
  return Cp437Umwandlung::Gut;
}

// Appends the UTF-8 of `c`, a character of the Basic Multilingual Plane.
void Utf8Anhaengen(std::string& aus, char32_t c);

// Whole texts. Utf8NachCp437 throws std::invalid_argument on malformed UTF-8 or
// a character the code page lacks.
std::string Cp437NachUtf8(std::string_view cp437);
std::string Utf8NachCp437(std::string_view utf8);

// What a message says of a character the code page lacks.
inline constexpr std::string_view kZeichenFremd =
    "ein Zeichen, das der Zeichensatz des Programms nicht kennt";

}  // namespace kalvora
