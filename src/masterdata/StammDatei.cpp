#include "masterdata/StammDatei.h"

#include "common/DateiErsetzen.h"
#include "common/Laufzeitfehler.h"
#include "masterdata/StammText.h"

namespace kalvora {

Stammdaten StammdatenLesen(const std::string& pfad) {
  // A folder, a device, a FIFO or a file of more than 64 KiB is no master
  // data file, like any other wrong file.
  const std::string text = DateiLesen(pfad, kDatendateiHoechstens);
  try {
    return StammdatenAusText(text);
  } catch (const Laufzeitfehler& f) {
    throw Laufzeitfehler(f.Code(), pfad + ": " + f.what());  // which file is damaged
  }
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
