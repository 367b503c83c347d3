// The master data record: the values that differ between health insurance
// funds, regions and installations. Loaded from Stamm.dat at start-up and
// changed only by the master data screens.
#pragma once

#include <string>

namespace kalvora {

struct Stammdaten {
  // Names are code page 437 bytes as stored (a typed blank is held as FFh).
  std::string KassenName1;
  double KassenSatz1 = 0;
  std::string KassenName2;
  double KassenSatz2 = 0;
  std::string KassenName3;
  double KassenSatz3 = 0;
  std::string KassenName4;
  double KassenSatz4 = 0;
  std::string KassenName5;
  double KassenSatz5 = 0;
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

}  // namespace kalvora
