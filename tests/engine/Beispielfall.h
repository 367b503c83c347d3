// Fixtures shared by the engine tests: a monthly case and the example master data.
#pragma once

#include <concepts>

#include "engine/Lohnfall.h"
#include "masterdata/Stammdaten.h"

namespace kalvora {

// A monthly case, general table, fund 1, all liabilities; every wage = `lohn`.
inline Lohnfall MonatsFall(double lohn, double klasse = 1, double kinder = 0) {
  Lohnfall f;
  f.Steuertabelle = 1;
  f.TageWochen = 1;
  f.Tabellenart = 1;
  f.Steuerklasse = klasse;
  f.Kinderfreibetraege = kinder;
  f.Bruttolohn = lohn;
  f.SteuerpflLohn = lohn;
  f.SVpflLohn = lohn;
  return f;
}

template <std::invocable<Lohnfall&> Aenderung>
Lohnfall MonatsFall(double lohn, Aenderung aendern) {
  Lohnfall f = MonatsFall(lohn);
  aendern(f);
  return f;
}

// Church tax 9 %, fund 1 13.4 %, care 1 %, chamber levy 0.15 % from 1000 DM up to 20 DM.
inline Stammdaten Beispielstamm() {
  Stammdaten s;
  s.KiStSatz = 9;
  s.Kassen[0].Satz = 13.4;
  s.PVSatz = 1;
  s.AKSatz = 0.15;
  s.AKAb = 1000;
  s.AKHoechst = 20;
  return s;
}

// The shipped master data's rates: church tax 9 %, fund 1 (AOK) 13.9 %, care
// 1 %, chamber levy 0.15 % from 560 DM up to 8.55 DM.
inline Stammdaten GeliefertesStamm() {
  Stammdaten s;
  s.KiStSatz = 9;
  s.Kassen[0].Satz = 13.9;
  s.PVSatz = 1;
  s.AKSatz = 0.15;
  s.AKAb = 560;
  s.AKHoechst = 8.55;
  return s;
}

}  // namespace kalvora
