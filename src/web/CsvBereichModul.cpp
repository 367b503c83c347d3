// The CSV area's words and figures (beside CsvModul.cpp, which computes the
// file): the largest result the page offers, the run's progress and end in
// words, the names of the files it offers.
#include <emscripten/val.h>

#include <cmath>
#include <string>

#include "common/Muster.h"
#include "common/ZahlText.h"
#include "web/Seitenaufrufe.h"
#include "web/Seitentexte.h"

namespace kalvora {
namespace {

// The largest result the page offers, in MB: a browser keeps a larger file
// it made only unreliably (its download may never start).
constexpr double kErgebnisMB = 256;

}  // namespace

namespace seite {

// {bytes, meldung}: the largest result, and why a larger one is refused.
val CsvGrenze() {
  val o = val::object();
  o.set("bytes", kErgebnisMB * 1048576);
  o.set("meldung", "das Ergebnis wird größer als " + ZahlText(kErgebnisMB) +
                       " MB, mehr kann die Seite nicht als Datei anbieten. Bitte die Datei in "
                       "Teilen rechnen.");
  return o;
}

// The run of file `name` with the share `anteil` (0 to 1) done: {prozent,
// meldung}, the share in whole per cent, cut.
val CsvStand(const std::string& name, double anteil) {
  const std::string prozent = ZahlText(std::floor(anteil * 100)) + " %";
  val o = val::object();
  o.set("prozent", prozent);
  o.set("meldung", name + " wird gerechnet … " + prozent);
  return o;
}

// The end of a run of `zeilen` rows in `ms` milliseconds with the batch
// tool's exit status (1: some rows failed).
std::string CsvFertig(int zeilen, double ms, int status) {
  return std::to_string(zeilen) + (zeilen == 1 ? " Zeile" : " Zeilen") + " gerechnet in " +
         DeutscheZahl(ms / 1000, 2) + " s" +
         (status == 1 ? ", fehlerhafte Zeilen haben die Spalte Fehler gefüllt." : ".");
}

// The columns a result adds, in words: the command's own, then Fehler.
std::string CsvAusgaben(const val& ausgaben) {
  std::string text;
  const auto n = ausgaben["length"].as<std::size_t>();
  for (std::size_t k = 0; k < n; ++k) text += ausgaben[k].as<std::string>() + ", ";
  return text + "Fehler";
}

// The sample file of command `befehl`.
std::string CsvBeispielName(const std::string& befehl) {
  return "beispiel-" + befehl + ".csv";
}

// The result of file `name` computed by `befehl`: the command's name before
// the file's extension ("faelle.csv" by lohn: "faelle-lohn.csv").
std::string CsvErgebnisName(const std::string& name, const std::string& befehl) {
  const std::size_t punkt = name.rfind('.');
  if (punkt == std::string::npos) return name + "-" + befehl;
  return name.substr(0, punkt) + "-" + befehl + name.substr(punkt);
}

}  // namespace seite
}  // namespace kalvora
