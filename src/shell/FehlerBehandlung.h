// The one run-time error handler: from the error code it decides what every
// stretch of the program does with an error (skip a failed calculation,
// report a device or drive fault and repeat, end the program), and leaves
// the rest to the policy of the stretch where the failed step ran. A policy
// that continues at another place leaves by an exception of the place's owner
// (Ablauf.h); the handler itself only ever continues at the main menu or ends
// the program.
#pragma once

#include <string_view>
#include <utility>

#include "common/Laufzeitfehler.h"
#include "shell/Ablauf.h"

namespace kalvora {

struct Sitzung;

enum class Fortsetzung { Wiederholen, Ueberspringen };

// What a stretch of the program adds to the handler's own decisions. Each
// reaction is asked at its point of the decision list and either returns how
// the failed step goes on or leaves by an exception; a reaction left empty
// lets the decision list go on.
struct Fehlerpolitik {
  using Reaktion = Fortsetzung (*)(Sitzung&);

  // The stretch's number, which the general report names ("FEHLER NR 6 in 6810").
  int ort = 0;
  // Any error, before everything else and without a message.
  Reaktion jederFehler = nullptr;
  // No paper or a device fault, after its message.
  Reaktion druckerStoerung = nullptr;
  // A device time-out, after its message.
  Reaktion zeitueberschreitung = nullptr;
  // An error no other step decided, in place of the general report.
  Reaktion sonst = nullptr;
  // The message of a write-protected disk in this stretch, when it means
  // something else here; empty: the drive's message.
  std::string_view schreibschutz{};
};

// The handler's own places: continue at the main menu, end the program.
Fortsetzung ImHauptmenueWeiter(Sitzung& s);

// The stretches of the shell itself.
namespace ort {
inline constexpr Fehlerpolitik Start{
    .ort = 80,
    // Start-up only reads the master data file: the system refused to let it be read.
    .schreibschutz = " Stamm.dat kann nicht gelesen werden: keine Leseberechtigung",
};
inline constexpr Fehlerpolitik Hauptmenue{.ort = 4000};
// The outside viewer of the operating instructions: whatever fails, back to
// the main menu without a message.
inline constexpr Fehlerpolitik Bedienungshinweise{.ort = 5000, .jederFehler = ImHauptmenueWeiter};
}  // namespace ort

Fortsetzung FehlerBehandlung(Sitzung& s, int code, const Fehlerpolitik& politik);

// Runs one guarded step (a file operation, one printer line, a calculation)
// and hands a failure to the handler: repeated as often as it says so.
template <class Schritt>
void Geschuetzt(Sitzung& s, const Fehlerpolitik& politik, Schritt&& schritt) {
  for (;;) {
    int code = 0;
    try {
      schritt();
      return;
    } catch (const Laufzeitfehler& f) {
      code = f.Code();
    }
    if (FehlerBehandlung(s, code, politik) == Fortsetzung::Ueberspringen) return;
  }
}

}  // namespace kalvora
