// Runs of kalvora-rechner kurve for the tests.
#pragma once

#include <string>
#include <vector>

#include "rechner/RechnerLauf.h"

namespace kalvora {

using KurveLauf = Lauf;

// kurve with the shipped master data and further arguments.
inline KurveLauf Kurve(std::vector<std::string> argumente, const std::string& eingabe = "") {
  argumente.insert(argumente.begin(), {"--stamm", kDistStamm, "kurve"});
  return RechnerLauf(argumente, eingabe);
}

}  // namespace kalvora
