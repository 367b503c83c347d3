// Wage tax evaluations per second, whole cases (every deduction and the net
// wage) and net-to-gross searches per second, and the time to generate a whole
// wage tax table.
#include <benchmark/benchmark.h>

#include <string>

#include "ansicht/TabellenZeilen.h"
#include "engine/Abrechnung.h"
#include "engine/Beispielfall.h"
#include "engine/Lohnfall.h"
#include "engine/Lohnsteuer.h"
#include "engine/NettoBruttoSuche.h"
#include "masterdata/Stammdaten.h"

namespace kalvora {
namespace {

// Wages and classes vary from call to call so that every branch is taken.
void LohnsteuerZeitraumBench(benchmark::State& state) {
  Lohnfall fall = MonatsFall(0);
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

Stammdaten Stamm() {
  return GeliefertesStamm();
}

// One monthly case, every deduction and the net wage; wages and classes vary.
void AbrechnungBench(benchmark::State& state) {
  const Stammdaten stamm = Stamm();
  Lohnfall fall = MonatsFall(0);
  double lohn = 500;
  int klasse = 0;
  for (auto _ : state) {
    fall.Bruttolohn = fall.SteuerpflLohn = fall.SVpflLohn = lohn;
    fall.Steuerklasse = 1 + klasse;
    fall.Kinderfreibetraege = 0.5 * (klasse & 3);
    Abrechnung(fall, stamm);
    benchmark::DoNotOptimize(fall.Nettolohn);
    lohn = lohn < 12000 ? lohn + 3.37 : 500;
    klasse = klasse == 5 ? 0 : klasse + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(AbrechnungBench);

// One net-to-gross search (about 20 to 40 trials) per item.
void NettoBruttoSucheBench(benchmark::State& state) {
  const Stammdaten stamm = Stamm();
  Lohnfall fall = MonatsFall(0);
  double netto = 400;
  int klasse = 0;
  for (auto _ : state) {
    fall.Steuerklasse = 1 + klasse;
    benchmark::DoNotOptimize(NettoBruttoSuche(fall, netto, stamm).BruttoGefunden);
    netto = netto < 8000 ? netto + 13.37 : 400;
    klasse = klasse == 5 ? 0 : klasse + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(NettoBruttoSucheBench);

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
