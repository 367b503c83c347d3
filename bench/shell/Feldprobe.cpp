// The main frame with one numeric field of width 10 on the real terminal;
// ESC ends. Used to count the bytes one typed key costs.
#include <memory>

#include "printer/Drucker.h"
#include "shell/Ablauf.h"
#include "shell/Farben.h"
#include "shell/Feldeingabe.h"
#include "shell/Hauptmenue.h"
#include "shell/Meldung.h"
#include "shell/NcursesTerminal.h"
#include "shell/Schirm.h"
#include "shell/Sitzung.h"

int main() {
  using namespace kalvora;
  NcursesTerminal terminal;
  Konsole konsole(terminal);
  const std::unique_ptr<Drucker> drucker = DruckerFuerZiel("");
  Sitzung s(konsole, *drucker);
  s.stammdaten.Monitortyp = 2;
  s.stammdaten.Druckertyp = 1;
  MenueAufbauen(s, Menuetabelle{});
  RahmenLeeren(s);
  Hinweis(s, HilfeESC());
  Schreiben(s, Farbe::Text, 8, 30, "   1500.00");
  try {
    for (;;) {
      ZahlEingabe(s, Feld{8, 30, 10, 7, {}});
    }
  } catch (const WeiterImHauptmenue&) {
  } catch (const Programmende& e) {
    terminal.Beenden(konsole.Inhalt(), false);
    return e.code;
  }
  terminal.Beenden(konsole.Inhalt(), false);
  return 0;
}
