#include "csvlauf/LohnSpalten.h"

namespace kalvora {

bool LohnfallAusZeile(const double* werte, const bool* gegeben, Lohnfall& fall,
                      std::string& fehler) {
  // In the order of the form, so that a takeover reads the value its source
  // field has just been given.
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i) {
    const LohnEingabe& e = kLohnEingaben[i];
    if (gegeben[i]) {
      fall.*e.ziel = werte[i];
    } else if (e.uebernahmeVon != nullptr) {
      fall.*e.ziel = fall.*e.uebernahmeVon;
    }
  }
  // The count field is passed only for the day and week tables.
  if (!ZeitraumGezaehlt(fall.Steuertabelle)) return true;
  if (!ZeitraumZulaessig(fall.TageWochen)) {
    fehler = std::string("Spalte ") + kLohnEingaben[EingabeTageWochen].name + ": " +
             std::string(kZeitraumUnzulaessig);
    return false;
  }
  fall.TageWochen = ZeitraumAnzahl(fall.TageWochen);
  return true;
}

}  // namespace kalvora
