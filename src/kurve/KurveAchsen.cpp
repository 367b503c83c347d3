/*
 * Works out the scale of a chart axis and the text of its numbers. AchseTeilen picks the step and
 * moves both ends outward onto multiples of it, and Teilstriche lists the multiples between them.
 */
#include "kurve/KurveAchsen.h"

#include <algorithm>
#include <cmath>

#include "common/Muster.h"

namespace kalvora {

Achsenteilung AchseTeilen(double min, double max, int hoechstens) {
  // A single value gets room on both sides: 500 to 500 becomes 450 to 550.
  if (!(max > min)) {
    const double rand = std::max(1.0, std::fabs(min) / 10);
    min -= rand;
    max += rand;
  }
  const double roh = (max - min) / hoechstens;
  const double potenz = std::pow(10.0, std::floor(std::log10(roh)));
  double schritt = 10 * potenz;
  for (const double faktor : {1.0, 2.0, 5.0}) {
    // The smallest fitting factor wins: 0 to 7300 in 8 steps gives 912.5, 500 is too small, so the
    // step stays 1000 and the axis ends at 8000.
    if (faktor * potenz >= roh * (1 - 1e-9)) {
      schritt = faktor * potenz;
      break;
    }
  }
  Achsenteilung achse;
  achse.schritt = schritt;
  achse.von = std::floor(min / schritt + 1e-9) * schritt;
  achse.bis = std::ceil(max / schritt - 1e-9) * schritt;
  achse.stellen = std::clamp(static_cast<int>(-std::floor(std::log10(schritt) + 1e-9)), 0, 3);
  return achse;
}

std::vector<double> Teilstriche(const Achsenteilung& achse) {
  std::vector<double> werte;
  // Multiplying a counter keeps rounding errors from adding up.
  for (double k = std::ceil(achse.von / achse.schritt - 1e-9);
       k * achse.schritt <= achse.bis + achse.schritt * 1e-9; ++k)
    werte.push_back(k * achse.schritt);
  return werte;
}

std::string DeutscheZahl(double wert, int stellen) {
  const std::string text = ZahlGerundet(wert, stellen);
  const size_t punkt = text.find('.');
  const size_t ziffernEnde = punkt == std::string::npos ? text.size() : punkt;
  const size_t ziffernAnfang = text[0] == '-' ? 1 : 0;
  std::string deutsch = text.substr(0, ziffernAnfang);
  for (size_t i = ziffernAnfang; i < ziffernEnde; ++i) {
    if (i > ziffernAnfang && (ziffernEnde - i) % 3 == 0) deutsch += '.';
    deutsch += text[i];
  }
  if (punkt != std::string::npos) deutsch += ',' + text.substr(punkt + 1);
  return deutsch;
}

}  // namespace kalvora
