#include "masterdata/StammDatei.h"

#include "masterdata/DateiErsetzen.h"
#include "masterdata/StammText.h"

namespace kalvora {

Stammdaten StammdatenLesen(const std::string& pfad) {
  return StammdatenAusText(DateiLesen(pfad));
}

void StammdatenSchreiben(const std::string& pfad, const Stammdaten& stamm) {
  DateiErsetzen(pfad, StammdatenText(stamm));
}

Stammdaten StammdatenLaden() {
  return StammdatenLesen(kStammDatei);
}

void StammdatenSpeichern(const Stammdaten& stamm) {
  StammdatenSchreiben(kStammDatei, stamm);
}

}  // namespace kalvora
