// The colour roles of the screens and the two schemes that give each role its
// pair, chosen from the monitor type. A screen names the role of what it
// writes; the scheme in force decides the pair.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kalvora {

enum class Farbe {
  Text,     // normal text
  Balken,   // the menu bar
  Titel,    // titles and result figures
  Hinweis,  // the help line and messages
  Box,      // the frame of a pop-up box
  BoxText,  // the text in a pop-up box
  Anzeige,  // the computed figures of the direct insurance comparison
  Grund,    // the cleared screen: light grey on black in both schemes
};
inline constexpr std::size_t kFarbrollen = 8;

struct Farbpaar {
  int vg = 0;  // foreground 0-15
  int hg = 0;  // background 0-7
  bool operator==(const Farbpaar&) const = default;
};

// One pair per role, indexed by Farbe.
using Farbschema = std::array<Farbpaar, kFarbrollen>;

inline constexpr Farbschema kSchwarzWeiss{
    {{7, 0}, {0, 7}, {7, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0}}};
inline constexpr Farbschema kFarbe{
    {{15, 1}, {15, 4}, {14, 1}, {10, 1}, {4, 1}, {14, 1}, {11, 1}, {7, 0}}};

struct Sitzung;

// Sets the scheme from Monitortyp: 1 black and white, 2 colour; any other
// value keeps the scheme, except on the very first menu, where it takes black
// and white so that the screen is readable. A terminal without colours always
// gets black and white, whatever Monitortyp says (which stays as it is).
void FarbenWaehlen(Sitzung& s);

// Every write of a screen names its role: the functions below select the
// pair, write, and leave the normal text colours in force, so that no write
// depends on a colour an earlier one left behind. Until the first menu has
// chosen a scheme, every role is light grey on black.

// Writes code page 437 text at a row and column in the pair of a role.
void Schreiben(Sitzung& s, Farbe rolle, int zeile, int spalte, std::string_view cp437);
// Writes at the cursor.
void Schreiben(Sitzung& s, Farbe rolle, std::string_view cp437);
// Fills all 25 rows with blanks in the pair of a role; cursor to row 1, column 1.
void Loeschen(Sitzung& s, Farbe rolle);

// Selects the pair of a role on the console without writing: what the
// console keeps after the program.
void FarbeSetzen(Sitzung& s, Farbe rolle);

}  // namespace kalvora
