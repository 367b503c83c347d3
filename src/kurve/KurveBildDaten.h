// kurve: what the chart shows of the computed curves, in words and series.
#pragma once

#include <string>
#include <vector>

#include "kurve/KurveAuftrag.h"
#include "kurve/KurveBild.h"
#include "kurve/KurveRechnen.h"

namespace kalvora {

// The chart of `kurven`: its series are views of their columns, so the
// curves must outlive it. `stammDatei` is named in the caption.
Kurvenbild BildDaten(const Kurvenrechner& rechner, const std::vector<Kurve>& kurven,
                     const Kurvenauftrag& auftrag, const std::string& stammDatei);

}  // namespace kalvora
