// The master data record: the values that differ between health insurance
// funds, regions and installations. Loaded from Stamm.dat at start-up and
// changed only by the master data screens.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace kalvora {

// A health insurance fund with its contribution rate.
struct Kasse {
  // Code page 437 bytes as stored (a typed blank is held as FFh).
  std::string Name;
  double Satz = 0;  // percent of the wage, employer and employee together

  bool operator==(const Kasse&) const = default;
};

inline constexpr std::size_t kKassenZahl = 5;

// The most characters (code page 437 bytes) a fund's name holds, on every
// face: the width of its field on the master data screen; the file, the
// batch tool and the page take no longer name.
inline constexpr std::size_t kKassenNameLaenge = 9;

struct Stammdaten {
  std::array<Kasse, kKassenZahl> Kassen;  // fund n of the form is Kassen[n - 1]
  double PVSatz = 0;
  double KiStSatz = 0;
  double KiStPauschSatz = 0;
  double AKSatz = 0;
  double AKAb = 0;
  double AKHoechst = 0;
  double Druckertyp = 0;
  double Monitortyp = 0;

  bool operator==(const Stammdaten&) const = default;
};

// The fund a Krankenkasse code names, as its index in Kassen: codes 1 to 5
// the funds in order. 0 (no fund) and any code no field takes name none.
constexpr std::optional<std::size_t> KassenIndex(double krankenkasse) {
  for (std::size_t i = 0; i < kKassenZahl; ++i) {
    if (krankenkasse == static_cast<double>(i + 1)) return i;
  }
  return std::nullopt;
}

}  // namespace kalvora
