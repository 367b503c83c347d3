// The stretches of the master data screens as the error handler sees them.
#pragma once

#include "shell/FehlerBehandlung.h"

namespace kalvora::ort {
inline constexpr Fehlerpolitik StammdatenSpeichern{.ort = 5900};
}  // namespace kalvora::ort
