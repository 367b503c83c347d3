#include "shell/Rechnen.h"

namespace kalvora {

int ArithmetikFehler(int flags) noexcept {
  if (flags & FE_DIVBYZERO) return DivisionDurchNull;
  if (flags & FE_INVALID) return UngueltigesArgument;
  if (flags & FE_OVERFLOW) return Ueberlauf;
  return 0;
}

}  // namespace kalvora
