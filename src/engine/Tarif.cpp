#include "engine/Tarif.h"

#include <cmath>

namespace kalvora {

TarifErgebnis Tarif(double zvE, double selektor) {
  TarifErgebnis ergebnis;
  if (selektor == 0) return ergebnis;

  const bool halbiert = selektor == 3 || selektor == 5 || selektor == 6;
  const bool ohneStufe = selektor == 5 || selektor == 6;
  const double e = halbiert ? zvE / 2 : zvE;
  const double s = ohneStufe ? e : 54 * std::floor(e / 54);
  ergebnis.ZvEStufe = s;

  // The zone follows the unrounded amount; a later zone replaces an earlier one.
  double t = 0;
  if (e > 5616 && e < 8154) {
    t = std::floor(0.19 * s) - 1067;
    ergebnis.zone = 1;
  }
  if (e > 8153 && e < 120042) {
    ergebnis.zone = 2;
    const double y = (s - 8100) / 10000;
    const double p = std::floor(y * 151.94 * 1000) / 1000;
    t = std::floor(y * (p + 1900) + 472);
  }
  if (e >= 120042) {
    t = std::floor(0.53 * s) - 22842;
    ergebnis.zone = 3;
  }

  if (halbiert) t = 2 * t;
  if (t < 0) t = 0;
  ergebnis.ESt = t;
  return ergebnis;
}

}  // namespace kalvora
