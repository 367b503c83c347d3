// The master data entry: every field of the master data record on three
// screens (health insurance funds, rates, printer and monitor), then the
// question whether Stamm.dat is to be saved.
#pragma once

#include <functional>

#include "masterdata/Stammdaten.h"

namespace kalvora {

struct Sitzung;

// Writes the record to Stamm.dat; a failure throws Laufzeitfehler.
using StammSpeichern = std::function<void(const Stammdaten&)>;
// Whether another program has saved Stamm.dat since this one read or wrote it.
using StammAnderweitigGeaendert = std::function<bool()>;

// Runs the three screens from the first field. A field left with a value
// assigns its record field at once, so an edit stays in force for the run
// even when the screens are left with ESC (WeiterImHauptmenue) or the save
// is declined. Returns after the save question; a failed save is repeated
// through the error handler. When `geaendert` finds that another program
// saved the file in the meantime, "j" is asked once more on the help line
// before that program's changes are overwritten.
void Stammdatenerfassung(Sitzung& s, const StammSpeichern& speichern,
                         const StammAnderweitigGeaendert& geaendert = {});

}  // namespace kalvora
