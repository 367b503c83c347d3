// The payroll case: one record carries a net wage calculation through the
// program. Inputs come from the net wage form, results from Abrechnung.
#pragma once

namespace kalvora {

struct Lohnfall {
  // Inputs, with the form's start values.
  double Steuertabelle = 1;  // 1 month, 2 day, 3 week, 4 year
  double TageWochen = 0;     // days (table 2) or weeks (table 3)
  double Tabellenart = 1;    // 1 general, 2 special, 3/4 as 1/2 without low-wage relief
  double Krankenkasse = 1;   // 0 none, 1..5 a fund of the master data
  double RVPflicht = 1;
  double AVPflicht = 1;
  double PVPflicht = 1;
  double KiStPflicht = 1;
  double Altersentlastung = 0;
  double Steuerklasse = 0;  // 0..6, 0: no wage tax
  double Kinderfreibetraege = 0;
  double Freibetrag = 0;
  double Versorgungsbezuege = 0;
  double Bruttolohn = 0;
  double SteuerpflLohn = 0;
  double SVpflLohn = 0;
  double AbzugZuzahlung = 0;
  // The legal area of the contribution ceilings: 0 West (the old Länder),
  // 1 Ost (the new Länder and East Berlin). The terminal program, which is
  // the program of the West, never changes it.
  double Rechtskreis = 0;

  // Results of Abrechnung, DM for the pay period.
  double Lohnsteuer = 0;
  double Kirchensteuer = 0;
  double KVBeitrag = 0;
  double RVBeitrag = 0;
  double AVBeitrag = 0;
  double PVBeitrag = 0;
  double AKBeitrag = 0;

  // Net wage: Bruttolohn less the seven deductions above.
  double Nettolohn = 0;

  // Intermediate values kept beside the results.
  double KiStKinderKuerzung = 0;
  double BBGRente = 0;
  double BBGKranken = 0;
  double KVBasis = 0;
  double RVBasis = 0;
  double AVBasis = 0;
  double PVBasis = 0;
  double AKBasis = 0;
};

}  // namespace kalvora
