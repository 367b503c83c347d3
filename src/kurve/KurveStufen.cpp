/*
 * Finds how many rows cover whole table steps and measures the burden across that many, in a
 * window centred on each row where the ends allow.
 */
#include "kurve/KurveStufen.h"

#include <cmath>

#include "engine/Zeitraum.h"

namespace kalvora {

double Tabellenstufe(double steuertabelle, double tageWochen) {
  const Zeitraumregel& r = Regel(ZeitraumAusCode(steuertabelle));
  return r.gezaehlt ? r.stufe * ZeitraumAnzahl(tageWochen) : r.stufe;
}

std::size_t StufenSpanne(double schritt, double stufe, std::size_t hoechstens) {
  if (schritt <= 0 || stufe <= 0) return 1;
  for (std::size_t k = 1; k <= hoechstens; ++k) {
    const double stufen = static_cast<double>(k) * schritt / stufe;
    // The tolerance absorbs division error: schritt 10 and stufe 4.5 first fit at k = 9, with 20
    // steps.
    if (std::fabs(stufen - std::round(stufen)) < 1e-6) return k;
  }
  const double zehn = std::ceil(10 * stufe / schritt);
  return zehn < 1 ? 1 : static_cast<std::size_t>(zehn);
}

std::vector<double> GrenzbelastungUeberSpanne(std::span<const double> brutto,
                                              std::span<const double> netto, std::size_t spanne) {
  const std::size_t n = brutto.size();
  std::vector<double> g(n, NAN);
  if (n < 2) return g;
  // Keeps n - 1 - spanne below from wrapping around.
  if (spanne >= n) spanne = n - 1;
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t von = i >= spanne / 2 ? i - spanne / 2 : 0;
    // With n = 10 and spanne = 4, row 9 moves from 7 to 5 and measures rows 5 to 9.
    if (von + spanne >= n) von = n - 1 - spanne;
    const std::size_t bis = von + spanne;
    g[i] = Grenzbelastung(brutto[von], netto[von], brutto[bis], netto[bis]);
  }
  return g;
}

}  // namespace kalvora
