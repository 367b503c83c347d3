/*
 * Computes the income tax columns of a row: Berechnen passes the income and the chosen table to
 * Tarif and fills an EstErgebnis, from which the base class reads each column through kAusgaben.
 */
#include "csvlauf/Auftraege.h"
#include "engine/SteuerEingaben.h"
#include "engine/Tarif.h"

namespace kalvora {
namespace {

// In the order of the columns; the query screen asks the table first.
constexpr EingabeSpalte kEingaben[] = {
    {"ZvE", kEstEinkommen},
    {"Tabelle", kEstTabelle},
};
// Indexes into `werte` and `gegeben`; they must keep the order of kEingaben, or the two inputs
// would be swapped.
enum { SpalteZvE, SpalteTabelle };

using E = const EstErgebnis&;
constexpr Ausgabe<EstErgebnis> kAusgaben[] = {
    {"ESt", 2, [](E e) { return e.ESt; }},
    {"ZvEStufe", 2, [](E e) { return e.ZvEStufe; }},
    {"Durchschnittssatz", 2, [](E e) { return e.Durchschnittssatz; }},
};
static_assert(AusgabenStimmig(kAusgaben));

}  // namespace

EstAuftrag::EstAuftrag() : SpaltenAuftrag(kAusgaben) {}

std::span<const EingabeSpalte> EstAuftrag::Eingaben() const {
  return kEingaben;
}

bool EstAuftrag::Berechnen(const double* werte, const bool* gegeben, EstErgebnis& e,
                           std::string& fehler) {
  if (!gegeben[SpalteTabelle]) {
    fehler = "Spalte Tabelle fehlt (1 Grundtabelle, 2 Splittingtabelle)";
    return false;
  }
  // Unlike the table, a missing income is no fault and counts as 0.
  const double zvE = gegeben[SpalteZvE] ? werte[SpalteZvE] : 0;
  const TarifErgebnis tarif = Tarif(zvE, EstTarifSelektor(werte[SpalteTabelle]));
  e.ESt = tarif.ESt;
  e.ZvEStufe = tarif.ZvEStufe;
  // Uses the income as entered, not `ZvEStufe`.
  e.Durchschnittssatz = Durchschnittssatz(tarif.ESt, zvE);
  return true;
}

}  // namespace kalvora
