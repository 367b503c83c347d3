// Everything the program keeps for the whole run: the master data, the payroll
// case, the colours, the printer and its control strings, and the dialog values
// the menu sets. One object, passed by reference. State that a screen keeps
// between menu visits belongs to that screen's folder.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/Lohnfall.h"
#include "masterdata/Stammdaten.h"
#include "printer/Drucker.h"
#include "printer/DruckerSteuerung.h"
#include "shell/Farben.h"
#include "shell/Feldeingabe.h"
#include "shell/Konsole.h"

namespace kalvora {

// The mode of the net wage form, chosen by the main menu entry: net wage from
// the gross wage ("0") or the gross wage for a wanted net wage ("1").
enum class Rechenmodus { Netto, NettoBrutto };

struct Sitzung {
  Sitzung(Konsole& k, Drucker& d) : konsole(k), drucker(d) {}

  Konsole& konsole;
  Drucker& drucker;
  Stammdaten stammdaten;
  Lohnfall lohnfall;
  Farbschema farben;
  bool farbschemaGewaehlt = false;  // set by the first main menu
  Druckerstrings steuerung;         // the printer's control strings

  kalvora::EingabeStill EingabeStill = kalvora::EingabeStill::Nein;
  kalvora::Rechenmodus Rechenmodus = kalvora::Rechenmodus::Netto;
  int MenuePunkt = 0;
  std::string Datum;
  std::array<std::string, 22> Rahmen;  // entry i is screen row i + 1
  std::string Antwort;                 // the key read after a message

  // Today's date as DD.MM.YYYY; the tests fix it.
  std::function<std::string()> heute;
};

}  // namespace kalvora
