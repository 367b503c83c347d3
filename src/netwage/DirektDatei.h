// Writing the export file of the direct insurance comparison (its bytes:
// DirektDateiText).
#pragma once

#include <string>

#include "engine/Direktvergleich.h"

namespace kalvora {

struct Sitzung;
struct Nettolohnzustand;

// Replaces the file as one step, so that a failed write leaves the old file
// whole; a failure goes to the error handler, which repeats the write after a
// key for the drive and disk errors and ends the program for any other.
void DirektDateiSchreiben(Sitzung& s, const Nettolohnzustand& z, const Ersparnis& e);

}  // namespace kalvora
