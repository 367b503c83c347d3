// The files shipped with the programs (Stamm.dat, BEDIENUNG.DOC), found from
// where the running program lies, the same way for every program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalvora {

// The folder of the running program (or of the module that asks); empty
// when the system does not tell.
std::string ProgrammOrdner();

// The shipped file `name`: beside the program in `programmOrdner` (a
// distribution folder, the Python module's folder), else in ../share/kalvora
// seen from there (an installation: /usr/bin and /usr/share/kalvora), as a
// path without "..". Only a regular file counts. Nothing when neither holds
// it or `programmOrdner` is empty.
std::optional<std::string> GelieferteDatei(const std::string& programmOrdner,
                                           std::string_view name);

}  // namespace kalvora
