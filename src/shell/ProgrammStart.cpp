#include "shell/ProgrammStart.h"

#include "shell/FehlerBehandlung.h"
#include "shell/Sitzung.h"

namespace kalvora {

Programmende ProgrammStart(Sitzung& s, const Menueaktionen& aktionen,
                           const StammdatenLader& laden) {
  try {
    s.video = VideoErmitteln();
    Geschuetzt(s, ort::Start, [&] { laden(s.stammdaten); });
    s.lohnfall = Lohnfall{};
    Hauptmenue(s, aktionen);
  } catch (const Programmende& ende) {
    return ende;
  }
}

}  // namespace kalvora
