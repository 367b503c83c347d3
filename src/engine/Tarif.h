// The income tax tariff 1994 (basic and splitting table).
#pragma once

namespace kalvora {

struct TarifErgebnis {
  double ESt = 0;       // annual income tax, whole DM, never negative
  double ZvEStufe = 0;  // the amount the formula was applied to (not set for selector 0)
  // The tariff's zone: 0 basic allowance, 1 lower proportional zone, 2
  // progression zone, 3 upper proportional zone.
  int zone = 0;
};

// How the tax came about: the result, the (halved) income the zone follows,
// the progression zone's y and p, the formula's value before it was rounded
// down to whole DM, and the tax of the formula before doubling.
struct TarifWeg : TarifErgebnis {
  double E = 0;
  double y = 0;
  double p = 0;
  double formel = 0;
  double einfach = 0;
};

// Income tax on a taxable annual income `zvE`. Selector = tax class code:
// 0 no tax; 3 splitting (halved, 54-DM step, doubled); 5 and 6 halved without
// the step and doubled; any other value the basic table with the 54-DM step.
// With `weg`, its steps are written there.
TarifErgebnis Tarif(double zvE, double selektor, TarifWeg* weg = nullptr);

// Whether the selector halves the income and doubles the tax.
constexpr bool TarifHalbiert(double selektor) {
  return selektor == 3 || selektor == 5 || selektor == 6;
}

}  // namespace kalvora
