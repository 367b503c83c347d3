/*
 * Lays out the savings box as a fixed table: the amounts come from an Ersparnis computed
 * beforehand, while texts, signs and screen positions are constants here.
 */
#include "ansicht/Ersparniszeilen.h"

#include "common/Cp437Literal.h"
#include "common/Muster.h"

namespace kalvora {

std::array<Ersparniszeile, 8> Ersparniszeilen(const Ersparnis& e) {
  constexpr std::string_view b = kBetragsmuster;
  // The box texts and the columns depend on each other: a dotted text is 52 characters long,
  // starts in column 8, ends in 59, and its amount follows in 60. The first row has 29 characters
  // and so its amount stands in 37. A longer label must give up dots. Screen rows 9 and 16, above
  // the two totals, carry no entry.
  return {{
      {"Direktversicherungsbeitrag", "Direktversicherungsbeitrag = ", "DVBeitrag", e.DVBeitrag, "",
       6, 8, 37, "####.##"},
      {"Lohn-/Kirchensteuer ohne Direktversicherung",
       "Lohn-/Kirchensteuer ohne Direktversicherung.....:   ", "SteuerOhneDV", e.SteuerOhneDV, "",
       7, 8, 60, b},
      {"Lohn-/Kirchensteuer mit  Direktversicherung",
       "Lohn-/Kirchensteuer mit  Direktversicherung.....:  -", "SteuerMitDV", e.SteuerMitDV, "-", 8,
       8, 60, b},
      {"STEUERVORTEIL", "STEUERVORTEIL", "Steuervorteil", e.Steuervorteil, "=", 10, 41, 60, b},
      {"Auszahlung ohne Direktversicherung", "Auszahlung ohne Direktversicherung..............:   ",
       "AuszahlungOhneDV", e.AuszahlungOhneDV, "", 13, 8, 60, b},
      {"Auszahlung  mit Direktversicherung", "Auszahlung  mit Direktversicherung..............:  -",
       "AuszahlungMitDV", e.AuszahlungMitDV, "-", 14, 8, 60, b},
      {"zuzüglich pauschale Lohn- u. Kirchensteuer"_cp,
       "zuzüglich pauschale Lohn- u. Kirchensteuer......:  +"_cp, "PauschSteuer", e.PauschSteuer,
       "+", 15, 8, 60, b},
      {"EFFEKTIVER AUFWAND", "EFFEKTIVER AUFWAND", "EffektiverAufwand", e.EffektiverAufwand, "=",
       17, 38, 60, b},
  }};
}

}  // namespace kalvora
