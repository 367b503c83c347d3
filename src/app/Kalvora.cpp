// The program kalvora: the payroll calculator on the terminal.
#include <cstdio>
#include <exception>
#include <memory>
#include <new>

#include "app/Menue.h"
#include "masterdata/StammDatei.h"
#include "printer/Drucker.h"
#include "shell/NcursesTerminal.h"
#include "shell/ProgrammStart.h"
#include "shell/Sitzung.h"

int main() {
  using namespace kalvora;
  try {
    const std::unique_ptr<Drucker> drucker = DruckerAusUmgebung();
    const BetrachterUmgebung betrachter = BetrachterUmgebungLesen();
    Bildschirmzustaende zustaende;
    const Menuetabelle menue = ProgrammMenue(betrachter, zustaende);
    NcursesTerminal terminal;
    Konsole konsole(terminal);
    Sitzung sitzung(konsole, *drucker);
    const Programmende ende = ProgrammStart(
        sitzung, menue, [&zustaende](Stammdaten& stamm) { stamm = zustaende.stammdatei.Laden(); });
    terminal.Beenden(konsole.Inhalt(), ende.nachricht);
    return ende.code;
  } catch (const Fortsetzungsort& ort) {
    // The terminal was given back when its scope was left.
    std::fprintf(stderr, "kalvora: interner Fehler: Fortsetzung \"%s\" ohne Ziel\n", ort.Name());
    return 1;
  } catch (const std::bad_alloc&) {
    // The terminal was given back when its scope was left.
    std::fputs("kalvora: zu wenig Arbeitsspeicher\n", stderr);
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kalvora: %s\n", e.what());
    return 1;
  } catch (...) {
    std::fprintf(stderr, "kalvora: unerwarteter Abbruch\n");
    return 1;
  }
}
