/*
 * Gives out the version text compiled in through the KALVORA_VERSION macro.
 */
#include "common/Version.h"

#ifndef KALVORA_VERSION
#error "KALVORA_VERSION is set by src/common/CMakeLists.txt"
#endif

namespace kalvora {

std::string_view ProgrammVersion() {
  return KALVORA_VERSION;
}

}  // namespace kalvora
