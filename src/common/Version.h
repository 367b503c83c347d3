// The product's version, one for every face (the record, kalvora-rechner
// --version, the Python package).
#pragma once

#include <string_view>

namespace kalvora {

// The program's version ("3.5"), project() in the top-level CMakeLists.txt.
std::string_view ProgrammVersion();

}  // namespace kalvora
