// kalvora-rechner tabelle NR VON BIS: the lines of a printed tax table.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "csvlauf/Csv.h"
#include "csvlauf/Fortschrittsanzeige.h"

namespace kalvora {

// NR, VON and BIS of a table, checked as the table screen checks them.
struct Tabellenauswahl {
  int nr = 0;
  double von = 0;
  double bis = 0;
};

// The table `operanden` (NR, VON and BIS as texts) choose, or the message
// why they are unusable ("VON: ...") in `fehler`.
bool TabelleWaehlen(const std::vector<std::string>& operanden, Tabellenauswahl& auswahl,
                    std::string& fehler);

// `operanden` are NR, VON and BIS, checked as the table screen checks them.
// Writes the lines in UTF-8 with LF, or with `cp437` the printer's bytes
// with CR LF. Returns the exit status (2 for unusable operands). Reports
// how far it is to `fortschritt` when one is given.
int TabelleAusgeben(const std::vector<std::string>& operanden, bool cp437, std::ostream& aus,
                    std::ostream& meldungen, Fortschrittsanzeige* fortschritt = nullptr);
// The same into byte targets (the web page collects the text in memory).
int TabelleAusgeben(const std::vector<std::string>& operanden, bool cp437, const CsvZiel& aus,
                    const CsvZiel& meldungen, Fortschrittsanzeige* fortschritt = nullptr);

}  // namespace kalvora
