/*
 * Runs the lohn job once for every class and gross wage step and stores the results column by
 * column. The constructor fixes the column order that the rest relies on: class, gross wage, the
 * job's outputs from index 2, the marginal burden last. A row's burden comes after its outputs, as
 * it needs the net wage of this row and the one before. The first failing step ends the run and
 * leaves the curves partly filled.
 */
#include "kurve/KurveRechnen.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/Muster.h"
#include "kurve/KurveStufen.h"

namespace kalvora {

Kurvenrechner::Kurvenrechner(const Stammdaten& stamm) : lohn_(stamm) {
  spalten_.push_back({kLohnEingaben[EingabeSteuerklasse].name, 0});
  spalten_.push_back({kLohnEingaben[EingabeBruttolohn].name, 2});
  for (const AusgabeSpalte& s : lohn_.Ausgaben()) spalten_.push_back(s);
  spalten_.push_back({"Grenzbelastung", 2});
}

std::size_t Kurvenrechner::Spalte(std::string_view name) const {
  for (std::size_t i = 0; i < spalten_.size(); ++i)
    if (name == spalten_[i].name) return i;
  throw std::logic_error("kurve: no column " + std::string(name));
}

bool Kurvenrechner::Rechnen(const Kurvenauftrag& auftrag, std::vector<Kurve>& kurven,
                            std::string& fehler) {
  const std::size_t stufen = static_cast<std::size_t>(auftrag.Stufen());
  const std::size_t netto = Spalte("Nettolohn");
  const std::size_t ergebnisse = lohn_.Ausgaben().size();
  std::vector<double> ergebnis(ergebnisse);
  // Copies, because each step overwrites the gross wage, which counts as given even where the case
  // has none.
  auto werte = auftrag.werte;
  auto gegeben = auftrag.gegeben;
  gegeben[EingabeBruttolohn] = true;

  std::vector<double> klassen = auftrag.klassen;
  if (klassen.empty()) klassen.push_back(werte[EingabeSteuerklasse]);
  kurven.assign(klassen.size(), {});
  for (std::size_t k = 0; k < klassen.size(); ++k) {
    Kurve& kurve = kurven[k];
    kurve.steuerklasse = klassen[k];
    if (!auftrag.klassen.empty()) {
      werte[EingabeSteuerklasse] = klassen[k];
      gegeben[EingabeSteuerklasse] = true;
    }
    kurve.spalten.assign(spalten_.size(), std::vector<double>(stufen));
    // Counting in whole pfennigs keeps rounding errors from adding up: von 100000, schritt 5000
    // and i = 3 give 1150.
    for (std::size_t i = 0; i < stufen; ++i) {
      // The gross wage from whole pfennigs: the double its text reads back as.
      const double brutto =
          static_cast<double>(auftrag.von + static_cast<std::int64_t>(i) * auftrag.schritt) / 100;
      werte[EingabeBruttolohn] = brutto;
      if (!lohn_.Rechnen(werte.data(), gegeben.data(), ergebnis.data(), fehler)) return false;
      kurve.spalten[Klasse()][i] = klassen[k];
      kurve.spalten[Brutto()][i] = brutto;
      for (std::size_t s = 0; s < ergebnisse; ++s) {
        // Tested before rounding, so that the burden below is computed from finite wages.
        if (!std::isfinite(ergebnis[s])) {
          fehler = "das Ergebnis ist keine endliche Zahl (Stammdaten prüfen)";
          return false;
        }
        kurve.spalten[2 + s][i] = ZahlGerundetWert(ergebnis[s], spalten_[2 + s].nachkommastellen);
      }
      double grenz = std::numeric_limits<double>::quiet_NaN();
      if (i > 0) {
        const auto& n = kurve.spalten[netto];
        const auto& b = kurve.spalten[Brutto()];
        // Taken from the rounded columns: gross 2000 to 2050 with net 1400 to 1425 gives 50. The
        // qualifier is needed because the member of the same name hides the function.
        grenz = ZahlGerundetWert(kalvora::Grenzbelastung(b[i - 1], n[i - 1], b[i], n[i]),
                                 spalten_[Grenzbelastung()].nachkommastellen);
      }
      kurve.spalten[Grenzbelastung()][i] = grenz;
    }
  }
  return true;
}

}  // namespace kalvora
