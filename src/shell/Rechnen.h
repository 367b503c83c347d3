// Calculation steps under the error handler: a division by zero, an invalid
// argument of a function or an overflow in a formula become the run-time
// errors 11, 5 and 6. The first two skip the step without a message, so the
// target keeps its old value; an overflow ends the program with the general
// report.
#pragma once

#include <cfenv>

#include "common/Laufzeitfehler.h"
#include "shell/FehlerBehandlung.h"

namespace kalvora {

// The error code for raised floating-point exception flags, 0 when none counts.
int ArithmetikFehler(int flags) noexcept;

// Evaluates a formula and throws Laufzeitfehler when it met one of the conditions.
template <class Formel>
double ArithmetikGeprueft(Formel&& formel) {
  std::feclearexcept(FE_ALL_EXCEPT);
  const double wert = formel();
  if (const int code = ArithmetikFehler(std::fetestexcept(FE_ALL_EXCEPT))) {
    throw Laufzeitfehler(code, "Rechenfehler");
  }
  return wert;
}

// Assigns the formula's value to `ziel` as one guarded step at location `ort`.
template <class Formel>
void Berechnen(Sitzung& s, int ort, double& ziel, Formel&& formel) {
  Geschuetzt(s, ort, [&] { ziel = ArithmetikGeprueft(formel); });
}

}  // namespace kalvora
