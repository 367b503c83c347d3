// Calculation steps under the error handler: a division by zero, an invalid
// argument of a function or an overflow in a formula become the run-time
// errors 11, 5 and 6. The first two skip the step without a message, so the
// target keeps its old value; an overflow ends the program with the general
// report.
#pragma once

#include "common/Laufzeitfehler.h"
#include "common/Rechenschritt.h"
#include "shell/FehlerBehandlung.h"

namespace kalvora {

// Evaluates a formula and throws Laufzeitfehler when it met one of the
// conditions. Defined out of line: see there why that matters.
double ArithmetikGeprueft(Formel formel);

// Assigns the formula's value to `ziel` as one guarded step at location `ort`.
template <class F>
void Berechnen(Sitzung& s, const Fehlerpolitik& ort, double& ziel, F&& formel) {
  Geschuetzt(s, ort, [&] { ziel = ArithmetikGeprueft(formel); });
}

}  // namespace kalvora
