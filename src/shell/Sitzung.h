// Everything the program keeps for the whole run: the master data, the payroll
// case, the colours, the printer strings, the field editors' interface and the
// values that survive menu visits. One object, passed by reference.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Lohnfall.h"
#include "masterdata/Stammdaten.h"
#include "shell/DruckerSteuerung.h"
#include "shell/Farben.h"
#include "shell/Konsole.h"

namespace kalvora {

// The interface of the field editors: the caller sets the inputs, the editor
// fills the outputs.
struct Feld {
  int FeldZeile = 0;
  int FeldSpalte = 0;  // moves with the cursor
  int FeldBreite = 0;
  int FeldVorkomma = 0;
  std::string FeldLeer;  // FeldBreite blanks
  std::string FeldAusgang;
  double FeldWert = 0;
  std::string FeldText;
  std::string FeldUebernahme;
};

struct Sitzung {
  explicit Sitzung(Konsole& k) : konsole(k) {}

  Konsole& konsole;
  VideoZustand video;
  Stammdaten stammdaten;
  Lohnfall lohnfall;
  Farbschema farben;
  bool farbschemaGewaehlt = false;  // set by the first main menu
  Druckerstrings drucker;
  Feld feld;

  std::string EingabeStill;  // "1": the numeric editor rejects without a message
  std::string Rechenmodus;   // "0" net wage, "1" net to gross
  int MenuePunkt = 0;
  std::string Datum;
  std::array<std::string, 22> Rahmen;  // entry i is screen row i + 1
  std::string Antwort;                 // the key read after a message

  // Today's date as DD.MM.YYYY; the tests fix it.
  std::function<std::string()> heute;
};

}  // namespace kalvora
