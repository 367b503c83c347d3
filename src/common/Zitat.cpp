#include "common/Zitat.h"

namespace kalvora {
namespace {

bool IstFolgebyte(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

void Escape(std::string& ziel, unsigned char b) {
  constexpr char kHex[] = "0123456789ABCDEF";
  ziel += "\\x";
  ziel += kHex[b >> 4];
  ziel += kHex[b & 15];
}

// A control byte of C0 or DEL as one escape.
void Anhaengen(std::string& ziel, unsigned char b) {
  if (b >= 0x20 && b != 0x7F) {
    ziel += static_cast<char>(b);
    return;
  }
  switch (b) {
    case '\r':
      ziel += "\\r";
      return;
    case '\n':
      ziel += "\\n";
      return;
    case '\t':
      ziel += "\\t";
      return;
    case '\0':
      ziel += "\\0";
      return;
    default:
      Escape(ziel, b);
  }
}

// The length of the well-formed UTF-8 character at the start of `s` (shortest
// form, no surrogate, at most U+10FFFF); 0 when there is none.
std::size_t Utf8Laenge(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char erstes = b(0);
  std::size_t laenge = 0;
  unsigned char min = 0x80, max = 0xBF;  // the second byte
  if (erstes >= 0xC2 && erstes <= 0xDF) {
    laenge = 2;
  } else if (erstes >= 0xE0 && erstes <= 0xEF) {
    laenge = 3;
    if (erstes == 0xE0) min = 0xA0;
    if (erstes == 0xED) max = 0x9F;
  } else if (erstes >= 0xF0 && erstes <= 0xF4) {
    laenge = 4;
    if (erstes == 0xF0) min = 0x90;
    if (erstes == 0xF4) max = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < laenge || b(1) < min || b(1) > max) return 0;
  for (std::size_t i = 2; i < laenge; ++i)
    if (!IstFolgebyte(b(i))) return 0;
  return laenge;
}

}  // namespace

std::string Lesbar(std::string_view text) {
  std::string lesbar;
  lesbar.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      Anhaengen(lesbar, b);
      ++i;
      continue;
    }
    const std::size_t laenge = Utf8Laenge(text.substr(i));
    // U+0080 to U+009F are C2 80 to C2 9F.
    const bool c1 = laenge == 2 && b == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if (laenge == 0) {
      // A byte outside UTF-8 (a Latin-1 or code page letter) stays, unless
      // a terminal would take it as a C1 control.
      if (b <= 0x9F) {
        Escape(lesbar, b);
      } else {
        lesbar += static_cast<char>(b);
      }
      ++i;
    } else if (c1) {
      Escape(lesbar, b);
      Escape(lesbar, static_cast<unsigned char>(text[i + 1]));
      i += 2;
    } else {
      lesbar.append(text.substr(i, laenge));
      i += laenge;
    }
  }
  return lesbar;
}

std::string Zitat(std::string_view text) {
  std::string_view teil = text;
  if (teil.size() > kZitatHoechstens) {
    size_t ende = kZitatHoechstens;
    while (ende > 0 && IstFolgebyte(static_cast<unsigned char>(text[ende]))) --ende;
    teil = text.substr(0, ende);
  }
  const std::string zitat = "\"" + Lesbar(teil);
  if (teil.size() == text.size()) return zitat + '"';
  return zitat + "…\" (" + std::to_string(text.size()) + " Bytes)";
}

}  // namespace kalvora
