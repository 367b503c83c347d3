// The wage tax of one pay period, as the 1994 wage tax tables compute it.
#pragma once

#include "engine/Lohnfall.h"
#include "engine/Tarif.h"

namespace kalvora {

// Which Vorsorgepauschale the case gets.
enum class Vorsorgeart { Keine, Voll, Gekuerzt, KlasseFuenfSechs };

// The steps of the Vorsorgepauschale: full, v the advance deduction less 16 %,
// p the 18 %, r the rest, a, b and h the three parts; reduced, c the 9 % and a
// the part taken twice. `summe` before, `betrag` after the 54-DM step.
struct VorsorgeWeg {
  Vorsorgeart art = Vorsorgeart::Keine;
  double v = 0;
  double p = 0;
  double r = 0;
  double a = 0;
  double b = 0;
  double haelfte = 0;  // (r - basic amount) / 2, before it is rounded up
  double h = 0;
  double c = 0;
  double summe = 0;
  double betrag = 0;
};

// Classes V and VI: the step amount x of the taxable income (capped, with 53 %
// above the cap), the tariff on 2.5 and 1.5 times it, their difference d and
// the 19 % minimum m.
struct FuenfSechsWeg {
  double stufe = 0;  // the 54-DM step of the taxable income, before the cap
  double x = 0;
  double t53 = 0;
  double obenBetrag = 0;  // 2.5 x, the amount of the first tariff
  double untenBetrag = 0;
  TarifWeg oben{};
  TarifWeg unten{};
  double d = 0;
  double mindestFormel = 0;  // 0.19 x before it is rounded down
  double m = 0;
};

// The steps of one annual wage tax, as JahresLohnsteuer takes them.
struct JahresWeg {
  double lohnJeEinheit = 0;  // the taxable wage of one day or week (the whole period else)
  double versorgungJeEinheit = 0;
  double anzahl = 1;                   // days or weeks the wage covers
  double jahreslohn = 0;               // the period's taxable wage less the allowance, for a year
  double versorgungJahr = 0;           // the pension payments in it, for a year
  double versorgungsFreibetrag40 = 0;  // 40 % plus 0.9 pfennig, truncated, before its caps
  double versorgungsFreibetrag = 0;
  bool altersentlastungGilt = false;
  double altersBasis = 0;  // annual wage less annual pension, at least 0
  double altersentlastung40 = 0;
  double altersentlastung = 0;
  bool freibetraegeAbgezogen = false;
  double lohnNachFreibetraegen = 0;
  double stufenQuotient = 0;  // (wage - 55.99) / 54, truncated to five places
  double stufenZahl = 0;      // its whole part
  double stufenlohn = 0;      // the annual wage raised to the end of its 54-DM step
  double arbeitnehmerPauschbetrag = 0;
  double sonderausgabenPauschbetrag = 0;
  VorsorgeWeg vorsorge{};
  double haushaltsfreibetrag = 0;
  double kinderfreibetrag = 0;
  double abzugKlasseSechs = 0;
  double zvE = 0;  // the taxable income
  bool klasseFuenfSechs = false;
  TarifWeg tarif{};  // classes I to IV
  FuenfSechsWeg fuenfSechs{};
  double jahressteuer = 0;
};

// The steps of one wage tax calculation, as the calculation takes them: what
// a reader needs to follow the figure. Filled by LohnsteuerZeitraum on request;
// the annual amounts are DM of the tables' year.
struct LohnsteuerWeg {
  JahresWeg jahr{};
  double jahressteuer = 0;      // the annual tax of the tariff
  bool entlastungGilt = false;  // table kind and class know the low-wage relief
  double untergrenze = 0;
  double obergrenze = 0;
  bool entlastungGeprueft = false;  // the annual tax was below the upper bound
  JahresWeg ohneFreibetraege{};     // the tax without pension allowance and old-age relief
  double grenzeDreifach = 0;        // 3 (tax without allowances - lower bound), at least 0
  double grenze = 0;                // at most the tax without allowances
  bool entlastet = false;           // the low-wage relief lowered it
  double jahressteuerEntlastet = 0;
  double einheitRoh = 0;          // the tax of one day or week before truncation
  double einheitHundertfach = 0;  // what is truncated: 100 x the tax of one day, week or month
  double einheitSteuer = 0;       // the tax of one day or week, truncated
  double zeitraumSteuer = 0;      // the wage tax of the period
};

// The annual wage tax in whole DM from the nine wage tax inputs of the case
// (SteuerpflLohn, Steuerklasse, Tabellenart, Steuertabelle, TageWochen,
// Kinderfreibetraege, Freibetrag, Altersentlastung, Versorgungsbezuege).
// `freibetraegeAbziehen` deducts the pension allowance and the old-age relief
// (off only for the low-wage relief test). With `weg`, its steps are written
// there.
double JahresLohnsteuer(const Lohnfall& fall, bool freibetraegeAbziehen, JahresWeg* weg = nullptr);

// The wage tax of the pay period (DM, truncated to pfennigs): the annual tax,
// capped by the low-wage relief, converted to the period. Changes nothing;
// with `weg`, its steps are written there (the figure is the same).
double LohnsteuerZeitraum(const Lohnfall& fall, LohnsteuerWeg* weg = nullptr);

}  // namespace kalvora
