/*
 * Decodes text that may mix UTF-8 and Windows-1252, and derives from it comparison keys, cleaned
 * values and re-encoded output. Most conversions run through JedesZeichen, which passes each
 * character to a callback with its source bytes and whether they were valid UTF-8. The encoding
 * tests call Utf8Zeichen directly, because a failed decode is the answer they look for.
 * Vergleichsform yields the keys on which Tippabstand counts slips. The functions share only
 * constant tables, so no order of calls is needed.
 */
#include "common/Textform.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace kalvora {
namespace {

// Windows-1252 80h-9Fh; the five bytes it leaves free stand for the C1
// controls of the same number.
constexpr std::array<char16_t, 32> kW1252Mitte = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  //
};

// The letters of U+0100-U+017F without their marks.
constexpr std::string_view kLateinA =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRrSs"
    "SsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
// Klein and NachWindows1252 index this table with c - 0x100 for the whole range, so a missing
// letter would shift the later ones and end in a read past the table.
static_assert(kLateinA.size() == 0x80);

// The next character of `text` from `i` as UTF-8; -1 (and nothing taken)
// where the bytes there are no valid UTF-8.
long Utf8Zeichen(std::string_view text, std::size_t& i) {
  // The caller must keep i below text.size(), as the first byte is read without a check.
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  int folge = 0;
  char32_t wert = 0;
  char32_t kleinster = 0;
  // C0 and C1 could only begin overlong forms of ASCII, and bytes from F5 up would pass U+10FFFF,
  // so none of them counts as a lead byte.
  if (c >= 0xC2 && c <= 0xDF) {
    folge = 1, wert = c & 0x1F, kleinster = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    folge = 2, wert = c & 0x0F, kleinster = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    folge = 3, wert = c & 0x07, kleinster = 0x10000;
  } else {
    return -1;
  }
  for (int k = 1; k <= folge; ++k) {
    if (i + static_cast<std::size_t>(k) >= text.size()) return -1;
    const unsigned char f = b(i + static_cast<std::size_t>(k));
    if ((f & 0xC0) != 0x80) return -1;
    wert = (wert << 6) | (f & 0x3F);
  }
  // Refuses overlong forms and surrogates: E0 80 AF gives 0x2F, below the 0x800 that three bytes
  // must reach, and ED A0 80 gives 0xD800. Only after this test does i move.
  if (wert < kleinster || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) return -1;
  i += static_cast<std::size_t>(folge) + 1;
  return static_cast<long>(wert);
}

char32_t W1252Zeichen(unsigned char c) {
  if (c >= 0x80 && c <= 0x9F) return kW1252Mitte[c - 0x80];
  return c;
}

// A failed decode uses up one byte, not the whole presumed sequence. In E4 68 the E4 asks for two
// continuation bytes, finds none and is passed on as ä; the 68 is then decoded afresh as h.
template <class F>
void JedesZeichen(std::string_view text, F&& f) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t anfang = i;
    const long z = Utf8Zeichen(text, i);
    if (z < 0) {
      f(W1252Zeichen(static_cast<unsigned char>(text[i])), text.substr(i, 1), false);
      ++i;
    } else {
      f(static_cast<char32_t>(z), text.substr(anfang, i - anfang), true);
    }
  }
}

bool Kombinierend(char32_t c) {
  return c >= 0x0300 && c <= 0x036F;
}

bool Zwischenzeichen(char32_t c) {
  return c == ' ' || c == '_' || c == '-' || c == '.' || c == '/' || c == ':' || c == 0x00A0 ||
         (c >= 0x2000 && c <= 0x200A) || (c >= 0x2010 && c <= 0x2015) || c == 0x202F ||
         c == 0x2212 || c == 0x3000;
}

// A small letter for the capitals of ASCII and Latin-1 (and the capital ß).
char32_t Klein(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + ('a' - 'A');
  // D7 is the multiplication sign; adding 0x20 would turn it into the division sign F7.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x1E9E) return 0xDF;
  // This drops the mark along with the case: U+0160 finds 'S' in the table, and setting bit 0x20
  // makes it 's'.
  if (c >= 0x100 && c <= 0x17F) return static_cast<unsigned char>(kLateinA[c - 0x100]) | 0x20;
  return c;
}

