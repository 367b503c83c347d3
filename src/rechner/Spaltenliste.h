// The input columns of lohn and netto as --help and the manual page list
// them: each input's name, the values its field rule accepts, its short
// words (ansicht/Spaltentexte.h) and what a missing column means, all read
// from the inputs' table. Inputs that read alike share one line.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/LohnEingaben.h"

namespace kalvora {

struct Spaltenzeile {
  std::string namen;  // "RVPflicht, AVPflicht"
  std::string text;   // "0 oder 1 (Start 1)"
};

// The lines of `eingaben`, a table indexed like kLohnEingaben.
std::vector<Spaltenzeile> LohnSpaltenliste(std::span<const LohnEingabe> eingaben = kLohnEingaben);

}  // namespace kalvora
