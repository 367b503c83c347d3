// The two legal areas of German social insurance in 1994: the old Länder
// (West) and the new Länder with East Berlin (Ost). Wage tax, church tax and
// the contribution rates are the same in both; the contribution ceilings
// differ.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace kalvora {

enum class Rechtskreis { West, Ost };

// What a legal area changes: its name as every face but the terminal reads
// and shows it, and its monthly contribution ceilings in DM. The ceiling of a
// day, a week or a year is derived from the monthly one (Beitragsgrenze in
// engine/Zeitraum.h).
struct Rechtskreisregel {
  std::string_view name;
  double bbgRenteMonat = 0;    // pension and unemployment insurance
  double bbgKrankenMonat = 0;  // health and care insurance, 75 % of the pension ceiling
};

// The monthly ceilings of 1994, West first (the terminal's case).
inline constexpr double kBBGRenteWest = 7600;
inline constexpr double kBBGKrankenWest = 5700;
inline constexpr double kBBGRenteOst = 5900;
inline constexpr double kBBGKrankenOst = 4425;

inline constexpr std::array<Rechtskreisregel, 2> kRechtskreise{{
    {"West", kBBGRenteWest, kBBGKrankenWest},
    {"Ost", kBBGRenteOst, kBBGKrankenOst},
}};

constexpr const Rechtskreisregel& Regel(Rechtskreis r) {
  return kRechtskreise[static_cast<std::size_t>(r)];
}

constexpr std::string_view RechtskreisName(Rechtskreis r) {
  return Regel(r).name;
}

// The legal area of a code as the case holds it: 0 West, 1 Ost. The
// inputs refuse every other code; the engine reckons any other as the West.
constexpr Rechtskreis RechtskreisAusCode(double code) {
  return code == 1 ? Rechtskreis::Ost : Rechtskreis::West;
}

// The code the case holds for a legal area.
constexpr double RechtskreisCode(Rechtskreis r) {
  return static_cast<double>(static_cast<int>(r));
}

// The legal area of a name exactly as kRechtskreise writes it.
constexpr std::optional<Rechtskreis> RechtskreisAusName(std::string_view name) {
  for (std::size_t i = 0; i < kRechtskreise.size(); ++i)
    if (kRechtskreise[i].name == name) return static_cast<Rechtskreis>(i);
  return std::nullopt;
}

}  // namespace kalvora
