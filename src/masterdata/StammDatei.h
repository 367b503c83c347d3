// Loading and saving the master data file Stamm.dat.
#pragma once

#include <string>

#include "masterdata/Stammdaten.h"

namespace kalvora {

// The file name; the program keeps it in the current folder.
inline constexpr const char* kStammDatei = "Stamm.dat";

// Reads a master data file. Laufzeitfehler 53 when it is missing, 62 when it
// is no regular file (a folder, a device, a FIFO) or longer than 64 KiB, ends before the 18th item
// or holds an item its field cannot mean, the mapped system error code for any other failure (70
// when it may not be read).
Stammdaten StammdatenLesen(const std::string& pfad);

// Writes a master data file, replacing the old one only once the new one is
// complete on disk. A record that could not be read back (a name holding a
// double quote) is refused with Laufzeitfehler 5 before anything is touched.
void StammdatenSchreiben(const std::string& pfad, const Stammdaten& stamm);

// The program's load at start-up and its save from the master data screens,
// both on Stamm.dat in the current folder.
Stammdaten StammdatenLaden();
void StammdatenSpeichern(const Stammdaten& stamm);

}  // namespace kalvora
