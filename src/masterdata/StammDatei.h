// Loading and saving the master data file Stamm.dat.
#pragma once

#include <optional>
#include <string>
#include <utility>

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

// The program's Stamm.dat (in the current folder) as this program last read
// or wrote it: the load at start-up, the save from the master data screens,
// and whether another program saved the file in between, whose changes a
// save would drop.
class StammDateiStand {
 public:
  explicit StammDateiStand(std::string pfad = kStammDatei) : pfad_(std::move(pfad)) {}

  // StammdatenLesen, keeping the bytes read.
  Stammdaten Laden();
  // StammdatenSchreiben, keeping the bytes written.
  void Speichern(const Stammdaten& stamm);
  // Whether the file now holds other bytes than this program last read or
  // wrote, or can no longer be read; false before the first load or save.
  bool AnderweitigGeaendert() const;

 private:
  std::string pfad_;
  std::optional<std::string> bekannt_;
};

}  // namespace kalvora
