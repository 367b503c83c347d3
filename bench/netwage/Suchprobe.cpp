// The net wage dialog in net-to-gross mode on the real terminal, with one
// difference: each trial of the search, once shown, waits for a key, so that
// a pty script can count the bytes one trial sends. ESC ends.
#include <memory>

#include "masterdata/StammDatei.h"
#include "netwage/Nettolohndialog.h"
#include "netwage/Nettolohnzustand.h"
#include "printer/Drucker.h"
#include "shell/Ablauf.h"
#include "shell/Hauptmenue.h"
#include "shell/NcursesTerminal.h"
#include "shell/Sitzung.h"

namespace {

using namespace kalvora;

// The real terminal, holding on after every page shown without a key.
class Schrittweise : public Terminal {
 public:
  explicit Schrittweise(NcursesTerminal& t) : t_(t) {}
  Taste Warten(const Bild& bild) override { return t_.Warten(bild); }
  std::optional<Taste> Abfragen(const Bild& bild) override { return t_.Abfragen(bild); }
  void Anzeigen(const Bild& bild) override {
    t_.Anzeigen(bild);
    t_.Warten(bild);
  }
  void Klingeln() override { t_.Klingeln(); }
  bool Farbig() const override { return t_.Farbig(); }
  void Abgeben() override { t_.Abgeben(); }
  void Zurueckholen() override { t_.Zurueckholen(); }

 private:
  NcursesTerminal& t_;
};

}  // namespace

int main() {
  NcursesTerminal terminal;
  Schrittweise schrittweise(terminal);
  Konsole konsole(schrittweise);
  const std::unique_ptr<Drucker> drucker = DruckerFuerZiel("");
  Sitzung s(konsole, *drucker);
  s.stammdaten = StammdatenLesen(kStammDatei);
  Nettolohnzustand z;
  MenueAufbauen(s, Menuetabelle{});
  int code = 0;
  try {
    Nettolohnberechnung(s, z, Rechenmodus::NettoBrutto);
  } catch (const WeiterImHauptmenue&) {
  } catch (const Programmende& e) {
    code = e.code;
  }
  terminal.Beenden(konsole.Inhalt(), false);
  return code;
}
