// The text lines of a printed tax table (engine/TabellenStufen.h) as the
// printer gets them, without printer control strings: the header, four lines
// of 234 characters for each row of a wage tax table, one for each row of an
// income tax table, and the page breaks. The terminal's print-out, the batch
// tool and the Python module write these lines.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/TabellenStufen.h"

namespace kalvora {

// Yields the lines of one table for the range "von DM" .. "bis DM" one at a
// time, so that the printer can be watched between every two lines. Lines
// are code page 437 bytes without a line end. For tables 9 and 10 the
// printer's reset and density strings belong once more before the first
// line.
class TabellenZeilen {
 public:
  // Throws std::invalid_argument for a table number outside 1 to 10.
  TabellenZeilen(int tabelle, double vonDM, double bisDM);

  // Puts the next line into `zeile` (its old contents are replaced); false
  // once the table is complete.
  bool Naechste(std::string& zeile);

  // The wage or income of the row being made: how far the table has come.
  double Stand() const { return stufen_.Stand(); }

 private:
  std::string& NeueZeile();
  void KopfAnhaengen();
  void LohnsteuerZeilenAnhaengen(const std::array<double, kLohnsteuerStufenWerte>& stufe);
  void EinkommensteuerZeileAnhaengen(const std::array<double, kLohnsteuerStufenWerte>& stufe);
  void BlockErzeugen();

  TabellenStufen stufen_;
  int seitenzeile_ = 1;
  bool begonnen_ = false;
  std::array<std::string, 4> kopf_;

  // Lines made but not yet handed out; the strings are reused.
  std::vector<std::string> block_;
  std::size_t blockLaenge_ = 0;
  std::size_t blockPos_ = 0;
};

}  // namespace kalvora
