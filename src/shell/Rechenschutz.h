// The guard a screen hands to the calculation engine: every value the engine
// writes is computed as one step under the error handler at the screen's
// location, so a division by zero or an invalid argument skips that step
// (the value keeps its old content) and an overflow ends the program with
// the general report.
#pragma once

#include "common/Rechenschritt.h"
#include "shell/FehlerBehandlung.h"

namespace kalvora {

// `s` must outlive the guard.
Rechenschritt RechenschrittGeschuetzt(Sitzung& s, const Fehlerpolitik& ort);

}  // namespace kalvora
