// The menu table of the program: every entry's label and the screen it starts
// (the net wage dialog in the entry's mode), wired to the screens of every
// subsystem.
#pragma once

#include "masterdata/StammDatei.h"
#include "netwage/Nettolohnzustand.h"
#include "shell/Betrachter.h"
#include "shell/Hauptmenue.h"
#include "taxtables/Einkommensteuerschirm.h"
#include "taxtables/Tabellenschirm.h"

namespace kalvora {

// What the screens keep between menu visits lives here, owned by the program
// for the whole run; the menu table refers to it.
struct Bildschirmzustaende {
  StammDateiStand stammdatei;
  Nettolohnzustand netto;
  EinkommensteuerZustand einkommensteuer;
  TabellendruckZustand tabellendruck;
};

// `betrachter` must outlive the table.
Menuetabelle ProgrammMenue(const BetrachterUmgebung& betrachter, Bildschirmzustaende& zustaende);

}  // namespace kalvora
