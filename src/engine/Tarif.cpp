#include "engine/Tarif.h"

#include "engine/Lohnsteuerwerte.h"
#include "engine/Pfennig.h"

namespace kalvora {

namespace {

// `A`: whether the steps are written to `weg`.
template <bool A>
TarifErgebnis Rechnen(double zvE, double selektor, TarifWeg* weg) {
  constexpr const Tarifwerte& w = kTarif1994;
  TarifErgebnis ergebnis;
  if (selektor == 0) return ergebnis;

  const bool halbiert = TarifHalbiert(selektor);
  const bool ohneStufe = selektor == 5 || selektor == 6;
  const double e = halbiert ? zvE / 2 : zvE;
  const double s = ohneStufe ? e : AufStufeAbgerundet(e);
  ergebnis.ZvEStufe = s;

  // The zone follows the unrounded amount; a later zone replaces an earlier one.
  double t = 0;
  double formel = 0;
  double y = 0;
  double p = 0;
  if (e > w.grundfreibetrag && e < w.untereZoneBis) {
    formel = w.untererSatz * s;
    t = AufDMAbgerundet(formel) - w.untererAbzug;
    ergebnis.zone = 1;
  }
  if (e > w.progressionAb && e < w.obereZoneAb) {
    ergebnis.zone = 2;
    y = (s - w.progressionSockel) / w.progressionTeiler;
    p = AufTausendstelAbgeschnitten(y * w.progressionFaktor);
    formel = y * (p + w.progressionGrundsatz) + w.progressionBetrag;
    t = AufDMAbgerundet(formel);
  }
  if (e >= w.obereZoneAb) {
    formel = w.obererSatz * s;
    t = AufDMAbgerundet(formel) - w.obererAbzug;
    ergebnis.zone = 3;
  }
  const double einfach = t;

  if (halbiert) t = 2 * t;
  if (t < 0) t = 0;
  ergebnis.ESt = t;
  if (A && weg)
    *weg = {.ESt = t,
            .ZvEStufe = s,
            .zone = ergebnis.zone,
            .E = e,
            .y = y,
            .p = p,
            .formel = formel,
            .einfach = einfach};
  return ergebnis;
}

}  // namespace

TarifErgebnis Tarif(double zvE, double selektor, TarifWeg* weg) {
  return weg ? Rechnen<true>(zvE, selektor, weg) : Rechnen<false>(zvE, selektor, nullptr);
}

}  // namespace kalvora
