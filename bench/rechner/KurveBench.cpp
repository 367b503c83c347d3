// kalvora-rechner kurve over 100 000 gross wages: the rows computed, then
// the chart drawn as SVG and as PDF, and the whole command writing a PDF
// file. The goal for computed and drawn is under one second.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "kurve/KurveAuftrag.h"
#include "kurve/KurveBild.h"
#include "kurve/KurveBildDaten.h"
#include "kurve/KurveRechnen.h"
#include "masterdata/StammText.h"
#include "rechner/Rechner.h"

namespace {

// 0 to 9999.90 DM a month by 10 pfennigs: 100 000 steps.
const std::vector<std::string> kBereich = {"--klasse", "1", "--bis", "9999.9", "--schritt", "0.1"};

// The shipped master data.
constexpr const char* kStammText =
    "\"AOK\",13.9,\"BEK\",13.4,\"DAK\",13.6,\"TK\",12.8,\"IKK\",13.2,0\r\n9,7,.15,560,8.55,1,2\r\n";

kalvora::Kurvenauftrag Auftrag() {
  kalvora::Kurvenauftrag auftrag;
  if (!kalvora::KurveAufrufLesen(kBereich, auftrag).empty()) std::abort();
  return auftrag;
}

void BM_KurveRechnen(benchmark::State& state) {
  const kalvora::Stammdaten stamm = kalvora::StammdatenAusText(kStammText);
  const kalvora::Kurvenauftrag auftrag = Auftrag();
  for (auto _ : state) {
    kalvora::Kurvenrechner rechner(stamm);
    std::vector<kalvora::Kurve> kurven;
    std::string fehler;
    if (!rechner.Rechnen(auftrag, kurven, fehler)) std::abort();
    benchmark::DoNotOptimize(kurven.data());
  }
  state.SetItemsProcessed(state.iterations() * auftrag.Stufen());
}
BENCHMARK(BM_KurveRechnen)->Unit(benchmark::kMillisecond);

// Computed and drawn, the file's bytes in memory. Argument 0: SVG, 1: PDF.
void BM_KurveRechnenUndZeichnen(benchmark::State& state) {
  const kalvora::Stammdaten stamm = kalvora::StammdatenAusText(kStammText);
  const kalvora::Kurvenauftrag auftrag = Auftrag();
  size_t groesse = 0;
  for (auto _ : state) {
    kalvora::Kurvenrechner rechner(stamm);
    std::vector<kalvora::Kurve> kurven;
    std::string fehler;
    if (!rechner.Rechnen(auftrag, kurven, fehler)) std::abort();
    const kalvora::Kurvenbild bild = kalvora::BildDaten(rechner, kurven, auftrag, "Stamm.dat");
    auto flaeche =
        state.range(0) == 0
            ? kalvora::SvgFlaeche(kalvora::kBildBreite, kalvora::kBildHoehe, bild.titel)
            : kalvora::PdfFlaeche(kalvora::kBildBreite, kalvora::kBildHoehe, bild.titel, fehler);
    if (!flaeche) {
      state.SkipWithError(fehler.c_str());
      return;
    }
    kalvora::BildZeichnen(bild, *flaeche);
    std::string bytes;
    if (!flaeche->Abschliessen(bytes, fehler)) std::abort();
    groesse = bytes.size();
  }
  state.counters["Bytes"] = static_cast<double>(groesse);
  state.SetItemsProcessed(state.iterations() * auftrag.Stufen());
}
BENCHMARK(BM_KurveRechnenUndZeichnen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The command as a user runs it: the master data read, the PDF file written.
void BM_KurveBefehlPdf(benchmark::State& state) {
  const auto ordner = std::filesystem::temp_directory_path() / "kalvora-kurve-bench";
  std::filesystem::create_directories(ordner);
  std::filesystem::path stamm = ordner / "Stamm.dat";
  { std::ofstream(stamm, std::ios::binary) << kStammText; }
  std::vector<std::string> argumente = {"--stamm", stamm.string(), "kurve"};
  argumente.insert(argumente.end(), kBereich.begin(), kBereich.end());
  argumente.insert(argumente.end(), {"-o", (ordner / "kurve.pdf").string()});
  for (auto _ : state) {
    std::istringstream ein;
    std::ostringstream aus, meldungen;
    if (kalvora::RechnerAusfuehren(argumente, ein, aus, meldungen) != 0) {
      state.SkipWithError(meldungen.str().c_str());
      break;
    }
  }
  std::filesystem::remove_all(ordner);
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_KurveBefehlPdf)->Unit(benchmark::kMillisecond);

}  // namespace
