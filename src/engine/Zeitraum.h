// The pay periods of the 1994 wage tax tables and what differs between them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/Pfennig.h"
#include "engine/Rechtskreis.h"

namespace kalvora {

// Steuertabelle as the form and the batch calculator take it: 0 no period,
// 1 month, 2 day, 3 week, 4 year.
enum class Zeitraum { Keiner, Monat, Tag, Woche, Jahr };

// What a period changes in the calculation (its words on the screens and on
// paper stand in ansicht/Zeitraumworte.h). For a counted period (days or weeks in TageWochen) the
// ceilings and the church tax reduction are per day or week and multiplied by the count.
struct Zeitraumregel {
  bool gezaehlt = false;
  // The period's share of a month for the contribution ceilings:
  // grenzeMal / grenzeDurch (a day 1/30, a week 7/30, a year 12).
  double grenzeMal = 0;
  double grenzeDurch = 1;
  double kistKuerzung = 0;    // church tax reduction per child allowance, DM
  bool arbeitskammer = true;  // the chamber levy is taken
  // The printed wage tax table: the upper end of its first step and the
  // width of a step, DM.
  double ersteStufe = 0;
  double stufe = 0;
};

inline constexpr std::array<Zeitraumregel, 5> kZeitraumregeln{{
    {},
    {.grenzeMal = 1, .kistKuerzung = 25, .ersteStufe = 4.65, .stufe = 4.5},
    {.gezaehlt = true,
     .grenzeMal = 1,
     .grenzeDurch = 30,
     .kistKuerzung = 0.83,
     .ersteStufe = 0.14,
     .stufe = 0.15},
    {.gezaehlt = true,
     .grenzeMal = 7,
     .grenzeDurch = 30,
     .kistKuerzung = 5.83,
     .ersteStufe = 1.07,
     .stufe = 1.05},
    {.grenzeMal = 12,
     .kistKuerzung = 300,
     .arbeitskammer = false,
     .ersteStufe = 55.99,
     .stufe = 54},
}};

// The period of a typed code; a code no field takes counts as no period.
constexpr Zeitraum ZeitraumAusCode(double steuertabelle) {
  if (steuertabelle == 1) return Zeitraum::Monat;
  if (steuertabelle == 2) return Zeitraum::Tag;
  if (steuertabelle == 3) return Zeitraum::Woche;
  if (steuertabelle == 4) return Zeitraum::Jahr;
  return Zeitraum::Keiner;
}

// The code the case holds for a period.
constexpr double ZeitraumCode(Zeitraum z) {
  return static_cast<double>(static_cast<int>(z));
}

constexpr const Zeitraumregel& Regel(Zeitraum z) {
  return kZeitraumregeln[static_cast<std::size_t>(z)];
}

// A contribution ceiling of one period (of one day or week for a counted
// period) from the monthly one: the monthly ceiling times the period's share
// of a month, rounded half up to pfennigs (7600 DM a month: 253.33 a day,
// 1773.33 a week, 91200 a year). 0 outside the four periods.
inline double Beitragsgrenze(const Zeitraumregel& z, double monat) {
  return AufPfennigGerundet(monat * z.grenzeMal / z.grenzeDurch);
}

// The day or week count is asked only for the day and week tables.
constexpr bool ZeitraumGezaehlt(double steuertabelle) {
  return Regel(ZeitraumAusCode(steuertabelle)).gezaehlt;
}

// A count a case can mean: a negative count would give negative contributions
// and a net wage above the gross wage.
constexpr bool ZeitraumZulaessig(double tageWochen) {
  return tageWochen >= 0;
}

// Why a negative count is refused, in the form and in the batch tool.
inline constexpr std::string_view kZeitraumUnzulaessig =
    "keine negative Zahl von Tagen oder Wochen";

// The count the form keeps for a typed one, and the wage tax reckons with:
// 0 days or weeks count as 1.
constexpr double ZeitraumAnzahl(double tageWochen) {
  return tageWochen == 0 ? 1 : tageWochen;
}

}  // namespace kalvora
