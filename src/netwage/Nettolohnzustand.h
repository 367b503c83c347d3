// What the net wage dialog keeps for the whole run: the payroll case, the
// headline of the print-out, the gross wage the search found, the two inputs
// of the direct insurance comparison, and where its export goes.
#pragma once

#include <string>

#include "common/DateiErsetzen.h"
#include "engine/Lohnfall.h"

namespace kalvora {

// The export of the direct insurance comparison, in the current folder.
inline constexpr const char* kDirektDatei = "Direkt.dat";

struct Nettolohnzustand {
  // The case of the form, from the form's start values on (Steuertabelle,
  // Tabellenart, Krankenkasse and the liabilities 1) as the program starts.
  Lohnfall fall;
  // The headline as the text editor returned it (a typed blank is FFh).
  std::string Ueberschrift;
  // The gross wage of the last net-to-gross search; printed in that mode.
  double BruttoGefunden = 0;
  // The contribution to the direct insurance, 0 to 4200 and not above the gross wage.
  double DVBeitrag = 0;
  // 1: the contribution is subject to social insurance; 0: it is not.
  double DVSVPflicht = 0;

  // The path of Direkt.dat and the call its bytes are written with (the
  // tests write elsewhere and inject a full disk).
  std::string direktDatei = kDirektDatei;
  Schreibaufruf direktSchreiben;
};

}  // namespace kalvora
