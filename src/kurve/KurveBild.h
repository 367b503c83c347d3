// The curve chart on one A4 page in landscape: above, the net wage with the
// deductions stacked on it over the gross wage (or one net wage line for
// each of several curves); below, the marginal burden in per cent; a legend
// on the right and a caption line naming the data.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kurve/KurveAchsen.h"
#include "kurve/KurveZeichenflaeche.h"

namespace kalvora {

// The chart's words, on paper and on the page.
namespace kurventexte {
inline constexpr std::string_view kGrenzErklaerung =
    "Grenzbelastung: was von einer Mark mehr Bruttolohn abgezogen wird, "
    "1 \xE2\x88\x92 \xCE\x94Nettolohn / \xCE\x94"
    "Bruttolohn";
inline constexpr std::string_view kGrenzAchse = "Grenzbelastung in %";
inline constexpr std::string_view kBruttoAchse = "Bruttolohn in ";  // followed by the unit
inline constexpr std::string_view kObereGrafik = "Obere Grafik, von oben:";
inline constexpr std::string_view kUntereGrafik = "Untere Grafik:";
inline constexpr std::string_view kGrenzbelastung = "Grenzbelastung";
inline constexpr std::string_view kNettolohn = "Nettolohn";
inline constexpr std::string_view kMarke = "Bruttolohn des Falls";
}  // namespace kurventexte

// A4 in landscape, in points.
inline constexpr double kBildBreite = 841.89;
inline constexpr double kBildHoehe = 595.28;

struct Bildreihe {
  std::string name;          // the column the values come from
  std::string beschriftung;  // its words in the legend
  std::span<const double> werte;
};

struct Bildkurve {
  std::string beschriftung;  // names the curve among several, e.g. "Steuerklasse III"
  int farbe = 0;             // its line colour among several, 0 to 6
  std::span<const double> brutto;
  std::span<const double> netto;
  // In per cent; a value that is not a number (the first step) is left out.
  std::span<const double> grenzbelastung;
  // Stacked on the net wage in this order.
  std::vector<Bildreihe> abzuege;
};

struct Kurvenbild {
  std::string titel;
  std::string einheit;                    // of the amounts: "DM je Monat", "DM für 5 Tage"
  std::vector<std::string> unterschrift;  // the caption's lines
  std::vector<Bildkurve> kurven;          // one: stacked deductions; several: compared
  std::optional<double> markierung;       // a gross wage marked on both panels
};

// The scales of the chart and the layers of its stack, for the drawing here
// and for one drawn elsewhere from the same rows.
struct Bildmasse {
  // The gross wage along both panels: from the first to the last step, the
  // ticks on round values between.
  Achsenteilung brutto;
  // The upper panel: from 0 (or the least net wage) to the top of the stack
  // or the largest gross wage.
  Achsenteilung betrag;
  // The lower panel: the marginal burden from 0 to 100 per cent, widened to
  // what the curves reach up to -50 and 150 per cent; beyond that they are
  // cut off.
  Achsenteilung grenzbelastung;
  // For each curve the upper edge of each layer, bottom up: the net wage,
  // then the running sums of it and the deductions in their order.
  std::vector<std::vector<std::vector<double>>> stapel;
};

Bildmasse BildVermessen(const Kurvenbild& bild);

void BildZeichnen(const Kurvenbild& bild, Zeichenflaeche& flaeche);

}  // namespace kalvora
