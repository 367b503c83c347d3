// Wage tax evaluations per second and the time to generate a whole wage tax table.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Lohnfall.h"
#include "engine/Lohnsteuer.h"
#include "engine/TabellenZeilen.h"

namespace kalvora {
namespace {

// Wages and classes vary from call to call so that every branch is taken.
void LohnsteuerZeitraumBench(benchmark::State& state) {
  Lohnfall fall;
  fall.Steuertabelle = 1;
  fall.TageWochen = 1;
  fall.Tabellenart = 1;
  double lohn = 0;
  int klasse = 0;
  for (auto _ : state) {
    fall.SteuerpflLohn = lohn;
    fall.Steuerklasse = 1 + klasse;
    fall.Kinderfreibetraege = 0.5 * (klasse & 3);
    benchmark::DoNotOptimize(LohnsteuerZeitraum(fall));
    lohn = lohn < 12000 ? lohn + 3.37 : 0;
    klasse = klasse == 5 ? 0 : klasse + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LohnsteuerZeitraumBench);

// Table 1 from 0 to 100000 DM: 22,222 rows of 28 figures.
void MonatstabelleBench(benchmark::State& state) {
  std::string zeile;
  for (auto _ : state) {
    TabellenZeilen tabelle(1, 0, 100000);
    std::size_t zeilen = 0;
    while (tabelle.Naechste(zeile)) ++zeilen;
    benchmark::DoNotOptimize(zeilen);
  }
}
BENCHMARK(MonatstabelleBench)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvora
