// The 18 items of Stamm.dat in file order, each naming its field of the record.
#pragma once

#include <array>
#include <string>

#include "masterdata/Stammdaten.h"

namespace kalvora {

struct StammFeld {
  const char* name;
  std::string Stammdaten::*text;  // set for a name item
  double Stammdaten::*zahl;       // set for a numeric item
};

inline constexpr int kStammItemsZeile1 = 11;  // the rest stands on line 2

inline constexpr std::array<StammFeld, 18> kStammFelder{{
    {"KassenName1", &Stammdaten::KassenName1, nullptr},
    {"KassenSatz1", nullptr, &Stammdaten::KassenSatz1},
    {"KassenName2", &Stammdaten::KassenName2, nullptr},
    {"KassenSatz2", nullptr, &Stammdaten::KassenSatz2},
    {"KassenName3", &Stammdaten::KassenName3, nullptr},
    {"KassenSatz3", nullptr, &Stammdaten::KassenSatz3},
    {"KassenName4", &Stammdaten::KassenName4, nullptr},
    {"KassenSatz4", nullptr, &Stammdaten::KassenSatz4},
    {"KassenName5", &Stammdaten::KassenName5, nullptr},
    {"KassenSatz5", nullptr, &Stammdaten::KassenSatz5},
    {"PVSatz", nullptr, &Stammdaten::PVSatz},
    {"KiStSatz", nullptr, &Stammdaten::KiStSatz},
    {"KiStPauschSatz", nullptr, &Stammdaten::KiStPauschSatz},
    {"AKSatz", nullptr, &Stammdaten::AKSatz},
    {"AKAb", nullptr, &Stammdaten::AKAb},
    {"AKHoechst", nullptr, &Stammdaten::AKHoechst},
    {"Druckertyp", nullptr, &Stammdaten::Druckertyp},
    {"Monitortyp", nullptr, &Stammdaten::Monitortyp},
}};

}  // namespace kalvora
