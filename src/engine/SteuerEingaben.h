// The inputs of the income tax query and of the table printing as their
// screens take them: the field rule of each input and what the chosen table
// means. The screens and the batch calculator read these, as the payroll
// inputs are read from LohnEingaben.h; the tables' names as the faces list
// them are ansicht/Tabellenmenue.h.
#pragma once

#include "common/FeldRegel.h"
#include "engine/TabellenStufen.h"

namespace kalvora {

// Income tax query: the table (1 basic, 2 splitting) and the taxable income.
inline constexpr FeldArt kEstTabelle{2, 1, FeldRegel::Ganz, 1, 2};
inline constexpr FeldArt kEstEinkommen{13, 9};

// The tariff selector of a table of the query: the splitting table is class III's.
constexpr double EstTarifSelektor(double tabelle) {
  return tabelle == 2 ? 3 : 1;
}

// The average rate in percent of `est` on the income `zvE`; 0 without income.
constexpr double Durchschnittssatz(double est, double zvE) {
  return zvE == 0 ? 0.0 : 100 * est / zvE;
}

// Table printing: the table's number (the whole part of the value) and the
// bounds "von DM" and "bis DM".
inline constexpr FeldArt kTabellenNr{2, 2, FeldRegel::GanzerTeil, 1, kTabellenAnzahl};
inline constexpr FeldArt kTabellenGrenze{11, 7, FeldRegel::Hoechstens, 0, 9000000};

}  // namespace kalvora
