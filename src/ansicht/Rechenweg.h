// How each figure of a result came about: the steps the engine took for this
// case, each with its rule in plain German words beside its numbers, so that a
// reader with a pocket calculator can redo it line by line. The figures are
// the ones the engine recorded while it computed (an Abrechnungsweg); nothing
// is computed again here.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "ansicht/Ergebniszeilen.h"
#include "engine/Abrechnung.h"
#include "engine/Abzuege.h"
#include "engine/Lohnfall.h"
#include "masterdata/Stammdaten.h"

namespace kalvora {

struct Rechenwegzeile {
  std::string text;    // the step in words with its numbers, UTF-8
  std::string betrag;  // its figure as written ("3.000,00", "9,6 %", "2,1654"), or empty
  double wert = std::numeric_limits<double>::quiet_NaN();  // the figure, NaN for none
  bool dm = false;  // the figure is an amount in DM (not a rate, a count or y)
};

// The steps behind deduction `abzug` of the case `fall`, computed with
// master data `stamm`, whose steps the engine wrote to `weg`.
std::vector<Rechenwegzeile> Rechenweg(const Abzug& abzug, const Abrechnungsweg& weg,
                                      const Lohnfall& fall, const Stammdaten& stamm);

// The steps behind a row of the result: a deduction's, the net wage's or the
// payout's; none for the other rows. `brutto` is the gross wage the case was
// computed with (a search's: the one found).
std::vector<Rechenwegzeile> Rechenweg(const Ergebniszeile& zeile, const Abrechnungsweg& weg,
                                      const Lohnfall& fall, const Stammdaten& stamm, double brutto);

// The net wage: the gross wage less the seven deductions; and the payout.
std::vector<Rechenwegzeile> NettolohnRechenweg(const Lohnfall& fall, double brutto);
std::vector<Rechenwegzeile> AuszahlungRechenweg(const Lohnfall& fall);

}  // namespace kalvora
