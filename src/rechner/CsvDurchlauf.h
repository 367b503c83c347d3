// One pass of a CSV job: header, then one output row for every input row.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "rechner/Eingabefeld.h"

namespace kalvora {

struct EingabeSpalte {
  const char* name;
  FeldArt art;
};

struct AusgabeSpalte {
  const char* name;
  int nachkommastellen;  // rounded as the display patterns round
};

// What a job computes from the checked values of one row.
class CsvAuftrag {
 public:
  virtual ~CsvAuftrag() = default;
  virtual std::span<const EingabeSpalte> Eingaben() const = 0;
  virtual std::span<const AusgabeSpalte> Ausgaben() const = 0;
  // `werte` and `gegeben` are indexed like Eingaben(); a column that is
  // missing or empty is not given. Fills `ergebnis` (indexed like
  // Ausgaben()) and returns true, or sets `fehler` to why the row has no
  // result and returns false.
  virtual bool Rechnen(const double* werte, const bool* gegeben, double* ergebnis,
                       std::string& fehler) = 0;
};

// Exit status of a pass: every row computed, some row failed, or the input
// unusable (no header, an unknown or repeated column name).
enum Beendigung : int { AlleGerechnet = 0, ZeilenFehlerhaft = 1, Unbrauchbar = 2 };

// Reads CSV from `ein` and writes CSV to `aus`: the input columns as given,
// then the job's columns and `Fehler`. A bad row keeps its place with empty
// results and `Fehler` naming its line and column; the same message goes
// to `meldungen`.
Beendigung CsvDurchlauf(std::istream& ein, std::ostream& aus, std::ostream& meldungen,
                        CsvAuftrag& auftrag);

}  // namespace kalvora
