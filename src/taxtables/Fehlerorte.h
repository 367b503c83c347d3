// The stretches of the tax screens as the error handler sees them: their
// numbers, what a failure in each does beyond the handler's own decisions,
// and the places of the table printing where a failure goes on.
#pragma once

#include "shell/Ablauf.h"
#include "shell/FehlerBehandlung.h"

namespace kalvora {

// The end of the table printing (an abandoned print-out of a table).
struct WeiterAmTabellenende : Fortsetzungsort {
  const char* Name() const noexcept override { return "Tabellenende"; }
};
// The end of the table printing just after its page end.
struct WeiterNachSeitenende : Fortsetzungsort {
  const char* Name() const noexcept override { return "Seitenende"; }
};

// The question of a paused table print-out on the help line, in the message
// colours: "A" abandons the printing (WeiterAmTabellenende), "W" returns so
// that it goes on; every other key is ignored.
void AbbruchOderWeiter(Sitzung& s);

// A printer fault while a table prints: the question, then with "W" the stop
// line again and the failed line repeated.
Fortsetzung TabellendruckGestoert(Sitzung& s);

namespace ort {
inline constexpr Fehlerpolitik Einkommensteuer{.ort = 17000};
inline constexpr Fehlerpolitik Tabellendruck{.ort = 17500};

// The lines of a table: a printer fault asks, a time-out abandons the table.
inline constexpr Fehlerpolitik Tabellenzeile(int ort) {
  return {
      .ort = ort,
      .druckerStoerung = TabellendruckGestoert,
      .zeitueberschreitung = [](Sitzung&) -> Fortsetzung { throw WeiterAmTabellenende{}; },
  };
}
inline constexpr Fehlerpolitik Lohnsteuertabelle = Tabellenzeile(17822);
inline constexpr Fehlerpolitik LohnsteuertabelleWeiter = Tabellenzeile(17860);
inline constexpr Fehlerpolitik EinkommensteuerKopf = Tabellenzeile(17880);
inline constexpr Fehlerpolitik EinkommensteuerRumpf = Tabellenzeile(17885);

// The page end after a table: a failure the handler does not repeat is passed
// over, so that the rest of the printing still runs.
inline constexpr Fehlerpolitik Seitenende{
    .ort = 17900,
    .sonst = [](Sitzung&) -> Fortsetzung { throw WeiterNachSeitenende{}; },
};
}  // namespace ort

}  // namespace kalvora
