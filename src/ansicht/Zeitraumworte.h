// The pay periods in words, as the page offers them and the Rechenweg names
// them ("je Tag", "für 5 Tage": the plural is the period's rule).
#pragma once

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

}  // namespace kalvora