// Expects letters that have been through Klein; a capital such as U+00C4 would be appended
// unchanged.
void Umschreiben(char32_t c, std::u32string& aus) {
  switch (c) {
    case 0xE4:
      aus += U"ae";
      return;
    case 0xF6:
      aus += U"oe";
      return;
    case 0xFC:
      aus += U"ue";
      return;
    case 0xDF:
      aus += U"ss";
      return;
    case 0xE6:
      aus += U"ae";
      return;
    default:
      break;
  }
  // The Latin-1 letters with a mark, as their letter.
  static constexpr std::u32string_view kOhneMarke =
      U"aaaaaaaceeeeiiii"
      U"dnooooo\u00f7ouuuuyty";  // E0-FF; ä ö ü æ above
  if (c >= 0xE0 && c <= 0xFF) {
    aus += kOhneMarke[c - 0xE0];
    return;
  }
  aus += c;
}

}  // namespace

bool NurAscii(std::string_view text) {
  // Eight bytes at a time, then the rest: the high bits of them all.
  const char* p = text.data();
  std::size_t n = text.size();
  std::uint64_t hoch = 0;
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t acht = 0;
    // The copy allows a text that starts at any address, and the byte order does not matter
    // because the mask tests the same bit in each byte.
    std::memcpy(&acht, p, 8);
    hoch |= acht;
  }
  for (; n > 0; ++p, --n) hoch |= static_cast<unsigned char>(*p);
  return (hoch & 0x8080808080808080u) == 0;
}

std::u32string Zeichen(std::string_view text) {
  std::u32string aus;
  JedesZeichen(text, [&](char32_t c, std::string_view, bool) { aus += c; });
  return aus;
}

bool Unsichtbar(char32_t c) {
  if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || (c >= 0x7F && c <= 0x9F)) return true;
  return c == 0x00AD || c == 0x034F || c == 0x061C || c == 0x180E || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
         (c >= 0x2066 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFE00 && c <= 0xFE0F);
}

std::string OhneFormatzeichen(std::string_view text) {
  // ASCII has no format characters (its controls stay): most cells are
  // nothing else and are taken as they are.
  if (NurAscii(text)) return std::string(text);
  std::string aus;
  JedesZeichen(text, [&](char32_t c, std::string_view bytes, bool utf8) {
    const bool steuer = c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
    // A lone byte AD reads as U+00AD too, but is no valid UTF-8 and therefore stays; only the
    // UTF-8 form C2 AD is removed.
    if (utf8 && Unsichtbar(c) && !steuer) return;
    aus += bytes;
  });
  return aus;
}

std::u32string Vergleichsform(std::string_view name) {
  // Two passes are needed: a combining diaeresis must find its letter as a single character,
  // already small, before Umschreiben spreads the umlaut over two. U and U+0308 become u, then ü,
  // then "ue".
  std::u32string klein;
  JedesZeichen(name, [&](char32_t c, std::string_view, bool) {
    if (Unsichtbar(c) || c == '\t' || c == '\r' || c == '\n' || Zwischenzeichen(c)) return;
    if (c >= 0xFF01 && c <= 0xFF5E) c -= 0xFEE0;  // full-width forms
    if (Kombinierend(c)) {
      // A diaeresis makes the umlaut of the letter before it; other marks go.
      if (c == 0x0308 && !klein.empty()) {
        char32_t& vor = klein.back();
        if (vor == 'a') vor = 0xE4;
        if (vor == 'o') vor = 0xF6;
        if (vor == 'u') vor = 0xFC;
      }
      return;
    }
    klein += Klein(c);
  });
  std::u32string aus;
  for (char32_t c : klein) Umschreiben(c, aus);
  return aus;
}

