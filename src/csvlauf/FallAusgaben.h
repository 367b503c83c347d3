// The output columns of a computed payroll case, shared by the jobs whose
// result holds one: the seven deductions in the order of kAbzuege, the net
// wage and the payout.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "csvlauf/CsvDurchlauf.h"
#include "engine/Abrechnung.h"
#include "engine/Abzuege.h"

namespace kalvora {

// The columns take their names from the deductions' `spalte`, which must
// therefore end in a zero byte, as literals do.
static_assert([] {
  for (const Abzug& a : kAbzuege)
    if (a.spalte.empty() || a.spalte.data()[a.spalte.size()] != '\0') return false;
  return true;
}());

template <class Ergebnis, const Lohnfall& (*fall)(const Ergebnis&), std::size_t i>
double AbzugWert(const Ergebnis& e) {
  return fall(e).*kAbzuege[i].betrag;
}

template <class Ergebnis, const Lohnfall& (*fall)(const Ergebnis&), std::size_t... i>
constexpr std::array<Ausgabe<Ergebnis>, sizeof...(i)> AbzugAusgaben(std::index_sequence<i...>) {
  return {{{kAbzuege[i].spalte.data(), 2, &AbzugWert<Ergebnis, fall, i>}...}};
}

// The columns of the case that `fall` finds in a row's result `Ergebnis`,
// each with two decimals.
template <class Ergebnis, const Lohnfall& (*fall)(const Ergebnis&)>
constexpr auto FallAusgaben() {
  return Verketten(AbzugAusgaben<Ergebnis, fall>(std::make_index_sequence<kAbzuege.size()>{}),
                   std::array<Ausgabe<Ergebnis>, 2>{{
                       {"Nettolohn", 2, [](const Ergebnis& e) { return fall(e).Nettolohn; }},
                       {"Auszahlung", 2, [](const Ergebnis& e) { return Auszahlung(fall(e)); }},
                   }});
}

}  // namespace kalvora
