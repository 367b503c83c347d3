// kalvora-rechner kurve: one payroll case over a range of gross wages, as
// CSV rows and as a chart.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "kurve/KurveAuftrag.h"
#include "masterdata/Stammdaten.h"

namespace kalvora {

struct KurveUmgebung {
  std::string stammDatei;       // named in the chart's caption
  std::optional<char> trenner;  // of the case's row and of the rows written
  bool kopfzeile = true;        // the rows begin with their header line
};

// Reads the case from `ein` unless options gave it, computes the curves and
// writes the rows to `aus` (with --csv, or when no chart is asked for) and
// the chart to its file. Returns the exit status: 0, or 2 with a message
// on `meldungen` for a case that cannot be computed or a file that cannot
// be written.
int KurveAusgeben(Kurvenauftrag auftrag, const Stammdaten& stamm, const KurveUmgebung& umgebung,
                  std::istream& ein, std::ostream& aus, std::ostream& meldungen);

}  // namespace kalvora
