// Everything the program keeps for the whole run: the master data, the
// colours, the printer and its control strings, the menu position and the
// date. One object, passed by reference. State that a screen keeps between
// menu visits belongs to that screen's folder (the payroll case to the net
// wage dialog's); a mode is an argument.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "masterdata/Stammdaten.h"
#include "printer/Drucker.h"
#include "printer/DruckerSteuerung.h"
#include "shell/Farben.h"
#include "shell/Feldeingabe.h"
#include "shell/Konsole.h"

namespace kalvora {

struct Sitzung {
  Sitzung(Konsole& k, Drucker& d) : konsole(k), drucker(d) {}

  Konsole& konsole;
  Drucker& drucker;
  Stammdaten stammdaten;
  Farbschema farben;
  bool farbschemaGewaehlt = false;  // set by the first main menu
  Druckerstrings steuerung;         // the printer's control strings

  int MenuePunkt = 0;
  std::string Datum;

  // Today's date as DD.MM.YYYY; the tests fix it.
  std::function<std::string()> heute;
};

}  // namespace kalvora
