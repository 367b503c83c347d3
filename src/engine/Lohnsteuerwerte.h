// The figures of the 1994 wage tax tables and of the income tax tariff 1994,
// in one table beside the rules that use them (engine/Lohnsteuer.cpp,
// engine/Tarif.cpp) and the Rechenweg that shows them. Amounts are DM per year
// unless stated.
#pragma once

namespace kalvora {

// A figure of class III beside the figure of the other classes.
struct Klassenwert {
  double allgemein = 0;
  double klasseDrei = 0;

  constexpr double Fuer(double steuerklasse) const {
    return steuerklasse == 3 ? klasseDrei : allgemein;
  }
};

struct Lohnsteuerwerte {
  // The annual wage from the wage of a period.
  double monate = 12;
  double tage = 360;                  // the tables' year of the day and week tables
  double wochenTage = 7;              // a week of the week table, in days of that year
  double pfennig = 0.01;              // added to the period's wage before it is extrapolated
  double tagesanteil = 0.0027777778;  // a 360th of a year as the tables write it

  // The annual wage raised to the end of its step: 55.99 + 54 m.
  double stufe = 54;
  double stufenende = 55.99;

  // Pension allowance and old-age relief: 40 % plus 0.9 pfennig, truncated.
  double vierzigProzent = 0.4;
  double vierzigProzentZuschlag = 0.009;
  double versorgungsFreibetragHoechst = 6000;
  double altersentlastungHoechst = 3720;

  double arbeitnehmerPauschbetrag = 2000;            // none in class VI
  Klassenwert sonderausgabenPauschbetrag{108, 216};  // none in classes V and VI

  // Vorsorgepauschale, full: 18 % of the annual wage, limited by the advance
  // deduction less 16 % of the wage, the basic amount and half of the rest.
  double vorsorgeAnteil = 0.18;
  Klassenwert vorwegabzug{6000, 12000};
  double vorwegabzugKuerzung = 0.16;
  Klassenwert grundhoechstbetrag{2610, 5220};
  Klassenwert haelfteHoechst{1305, 2610};
  // Vorsorgepauschale, reduced: twice the smaller of 9 % and the amount.
  double gekuerzteAnteil = 0.09;
  Klassenwert gekuerzteHoechst{1000, 2000};

  double haushaltsfreibetrag = 5616;  // class II
  double kinderfreibetrag = 4104;     // per allowance
  double kinderfreibetragKlasseVier = 2052;
  double abzugKlasseSechs = 2;

  // Classes V and VI: twice the difference of the tariff on 1.25 and 0.75 of
  // the step amount (the tariff halves 2.5 and 1.5 times it), at least 19 %;
  // above the cap 53 %.
  double faktorOben = 2.5;
  double faktorUnten = 1.5;
  double kappung = 60048;
  double spitzensatz = 0.53;
  double mindestsatz = 0.19;

  // Low-wage relief: examined below the upper bound; the tax at most three
  // times what the tax without allowances exceeds the lower bound.
  Klassenwert entlastungUntergrenze{1038, 2076};
  Klassenwert entlastungObergrenze{1564, 3128};
  double entlastungFaktor = 3;

  // The flat-rate wage tax of a direct insurance contribution (15 %).
  double pauschsteuersatz = 0.15;
};

// The income tax tariff 1994 on the (halved, under splitting) income E and
// its step amount S.
struct Tarifwerte {
  double grundfreibetrag = 5616;  // zone 1 up to it, tax 0; zone 2 above it
  double untereZoneBis = 8154;    // zone 2 below it
  double progressionAb = 8153;    // zone 3 above it
  double obereZoneAb = 120042;    // zone 4 from it on
  // Zone 2: floor(0.19 S) - 1067.
  double untererSatz = 0.19;
  double untererAbzug = 1067;
  // Zone 3: y = (S - 8100) / 10000; p = y x 151.94 truncated to thousandths;
  // floor(y (p + 1900) + 472).
  double progressionSockel = 8100;
  double progressionTeiler = 10000;
  double progressionFaktor = 151.94;
  double progressionGrundsatz = 1900;
  double progressionBetrag = 472;
  // Zone 4: floor(0.53 S) - 22842.
  double obererSatz = 0.53;
  double obererAbzug = 22842;
};

inline constexpr Lohnsteuerwerte kLohnsteuer1994{};
inline constexpr Tarifwerte kTarif1994{};

}  // namespace kalvora
