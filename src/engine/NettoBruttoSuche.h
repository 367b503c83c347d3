// The net-to-gross search: the gross wage that yields a wanted net wage.
#pragma once

#include <functional>

#include "engine/Abrechnung.h"
#include "engine/Lohnfall.h"
#include "common/Rechenschritt.h"
#include "masterdata/Stammdaten.h"

namespace kalvora {

// The search gives up after this many trials.
inline constexpr int kMaxVersuche = 100;

struct SuchAusgang {
  bool Gefunden = false;      // a trial met the wanted net wage
  double BruttoGefunden = 0;  // the gross wage found; if not met, the last trial's gross
  int Versuche = 0;           // number of trials run
};

// Observes each trial after its calculation: the case holds the trial's
// wages, deductions and Nettolohn; `versuch` counts from 1.
using VersuchBeobachter = std::function<void(const Lohnfall& fall, int versuch)>;

// Searches the gross wage of `fall` whose net wage is `zielNetto`: the trial
// gross (also taxable and insurable wage) starts at 1.5 times the wanted net
// wage (6 times in classes V and VI) and moves by a step that is halved after
// every trial, until the net wage truncated to thousandths equals the wanted
// one truncated alike, or kMaxVersuche trials have run, or the step no longer
// changes the trial wage. The case is left as the last trial computed it: its
// three wages are the gross found (or tried last), with its deductions and
// Nettolohn. The case's own Bruttolohn plays no part, nor does AbzugZuzahlung.
// With `rechenschritt`, each trial's calculation runs through that guard;
// with `weg` (and no guard), it holds the steps of the last trial.
SuchAusgang NettoBruttoSuche(Lohnfall& fall, double zielNetto, const Stammdaten& stamm,
                             const VersuchBeobachter& beobachter = {},
                             const Rechenschritt& rechenschritt = {},
                             Abrechnungsweg* weg = nullptr);

}  // namespace kalvora
