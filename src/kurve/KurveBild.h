// The curve chart, laid out once for every surface: above, the net wage with
// the deductions stacked on it over the gross wage (or one net wage line for
// each of several curves); below, the marginal burden in per cent; a legend
// beside or under them and a caption naming the data. BildAnlegen turns the
// chart's data into a list of drawing steps in the geometry of one surface
// (A4 in landscape for the SVG and PDF files, the page wide or narrow); the
// surfaces only render the list.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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
  std::vector<double> grenzbelastung;
  // Stacked on the net wage in this order.
  std::vector<Bildreihe> abzuege;
};

struct Kurvenbild {
  std::string titel;
  std::string einheit;                    // of the amounts: "DM je Monat", "DM für 5 Tage"
  std::vector<std::string> unterschrift;  // the caption's lines
  std::vector<Bildkurve> kurven;          // one: stacked deductions; several: compared
  std::optional<double> markierung;       // a gross wage marked on both panels
  // What the lower panel measures, above it.
  std::string grenzErklaerung = std::string(kurventexte::kGrenzErklaerung);
  // The case's amounts as a face shows them, by column, named in the legend.
  std::vector<std::pair<std::string, std::string>> betraege;
};

// The scales of the chart and the layers of its stack.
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

// ---- The drawing steps ----

// A panel of the chart: its rectangle on the surface and the values its
// edges stand for. A step drawn in a panel has its points in the panel's
// values (gross wage, amount or per cent) and is cut to the rectangle.
struct Malfeld {
  double links = 0, oben = 0, rechts = 0, unten = 0;
  double xVon = 0, xBis = 1, yVon = 0, yBis = 1;
  Punkt AufSeite(Punkt wert) const;
};

enum class Malart { Flaeche, Linie, Text };

struct Malschritt {
  Malart art = Malart::Linie;
  // The data series shown (empty for none): kept by the surfaces, so that
  // its points can be found again.
  std::string reihe;
  // What the step is in the chart (Gitter, Null, Rahmen, NettoLinie,
  // Markierung, Titel, Klein, Kopf, Marke, or empty): a surface that styles
  // its charts by role (the page, light or dark) styles it so.
  std::string rolle;
  // The panel whose values the points are in; -1: on the surface.
  int feld = -1;
  // The outline, the line, or for a text the one point of its baseline.
  std::vector<Punkt> punkte;
  Rgb farbe{};
  double breite = 1;
  bool gestrichelt = false;
  std::string text;
  Schriftart schrift{};
  Anker anker = Anker::Links;
  bool hochkant = false;
};

struct Malliste {
  double breite = 0, hoehe = 0;
  std::string titel;
  std::vector<Malfeld> felder;
  std::vector<Malschritt> schritte;
};

// How wide a text is on the surface in the font of its role.
using Textmass =
    std::function<double(std::string_view text, const Schriftart& schrift, std::string_view rolle)>;

// An estimate for a surface that cannot measure (the files): DejaVu Sans
// averages a little over half its size a character; on the wide side.
double TextBreiteGeschaetzt(std::string_view text, const Schriftart& schrift,
                            std::string_view rolle);

// The geometry of one surface: where the parts of the chart stand, their
// sizes and type. Lengths in the surface's units (points on paper). The
// surfaces' own are in KurveLagen.h; the defaults are the A4 page's.
struct Bildlage {
  double breite = kBildBreite;
  double hoehe = 0;  // 0: as tall as the chart needs
  double links = 86, rechts = 606;
  double titelY = 38, titelZeile = 18;
  double obenAbstand = 24, obenHoehe = 264;
  double erklaerungAbstand = 40, erklaerungZeile = 10;
  double untenAbstand = 8, untenHoehe = 126;
  double achsentitelX = 30;
  double bruttoAchseAbstand = 28;
  double teilungUnten = 11, teilungLinks = 5, teilungHoch = 3;
  bool legendeUnten = false;
  double legendeX = 630;
  double legendeAbstand = 4;  // below the top of the upper panel, or the gross wage axis
  double kopfZeile = 15, eintragZeile = 14, luecke = 10;
  double feldBreite = 16, feldHoehe = 10, strich = 1.6, textEinzug = 22, textHoch = 3;
  double markeEinzug = 3, markeTiefe = 10;
  double unterschriftX = 36, unterschriftAbstand = 20, unterschriftZeile = 11;
  double randUnten = 8;
  double nettoLinie = 1.4, grenzLinie = 0.7;
  Schriftart titel{14, true}, achsentitel{9.5, false}, teilung{8, false}, legende{8.5, false},
      kopf{8.5, true}, klein{7.5, false};
};

Malliste BildAnlegen(const Kurvenbild& bild, const Bildlage& lage, const Textmass& mass);

// Renders the list on a surface: the panels' points carried onto it (and
// thinned as fine as the surface allows), each panel's steps cut to it.
void MallisteZeichnen(const Malliste& liste, Zeichenflaeche& flaeche);

// The chart on an A4 page (kA4Lage, KurveLagen.h): BildAnlegen, then
// MallisteZeichnen.
void BildZeichnen(const Kurvenbild& bild, Zeichenflaeche& flaeche);

}  // namespace kalvora
