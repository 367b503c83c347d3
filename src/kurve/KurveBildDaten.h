// kurve: what the chart shows of the computed curves, in words and series.
#pragma once

#include <string>
#include <vector>

#include "kurve/KurveAuftrag.h"
#include "kurve/KurveBild.h"
#include "kurve/KurveRechnen.h"

namespace kalvora {

// How the chart measures the marginal burden of its lower panel.
enum class Grenzmass {
  // From each row to the next: kurve's column Grenzbelastung.
  Zeilen,
  // Over whole table steps of the case's pay period (KurveStufen.h), so that
  // the line does not saw between the steps of the tables; a case without a
  // pay period has no table steps and is measured from row to row.
  Tabellenstufen,
};

// The chart of `kurven`: its series are views of their columns, so the
// curves must outlive it. `stammDatei` is named in the caption.
Kurvenbild BildDaten(const Kurvenrechner& rechner, const std::vector<Kurve>& kurven,
                     const Kurvenauftrag& auftrag, const std::string& stammDatei,
                     Grenzmass mass = Grenzmass::Tabellenstufen);

}  // namespace kalvora
