#pragma once

namespace kalvora {

// The text of kalvora-rechner --help.
extern const char* const kRechnerHilfe;

}  // namespace kalvora
