// The two field editors every form uses. A field is a run of cells on one
// row; its contents are what stands in those cells. The editors read their
// inputs from and write their outputs to Sitzung::feld.
//
// FeldAusgang: "" take the value and go on, "1" go back, "2" go on without a
// value, "3" take the value and go back. ESC abandons the screen with
// WeiterImHauptmenue.
#pragma once

namespace kalvora {

struct Sitzung;

// Numbers: digits, "-", "." and "," (shown as "."). Checks the number when
// the field is left and reports errors on the help line unless EingabeStill
// is "1".
void ZahlEingabe(Sitzung& s);

// Free text: a typed blank is held as FFh.
void TextEingabe(Sitzung& s);

}  // namespace kalvora
