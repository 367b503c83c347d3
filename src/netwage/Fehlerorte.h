// The stretches of the net wage dialog as the error handler sees them: their
// numbers and what a failure in each does beyond the handler's own decisions.
#pragma once

#include "shell/Ablauf.h"
#include "shell/FehlerBehandlung.h"

namespace kalvora {

// The key prompt of the result screen, where a failed result print-out goes
// on. Thrown by the print-out's policy, caught by the result screen.
struct WeiterAmErgebnis : Fortsetzungsort {
  const char* Name() const noexcept override { return "Ergebnisschirm"; }
};

namespace ort {
inline constexpr Fehlerpolitik Berechnung{.ort = 6810};
// The print-out of the result: no paper or a device fault back to the key
// prompt, a time-out to the main menu.
inline constexpr Fehlerpolitik ErgebnisDruck{
    .ort = 15500,
    .druckerStoerung = [](Sitzung&) -> Fortsetzung { throw WeiterAmErgebnis{}; },
    .zeitueberschreitung = ImHauptmenueWeiter,
};
inline constexpr Fehlerpolitik Direktvergleich{.ort = 16000};
inline constexpr Fehlerpolitik DirektSpeichern{.ort = 16300};
}  // namespace ort

}  // namespace kalvora
