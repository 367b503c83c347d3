// The batch calculator kalvora-rechner: the engine for scripts.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "rechner/Fortschritt.h"

namespace kalvora {

// What the program learns about its surroundings.
struct RechnerUmgebung {
  bool meldungenAmTerminal = false;              // standard error is a terminal
  std::optional<std::uintmax_t> eingabeGroesse;  // bytes left in an input that is a file
  Uhr uhr = std::chrono::steady_clock::now;
  bool eingabeGeschlossen = false;  // the program was started without a standard input
  std::string programmOrdner{};     // where the program lies (its shipped data beside or in
                                    // ../share/kalvora); empty: unknown
};

// Runs one command line (without the program name) on the given streams and
// returns the exit status: 0 all rows computed, 1 some row failed, 2 unusable
// arguments or master data.
int RechnerAusfuehren(const std::vector<std::string>& argumente, std::istream& ein,
                      std::ostream& aus, std::ostream& meldungen,
                      const RechnerUmgebung& umgebung = {});

}  // namespace kalvora
