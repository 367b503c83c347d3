// The pay periods of the 1994 wage tax tables and what differs between them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kalvora {

// Steuertabelle as the form and the batch calculator take it: 0 no period,
// 1 month, 2 day, 3 week, 4 year.
enum class Zeitraum { Keiner, Monat, Tag, Woche, Jahr };

// What a period changes in the calculation and on the print-out. For a
// counted period (days or weeks in TageWochen) the ceilings and the church
// tax reduction are per day or week and multiplied by the count.
struct Zeitraumregel {
  bool gezaehlt;
  double bbgRente;         // ceiling of pension and unemployment insurance, DM
  double bbgKranken;       // ceiling of health and care insurance, DM
  double kistKuerzung;     // church tax reduction per child allowance, DM
  bool arbeitskammer;      // the chamber levy is taken
  std::string_view druck;  // on the print-out, a counted period with its count
};

inline constexpr std::array<Zeitraumregel, 5> kZeitraumregeln{{
    {false, 0, 0, 0, true, ""},
    {false, 7600, 5700, 25, true, "Monat '94"},
    {true, 253.33, 190, 0.83, true, "Tage '94"},
    {true, 1773.33, 1330, 5.83, true, "Wochen '94"},
    {false, 91200, 68400, 300, false, "Jahr '94 "},
}};

// The period of a typed code; a code no field takes counts as no period.
constexpr Zeitraum ZeitraumAusCode(double steuertabelle) {
  if (steuertabelle == 1) return Zeitraum::Monat;
  if (steuertabelle == 2) return Zeitraum::Tag;
  if (steuertabelle == 3) return Zeitraum::Woche;
  if (steuertabelle == 4) return Zeitraum::Jahr;
  return Zeitraum::Keiner;
}

constexpr const Zeitraumregel& Regel(Zeitraum z) {
  return kZeitraumregeln[static_cast<std::size_t>(z)];
}

}  // namespace kalvora
