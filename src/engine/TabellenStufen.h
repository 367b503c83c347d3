// The rows of a tax table as figures: wage tax tables 1 to 8 and income tax
// tables 9 (basic) and 10 (splitting). The printed lines are laid out from
// them by ansicht/TabellenZeilen.h.
#pragma once

#include <array>
#include <cstddef>

#include "engine/Lohnfall.h"
#include "engine/Zeitraum.h"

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

// The pay period of a wage tax table (Keiner for the income tax tables), and
// whether it is a special table (5-8). Throw std::invalid_argument for a
// table number outside 1 to 10.
Zeitraum TabellenZeitraum(int tabelle);
bool IstBesondereTabelle(int tabelle);

// Yields the rows of one table for the range "von DM" .. "bis DM" one at a
// time. The first row is always made; rows go on until one at or above
// `bisDM`. Bounds are those the table screen accepts (at most 9000000).
// Works on a case of its own.
class TabellenStufen {
 public:
  // Throws std::invalid_argument for a table number outside 1 to 10.
  TabellenStufen(int tabelle, double vonDM, double bisDM);

  // The figures of the next row: for a wage tax table the wage "bis DM", the
  // tax of classes I/IV, III, V and VI without child allowances, then
  // classes I to IV with 0.5 to 3 (kLohnsteuerStufenWerte figures); for an
  // income tax table the income from, the income to and the tax (3 figures).
  // False once the table is complete.
  bool Naechste(std::array<double, kLohnsteuerStufenWerte>& werte);

  // Whether the row last made was the table's last.
  bool Fertig() const { return fertig_; }

  // The wage or income of the row being made: how far the table has come.
  double Stand() const { return wert_; }

  int Tabelle() const { return tabelle_; }

 private:
  // Each fills stufe_ with the figures of one row and returns the value of
  // the next row.
  double LohnsteuerStufe();
  double EinkommensteuerStufe();

  int tabelle_;
  std::array<double, kLohnsteuerStufenWerte> stufe_{};
  double bis_;
  double schritt_;
  double wert_;  // wage of the row (tables 1-8) or income (9, 10)
  bool fertig_ = false;
  Lohnfall fall_;
};

}  // namespace kalvora
