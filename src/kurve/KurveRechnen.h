// kurve: the rows of the curves, computed through the lohn job so that every
// step gives what lohn gives for that gross wage.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "csvlauf/Auftraege.h"
#include "kurve/KurveAuftrag.h"
#include "masterdata/Stammdaten.h"

namespace kalvora {

// One curve: a value of every column at every step, column by column. Each
// value is already rounded to its column's places, as the CSV writes it.
struct Kurve {
  double steuerklasse = 0;
  std::vector<std::vector<double>> spalten;
};

class Kurvenrechner {
 public:
  // Keeps a reference to `stamm`, which must outlive it: a temporary record
  // is refused at compile time.
  explicit Kurvenrechner(const Stammdaten& stamm);
  explicit Kurvenrechner(Stammdaten&&) = delete;

  // Steuerklasse, Bruttolohn, the columns of lohn, Grenzbelastung: the
  // marginal burden of the step from the row before, 100 * (1 - ΔNettolohn /
  // ΔBruttolohn) in per cent, not a number in a curve's first row.
  std::span<const AusgabeSpalte> Spalten() const { return spalten_; }
  std::size_t Spalte(std::string_view name) const;  // its index; std::logic_error if none
  std::size_t Klasse() const { return 0; }
  std::size_t Brutto() const { return 1; }
  std::size_t Grenzbelastung() const { return spalten_.size() - 1; }

  // The curves of the case, one for each class asked for. False, with
  // `fehler` saying why, when the case has no result.
  bool Rechnen(const Kurvenauftrag& auftrag, std::vector<Kurve>& kurven, std::string& fehler);

 private:
  LohnAuftrag lohn_;
  std::vector<AusgabeSpalte> spalten_;
};

}  // namespace kalvora
