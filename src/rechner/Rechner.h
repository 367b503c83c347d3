// The batch calculator kalvora-rechner: the engine for scripts.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace kalvora {

// Runs one command line (without the program name) on the given streams and
// returns the exit status: 0 all rows computed, 1 some row failed, 2 unusable
// arguments or master data.
int RechnerAusfuehren(const std::vector<std::string>& argumente, std::istream& ein,
                      std::ostream& aus, std::ostream& meldungen);

}  // namespace kalvora
