// The pay periods in words, as the page offers them and the Rechenweg names
// them ("je Tag", "für 5 Tage": the plural is the period's rule).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/Zeitraum.h"

namespace kalvora {

struct Zeitraumwort {
  Zeitraum zeitraum;
  std::string_view wort;
};

// The periods of a wage, in the order the page offers them.
inline constexpr Zeitraumwort kZeitraumworte[] = {{Zeitraum::Monat, "Monat"},
                                                  {Zeitraum::Tag, "Tag"},
                                                  {Zeitraum::Woche, "Woche"},
                                                  {Zeitraum::Jahr, "Jahr"}};

// The word of period `z`; "Zeitraum" where there is none.
constexpr std::string_view ZeitraumWort(Zeitraum z) {
  for (const Zeitraumwort& w : kZeitraumworte)
    if (w.zeitraum == z) return w.wort;
  return "Zeitraum";
}

// A period's words on paper and in the charts.
struct Zeitraumtexte {
  std::string_view druck{};         // on the print-out, a counted period with its count
  std::string_view mehrzahl{};      // a counted period: the word of several ("für 5 Tage")
  std::string_view einheit = "DM";  // of the amounts of one period
  std::string_view tabelle{};       // the label of a printed wage tax table's wage column
};

// In the order of the periods' codes: none, month, day, week, year.
inline constexpr std::array<Zeitraumtexte, 5> kZeitraumtexte{{
    {},
    {.druck = "Monat '94", .einheit = "DM je Monat", .tabelle = "  Monat  "},
    {.druck = "Tage '94", .mehrzahl = "Tage", .einheit = "DM je Tag", .tabelle = "   Tag   "},
    {.druck = "Wochen '94", .mehrzahl = "Wochen", .einheit = "DM je Woche", .tabelle = "  Woche  "},
    {.druck = "Jahr '94 ", .einheit = "DM je Jahr", .tabelle = "  Jahr   "},
}};

constexpr const Zeitraumtexte& Texte(Zeitraum z) {
  return kZeitraumtexte[static_cast<std::size_t>(z)];
}

}  // namespace kalvora
