// The two field editors every form uses. A field is a run of cells on one
// row; its contents are what stands in those cells. The caller shows the
// field's value there before the call; the editor reads the cells back when
// the field is left and returns how it was left.
#pragma once

#include <string>
#include <string_view>

namespace kalvora {

struct Sitzung;

// How a field was left.
enum class FeldAusgang {
  Wert,         // "": the value is taken, go on
  Zurueck,      // "1": Up on the untouched field, go back without a value
  Weiter,       // "2": Enter or Down on the untouched field, go on without a value
  WertZurueck,  // "3": Up after editing, the value is taken, go back
};

// An when the field was left with Enter on its first cell without editing
// (the net wage form takes a default then).
enum class FeldUebernahme { Aus, An };

// Whether the numeric editor reports a refused key or number on the help line
// (Nein) or refuses it silently (Ja).
enum class EingabeStill { Nein, Ja };

// Where the field is: its row, first column and cells, and for numbers the
// most characters before the point. FeldLeer, the field's width in blanks,
// blanks it.
struct Feld {
  int FeldZeile = 0;
  int FeldSpalte = 0;
  int FeldBreite = 0;
  int FeldVorkomma = 0;
  // Characters the text editor refuses silently (what a file cannot hold).
  std::string_view FeldVerboten;
  // Whether the numeric editor reports a refused key or number (Nein).
  kalvora::EingabeStill EingabeStill = kalvora::EingabeStill::Nein;
  std::string FeldLeer() const { return std::string(static_cast<std::size_t>(FeldBreite), ' '); }
};

struct Feldergebnis {
  kalvora::FeldAusgang FeldAusgang = kalvora::FeldAusgang::Wert;
  double FeldWert = 0;   // numbers, when the value is taken
  std::string FeldText;  // the cells read back, when the value is taken
  kalvora::FeldUebernahme FeldUebernahme = kalvora::FeldUebernahme::Aus;
  int FeldSpalte = 0;  // the cursor column at the moment the field was left

  bool WertGenommen() const {
    return FeldAusgang == kalvora::FeldAusgang::Wert ||
           FeldAusgang == kalvora::FeldAusgang::WertZurueck;
  }
};

// Numbers: digits, "-", "." and "," (shown as "."). Checks the number when
// the field is left and reports errors on the help line unless the field's
// EingabeStill is Ja. ESC abandons the screen with WeiterImHauptmenue.
Feldergebnis ZahlEingabe(Sitzung& s, const Feld& feld);

// Free text: a typed blank is held as FFh. ESC as above.
Feldergebnis TextEingabe(Sitzung& s, const Feld& feld);

}  // namespace kalvora
