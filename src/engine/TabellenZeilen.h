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
inline constexpr std::size_t kLohnsteuerStufenWerte = 29;
inline constexpr std::size_t kEinkommensteuerStufenWerte = 3;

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

  // The figures of the next row instead of its lines (the lines of that row
  // are not handed out): for a wage tax table the wage "bis DM", the tax of
  // classes I/IV, III, V and VI without child allowances, then classes I to
  // IV with 0.5 to 3 (kLohnsteuerStufenWerte figures); for an income tax
  // table the income from, the income to and the tax (3 figures). False
  // once the table is complete.
  bool NaechsteStufe(std::array<double, kLohnsteuerStufenWerte>& werte);

 private:
  std::string& NeueZeile();
  void KopfAnhaengen();
  // Each makes the lines of one row and returns the value of the next row.
  double LohnsteuerZeileAnhaengen();
  double EinkommensteuerZeileAnhaengen();
  void BlockErzeugen();

  int tabelle_;
  std::array<double, kLohnsteuerStufenWerte> stufe_{};  // the figures of the row last made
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
