// The export file of the direct insurance comparison: eight amounts, one a
// line, in the pattern "#######.##" with CR LF line ends. An amount too wide
// for the pattern is written in full (a longer line), so that every line
// still reads back as its amount.
#pragma once

#include <string>

#include "engine/Direktvergleich.h"

namespace kalvora {

struct Sitzung;
struct Nettolohnzustand;

// The file's content: the contribution, the taxes without and with it, the tax
// advantage, the payouts without and with it, the flat-rate taxes and the
// reduction of the payout (the effective cost less the flat-rate taxes).
std::string DirektDateiText(const Ersparnis& e);

// Replaces the file as one step, so that a failed write leaves the old file
// whole; a failure goes to the error handler, which repeats the write after a
// key for the drive and disk errors and ends the program for any other.
void DirektDateiSchreiben(Sitzung& s, const Nettolohnzustand& z, const Ersparnis& e);

}  // namespace kalvora
