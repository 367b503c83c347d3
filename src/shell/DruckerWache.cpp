#include "shell/DruckerWache.h"

#include <string>
#include <utility>

#include "shell/Farben.h"
#include "shell/Sitzung.h"
#include "shell/TerminalSignale.h"

namespace kalvora {

DruckerWache::DruckerWache(Sitzung& s, Druckertaste taste)
    : s_(s),
      taste_(std::move(taste)),
      vorige_(s.drucker.Aufsicht()),
      ausnahmen_(std::uncaught_exceptions()) {
  s_.drucker.Aufsicht(this);
}

DruckerWache::~DruckerWache() {
  // Left by an exception after Ctrl-C (or another ending signal): the program
  // ends, and the printer command with it, whether it reads or not.
  if (std::uncaught_exceptions() > ausnahmen_ && EndeSignal() != 0) s_.drucker.Stoppen();
  Vorbei();
  s_.drucker.Aufsicht(vorige_);
}

int DruckerWache::Fd() const noexcept {
  return s_.konsole.Geraet().Fd();
}

bool DruckerWache::Zwischendurch(std::chrono::milliseconds dauer) {
  Konsole& k = s_.konsole;
  if (!vorher_ && dauer >= MeldenNach) {
    vorher_ = Vorher{k.BereichSichern(21, 1, 1, 80), k.CursorZeile(), k.CursorSpalte(),
                     k.CursorSichtbar()};
    std::string text = "Drucken...";
    text.resize(76, ' ');
    Schreiben(s_, Farbe::Hinweis, 21, 3, text);
    k.CursorZeigen(false);
    k.Anzeigen();
  }
  // Looking at the keyboard also ends the program after Ctrl-C.
  const std::optional<Taste> t = k.TasteAbfragen();
  if (!t || !taste_) return false;
  Vorbei();
  return taste_(*t);
}

void DruckerWache::Vorbei() noexcept {
  if (!vorher_) return;
  Konsole& k = s_.konsole;
  k.BereichZurueck(vorher_->zeile);
  k.CursorSetzen(vorher_->cursorZeile, vorher_->cursorSpalte);
  k.CursorZeigen(vorher_->cursorSichtbar);
  vorher_.reset();
  try {
    k.Anzeigen();
  } catch (...) {
    // The screen is shown with the next key wait.
  }
}

}  // namespace kalvora
