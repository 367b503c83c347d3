// The screen routines every screen shares, and the fixed help-line texts
// (code page 437, written at row 21, column 3).
#pragma once

#include <string>

namespace kalvora {

struct Sitzung;

const std::string& HilfeESC();     // " ESC  ==>  Hauptmenü", blanks to 77 characters
const std::string& HilfeWeiter();  // "<w> = weiter ... <k> = Korrektur", 77 characters
const std::string& Leerzeile();    // 76 blanks
// The help line while a table is printed: "F3 ==> S T O P" centred, 76 characters.
const std::string& HilfeStop();

// Clears the whole screen in light grey on black.
void SchirmLoeschen(Sitzung& s);
// Blanks the inside of the main frame (rows 2, 3, 5-19 and 21, columns 2-79)
// in the normal text colours.
void RahmenLeeren(Sitzung& s);
// The start of a screen reached from the main menu: the inside of the main
// frame blanked in the normal text colours, the title at row 2 in the title
// colours.
void SchirmBeginnen(Sitzung& s, int titelSpalte, const std::string& titel);
// Blanks columns 2-38 of rows 4-19 in the normal text colours.
void LinkeHaelfteLeeren(Sitzung& s);

}  // namespace kalvora