std::size_t Tippabstand(std::u32string_view a, std::u32string_view b, std::size_t grenze) {
  // Each surplus character costs at least one slip, so the difference in length alone can settle
  // the result without building the table.
  if (std::max(a.size(), b.size()) - std::min(a.size(), b.size()) > grenze) return grenze + 1;
  // d[i][j] is the smallest number of slips that turns the first i characters of a into the first
  // j of b.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t anders = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + anders});
      // Two swapped neighbours cost one slip instead of two changes: for "lohn" and "lonh",
      // d[4][4] becomes d[2][2] + 1 = 1.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return std::min(d[a.size()][b.size()], grenze + 1);
}

bool IstUtf8MitUmlaut(std::string_view text) {
  bool umlaut = false;
  for (std::size_t i = 0; i < text.size();) {
    const long z = Utf8Zeichen(text, i);
    if (z < 0) return false;
    umlaut = umlaut || z >= 0x80;
  }
  return umlaut;
}

bool IstWindows1252(std::string_view text) {
  if (NurAscii(text)) return false;  // ASCII is valid UTF-8
  for (std::size_t i = 0; i < text.size();)
    if (Utf8Zeichen(text, i) < 0) return true;
  return false;
}

bool IstWindows1252Anfang(std::string_view anfang) {
  // A lead byte among the last three, with only continuation bytes behind
  // it, may begin a character that the rest of the text completes.
  for (std::size_t k = 1; k <= 3 && k <= anfang.size(); ++k) {
    const auto c = static_cast<unsigned char>(anfang[anfang.size() - k]);
    if ((c & 0xC0) == 0x80) continue;
    // A complete last character such as C3 A4 is cut off as well, which cannot change the verdict
    // because it is valid UTF-8.
    if (c >= 0xC2 && c <= 0xF4) anfang.remove_suffix(k);
    break;
  }
  return IstWindows1252(anfang);
}

std::string NachWindows1252(std::string_view utf8) {
  std::string aus;
  JedesZeichen(utf8, [&](char32_t c, std::string_view bytes, bool gueltig) {
    if (!gueltig) {
      aus += bytes;
      return;
    }
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      aus += static_cast<char>(c);
      return;
    }
    // This search has to come before the steps below: U+0160 gets its own byte 8A here instead of
    // a plain S, and U+0081 keeps byte 81 instead of being dropped as invisible.
    for (std::size_t k = 0; k < kW1252Mitte.size(); ++k) {
      if (kW1252Mitte[k] == c) {
        aus += static_cast<char>(0x80 + k);
        return;
      }
    }
    if (Kombinierend(c) || Unsichtbar(c)) return;
    // Only letters without a Windows-1252 byte get this far, for example U+0151, which becomes
    // 'o'.
    if (c >= 0x100 && c <= 0x17F) {
      aus += kLateinA[c - 0x100];
      return;
    }
    if (c == 0x1E9E) {
      aus += "SS";
      return;
    }
    struct Ersatz {
      char32_t zeichen;
      const char* text;
    };
    static constexpr Ersatz kErsatz[] = {
        {0x2010, "-"},  {0x2011, "-"},  {0x2012, "-"},   {0x2015, "-"},  {0x2212, "-"},
        {0x2032, "'"},  {0x2033, "\""}, {0x2190, "<-"},  {0x2192, "->"}, {0x21D2, "=>"},
        {0x2264, "<="}, {0x2265, ">="}, {0x2260, "!="},  {0x2248, "~"},  {0x2009, " "},
        {0x202F, " "},  {0x2007, " "},  {0x2002, " "},   {0x2003, " "},  {0x2191, "^"},
        {0x2193, "v"},  {0x2713, "x"},  {0x2022, "\x95"}};
    for (const Ersatz& e : kErsatz) {
      if (e.zeichen == c) {
        aus += e.text;
        return;
      }
    }
    aus += '?';
  });
  return aus;
}

bool GleichOhneGross(std::string_view a, std::string_view b) {
  // Equal lengths also keep b[i] within bounds in the loop.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (klein(a[i]) != klein(b[i])) return false;
  }
  return true;
}

}  // namespace kalvora
