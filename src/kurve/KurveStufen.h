// The marginal burden of a curve, the one measure of every face: between two
// rows, 1 - Δnet / Δgross in per cent; in kurve's column from each row to the
// next, in the chart over whole table steps.
//
// The wage tax rises in steps of the table (54 DM a year, its share of a
// period): a gross wage step that is no multiple of it spans two table steps
// here and three there, and the marginal burden between neighbouring rows
// saws between them. Taken over a span of rows that holds a whole number of
// table steps, every span holds as many steps, and the line shows the burden
// the tables mean.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace kalvora {

// The marginal burden between two rows, in per cent.
inline double Grenzbelastung(double bruttoVon, double nettoVon, double bruttoBis, double nettoBis) {
  return 100 * (1 - (nettoBis - nettoVon) / (bruttoBis - bruttoVon));
}

// The table step of a pay period (Steuertabelle, with the count of days or
// weeks) in DM of the period: the wage tax tables' step, per day or week
// times the count; 0 for no period, which has no table.
double Tabellenstufe(double steuertabelle, double tageWochen);

// The fewest rows of `schritt` DM that make a whole number of table steps of
// `stufe` DM, at most `hoechstens`; where none does, the rows of about ten
// table steps. At least one.
std::size_t StufenSpanne(double schritt, double stufe, std::size_t hoechstens = 200);

// The marginal burden over `spanne` rows around each row (the span moved
// inside the range at its ends); the raw rows where they are fewer.
std::vector<double> GrenzbelastungUeberSpanne(std::span<const double> brutto,
                                              std::span<const double> netto, std::size_t spanne);

}  // namespace kalvora
