#include "masterdata/StammDatei.h"

#include "common/DateiErsetzen.h"
#include "common/Laufzeitfehler.h"
#include "common/Zitat.h"
#include "masterdata/StammText.h"

namespace kalvora {

namespace {

Stammdaten AusDateiText(const std::string& pfad, const std::string& text) {
  try {
    return StammdatenAusText(text);
  } catch (const Laufzeitfehler& f) {
    throw Laufzeitfehler(f.Code(), Lesbar(pfad) + ": " + f.what(),
                         f.SystemFehler());  // which file is damaged
  }
}

}  // namespace

Stammdaten StammdatenLesen(const std::string& pfad) {
  // A folder, a device, a FIFO or a file of more than 64 KiB is no master
  // data file, like any other wrong file.
  return AusDateiText(pfad, DateiLesen(pfad, kDatendateiHoechstens));
}

void StammdatenSchreiben(const std::string& pfad, const Stammdaten& stamm) {
  DateiErsetzen(pfad, StammdatenText(stamm));
}

Stammdaten StammDateiStand::Laden() {
  std::string text = DateiLesen(pfad_, kDatendateiHoechstens);
  const Stammdaten stamm = AusDateiText(pfad_, text);
  bekannt_ = std::move(text);
  return stamm;
}

void StammDateiStand::Speichern(const Stammdaten& stamm) {
  std::string text = StammdatenText(stamm);
  DateiErsetzen(pfad_, text);
  bekannt_ = std::move(text);
}

bool StammDateiStand::AnderweitigGeaendert() const {
  if (!bekannt_) return false;
  try {
    return DateiLesen(pfad_, kDatendateiHoechstens) != *bekannt_;
  } catch (const Laufzeitfehler&) {
    return true;  // gone, or no file any more: not what this program left
  }
}

}  // namespace kalvora
