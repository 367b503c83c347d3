// The text lines of a printed tax table: wage tax tables 1 to 8 and income
// tax tables 9 (basic) and 10 (splitting), without printer control strings.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Lohnfall.h"

namespace kalvora {

// 1-4 general month/day/week/year, 5-8 special month/day/week/year,
// 9 income tax basic table, 10 income tax splitting table.
inline constexpr int kTabellenAnzahl = 10;
inline constexpr int kLohnsteuertabellen = 8;  // the rest are income tax tables

constexpr bool IstLohnsteuertabelle(int tabelle) {
  return tabelle <= kLohnsteuertabellen;
}

// Yields the lines of one table for the range "von DM" .. "bis DM" one at a
// time, so that the printer can be watched between every two lines. Lines
// are code page 437 bytes without a line end. The first row is always
// printed; rows go on until one at or above `bisDM`. Bounds are those the
// table screen accepts (at most 9000000). Works on a case of its own.
// For tables 9 and 10 the printer's reset and density strings belong once
// more before the first line.
class TabellenZeilen {
 public:
  // Throws std::invalid_argument for a table number outside 1 to 10.
  TabellenZeilen(int tabelle, double vonDM, double bisDM);

  // Puts the next line into `zeile` (its old contents are replaced); false
  // once the table is complete.
  bool Naechste(std::string& zeile);

  // The wage or income of the row being made: how far the table has come.
  double Stand() const { return wert_; }

 private:
  std::string& NeueZeile();
  void KopfAnhaengen();
  // Each makes the lines of one row and returns the value of the next row.
  double LohnsteuerZeileAnhaengen();
  double EinkommensteuerZeileAnhaengen();
  void BlockErzeugen();

  int tabelle_;
  double bis_;
  double schritt_;
  double wert_;  // wage of the row (tables 1-8) or income (9, 10)
  int seitenzeile_ = 1;
  bool begonnen_ = false;
  bool fertig_ = false;
  Lohnfall fall_;
  std::array<std::string, 4> kopf_;

  // Lines made but not yet handed out; the strings are reused.
  std::vector<std::string> block_;
  std::size_t blockLaenge_ = 0;
  std::size_t blockPos_ = 0;
};

}  // namespace kalvora
