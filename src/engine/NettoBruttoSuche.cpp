#include "engine/NettoBruttoSuche.h"

#include "engine/Abrechnung.h"
#include "engine/Pfennig.h"

namespace kalvora {
namespace {

// The gross, taxable and insurable wage move together in the search.
void LoehneSetzen(Lohnfall& fall, double lohn) {
  fall.Bruttolohn = lohn;
  fall.SteuerpflLohn = lohn;
  fall.SVpflLohn = lohn;
}

}  // namespace

SuchAusgang NettoBruttoSuche(Lohnfall& fall, double zielNetto, const Stammdaten& stamm,
                             const VersuchBeobachter& beobachter,
                             const Rechenschritt& rechenschritt, Abrechnungsweg* weg) {
  SuchAusgang ausgang;
  double lohn = zielNetto * 3;
  if (fall.Steuerklasse == 5 || fall.Steuerklasse == 6) lohn = lohn * 4;
  lohn = lohn / 2;
  double schritt = lohn / 2;
  const double ziel = AufTausendstelAbgeschnitten(zielNetto);

  for (;;) {
    LoehneSetzen(fall, lohn);
    if (weg)
      Abrechnung(fall, stamm, *weg);
    else if (rechenschritt)
      Abrechnung(fall, stamm, rechenschritt);
    else
      Abrechnung(fall, stamm);
    ++ausgang.Versuche;
    if (beobachter) beobachter(fall, ausgang.Versuche);

    ausgang.BruttoGefunden = lohn;
    if (AufTausendstelAbgeschnitten(fall.Nettolohn) == ziel) {
      ausgang.Gefunden = true;
      return ausgang;
    }

    double naechster;
    if (zielNetto < fall.Nettolohn) {
      naechster = lohn - schritt;
    } else if (zielNetto > fall.Nettolohn) {
      naechster = lohn + schritt;
    } else {
      return ausgang;  // neither above nor below: not a number
    }
    // The step lost below the resolution of the wage, or the trials used up.
    if (naechster == lohn || ausgang.Versuche >= kMaxVersuche) return ausgang;
    lohn = naechster;
    schritt = schritt / 2;
  }
}

}  // namespace kalvora
