// The wage tax of one pay period, as the 1994 wage tax tables compute it.
#pragma once

#include "engine/Lohnfall.h"

namespace kalvora {

// The steps of one wage tax calculation, as the calculation takes them: what
// a reader needs to follow the figure. Filled by LohnsteuerZeitraum on request;
// the annual amounts are DM of the tables' year.
struct LohnsteuerWeg {
  double jahreslohn = 0;      // the period's taxable wage less the allowance, for a year
  double versorgungJahr = 0;  // the pension payments in it, for a year
  double versorgungsFreibetrag = 0;
  double altersentlastung = 0;
  double stufenlohn = 0;  // the annual wage raised to the end of its 54-DM step
  double arbeitnehmerPauschbetrag = 0;
  double sonderausgabenPauschbetrag = 0;
  double vorsorgepauschale = 0;
  double haushaltsfreibetrag = 0;
  double kinderfreibetrag = 0;
  double abzugKlasseSechs = 0;
  double zvE = 0;         // the taxable income
  double tarifStufe = 0;  // the amount the tariff was applied to
  int tarifZone = 0;      // see TarifErgebnis::zone; classes V and VI: of the 1.25 fold
  bool klasseFuenfSechs = false;
  double jahressteuer = 0;  // the annual tax of the tariff
  bool entlastet = false;   // the low-wage relief lowered it
  double jahressteuerEntlastet = 0;
  double zeitraumSteuer = 0;  // the wage tax of the period
};

// The annual wage tax in whole DM from the nine wage tax inputs of the case
// (SteuerpflLohn, Steuerklasse, Tabellenart, Steuertabelle, TageWochen,
// Kinderfreibetraege, Freibetrag, Altersentlastung, Versorgungsbezuege).
// `freibetraegeAbziehen` deducts the pension allowance and the old-age relief
// (off only for the low-wage relief test).
double JahresLohnsteuer(const Lohnfall& fall, bool freibetraegeAbziehen,
                        LohnsteuerWeg* weg = nullptr);

// The wage tax of the pay period (DM, truncated to pfennigs): the annual tax,
// capped by the low-wage relief, converted to the period. Changes nothing;
// with `weg`, its steps are written there (the figure is the same).
double LohnsteuerZeitraum(const Lohnfall& fall, LohnsteuerWeg* weg = nullptr);

}  // namespace kalvora
