// The text page: 25 rows of 80 cells, each a code page 437 byte and an
// attribute byte (background in the high nibble, foreground in the low one),
// plus the cursor. Rows and columns count from 1.
#pragma once

#include <array>

namespace kalvora {

inline constexpr int kZeilen = 25;
inline constexpr int kSpalten = 80;

struct Zelle {
  unsigned char zeichen = ' ';
  unsigned char attribut = 0x07;
  bool operator==(const Zelle&) const = default;
};

constexpr unsigned char Attribut(int vg, int hg) {
  return static_cast<unsigned char>(((hg & 7) << 4) | (vg & 15));
}
constexpr int Vordergrund(unsigned char attribut) {
  return attribut & 15;
}
constexpr int Hintergrund(unsigned char attribut) {
  return (attribut >> 4) & 7;
}

struct Bild {
  std::array<Zelle, kZeilen * kSpalten> zellen{};
  int cursorZeile = 1;
  int cursorSpalte = 1;
  bool cursorSichtbar = false;

  Zelle& At(int zeile, int spalte) { return zellen[(zeile - 1) * kSpalten + (spalte - 1)]; }
  const Zelle& At(int zeile, int spalte) const {
    return zellen[(zeile - 1) * kSpalten + (spalte - 1)];
  }
};

}  // namespace kalvora
