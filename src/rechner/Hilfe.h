#pragma once

#include <string>

namespace kalvora {

// The text of kalvora-rechner --help, from the tables of its commands and
// options (Befehle.h, Optionen.h) and the words on each command.
std::string RechnerHilfe();

}  // namespace kalvora
