// The figures of the direct insurance comparison: the savings box and the
// eight lines of Direkt.dat come from here.
#pragma once

#include "engine/Lohnfall.h"
#include "engine/Pauschsteuer.h"

namespace kalvora {

// The case without direct insurance, copied once when the comparison is entered.
struct OhneDirektversicherung {
  double BruttoOhneDV = 0;
  double SteuerpflOhneDV = 0;
  double SVpflOhneDV = 0;
  double LohnsteuerOhneDV = 0;
  double KirchensteuerOhneDV = 0;
  double NettoOhneDV = 0;
  double AbzugOhneDV = 0;
};

OhneDirektversicherung OhneDirektversicherungMerken(const Lohnfall& fall);

// In the order of the lines of Direkt.dat, then the effective cost of the box.
struct Ersparnis {
  double DVBeitrag = 0;             // 1
  double SteuerOhneDV = 0;          // 2: KirchensteuerOhneDV + LohnsteuerOhneDV
  double SteuerMitDV = 0;           // 3: Kirchensteuer + Lohnsteuer
  double Steuervorteil = 0;         // 4: line 2 - Lohnsteuer - Kirchensteuer ("STEUERVORTEIL")
  double AuszahlungOhneDV = 0;      // 5: AbzugOhneDV + NettoOhneDV
  double AuszahlungMitDV = 0;       // 6: AbzugZuzahlung + Nettolohn
  double PauschSteuer = 0;          // 7
  double Auszahlungsminderung = 0;  // 8: line 5 - line 6
  double EffektiverAufwand = 0;     // line 5 - line 6 + line 7 ("EFFEKTIVER AUFWAND")
};

// `mit` is the case recalculated with the contribution, its Nettolohn stored.
Ersparnis ErsparnisBerechnen(const OhneDirektversicherung& ohne, const Lohnfall& mit,
                             double dvBeitrag, const Pauschsteuer& pausch);

}  // namespace kalvora
