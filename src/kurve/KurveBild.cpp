/*
 * Draws the curves as two panels over one gross wage axis, amounts above and marginal burden
 * below, with legend and caption. BildVermessen finds the axes and stacked edges, BildAnlegen
 * turns them into a Malliste of steps, and MallisteZeichnen plays that list onto a Zeichenflaeche.
 * The order of the steps is the order of painting, so later ones cover earlier ones. A step with a
 * panel number holds its points in the panel's values, converted and clipped when drawn; one with
 * -1 holds page positions. The layout itself needs no drawing surface, just a way to measure text.
 */
#include "kurve/KurveBild.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/Muster.h"
#include "common/Textform.h"
#include "kurve/KurveAchsen.h"
#include "kurve/KurveAusduennen.h"
#include "kurve/KurveLagen.h"

namespace kalvora {
namespace {

// The chart's one palette, on paper and on the page (light or dark ground).
constexpr Rgb kSchwarz{0, 0, 0};
constexpr Rgb kGitter{217, 217, 217};
constexpr Rgb kGrau{110, 110, 110};
constexpr Rgb kNettoFlaeche{0x8f, 0xb8, 0xde};
constexpr Rgb kGrenzbelastung{0xc2, 0x18, 0x5b};
// The stacked deductions in their order, from the bottom of the stack.
constexpr Rgb kAbzugsfarben[] = {{0xd1, 0x49, 0x5b}, {0xed, 0xae, 0x49}, {0x00, 0x79, 0x8c},
                                 {0x30, 0x63, 0x8e}, {0x8d, 0x6a, 0x9f}, {0x66, 0xa1, 0x82},
                                 {0xb5, 0x65, 0x1d}};
// The curves compared, by their colour number (a tax class keeps its colour
// from chart to chart), told apart by readers who do not see red and green
// apart as well: III and V, compared most often, are blue and vermilion.
constexpr Rgb kKurvenfarben[] = {{110, 110, 110}, {0, 158, 115}, {86, 180, 233}, {0, 114, 178},
                                 {204, 121, 167}, {213, 94, 0},  {230, 159, 0}};

// An index outside the table takes the nearest end: with seven colours, 9 gives the last and -1
// the first. Further series therefore share the last colour instead of reading past the table.
template <typename T, size_t N>
const T& Aus(const T (&tabelle)[N], int i) {
  return tabelle[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(N) - 1))];
}

// True for an empty series; a NaN makes it false, as NaN == 0 does not hold.
bool UeberallNull(std::span<const double> werte) {
  return std::all_of(werte.begin(), werte.end(), [](double w) { return w == 0; });
}

// The running sums of the net wage and the deductions, bottom up: the
// upper edge of each layer of the stack.
std::vector<std::vector<double>> Stapel(const Bildkurve& k) {
  // The result has one edge more than there are deductions: edge 0 is the net wage and edge i + 1
  // the top of deduction i. A net wage of 1500 with deductions of 300 and 200 gives 1500, 1800 and
  // 2000.
  std::vector<std::vector<double>> kanten;
  kanten.emplace_back(k.netto.begin(), k.netto.end());
  for (const Bildreihe& r : k.abzuege) {
    std::vector<double> kante = kanten.back();
    for (size_t i = 0; i < kante.size(); ++i) kante[i] += r.werte[i];
    kanten.push_back(std::move(kante));
  }
  return kanten;
}

// Widens `min` and `max` and never narrows them, so the caller's starting values stay inside the
// span and several series can be gathered in turn. NaN is passed over, since it marks a gap.
void Spanne(std::span<const double> werte, double& min, double& max) {
  for (const double w : werte) {
    if (std::isnan(w)) continue;
    min = std::min(min, w);
    max = std::max(max, w);
  }
}

// Lays the chart out step by step into the list, top down.
class Anleger {
 public:
  // The list, the layout and the measure are held by reference and must outlive the Anleger.
  Anleger(Malliste& liste, const Bildlage& lage, const Textmass& mass)
      : l_(liste), g_(lage), mass_(mass) {}

  // `p` is a position on the page: text is not converted from panel values when the list is drawn.
  void Text(Punkt p, std::string text, const Schriftart& s, std::string rolle,
            Anker anker = Anker::Links, bool hochkant = false) {
    Malschritt m;
    m.art = Malart::Text;
    m.rolle = std::move(rolle);
    m.punkte = {p};
    m.text = std::move(text);
    m.schrift = s;
    m.anker = anker;
    m.hochkant = hochkant;
    l_.schritte.push_back(std::move(m));
  }

  // With `feld` 0 or more the points are values of that panel, with -1 they are page positions.
  void Linie(int feld, std::vector<Punkt> punkte, Rgb farbe, double breite, std::string reihe = {},
             std::string rolle = {}, bool gestrichelt = false) {
    Malschritt m;
    m.art = Malart::Linie;
    m.reihe = std::move(reihe);
    m.rolle = std::move(rolle);
    m.feld = feld;
    m.punkte = std::move(punkte);
    m.farbe = farbe;
    m.breite = breite;
    m.gestrichelt = gestrichelt;
    l_.schritte.push_back(std::move(m));
  }

  void Flaeche(int feld, std::vector<Punkt> umriss, Rgb farbe, std::string reihe = {}) {
    Malschritt m;
    m.art = Malart::Flaeche;
    m.reihe = std::move(reihe);
    m.feld = feld;
    m.punkte = std::move(umriss);
    m.farbe = farbe;
    l_.schritte.push_back(std::move(m));
  }

  // A series as lines in panel `feld`: one stretch for each run of numbers.
  void Reihe(int feld, const std::string& reihe, std::span<const double> x,
             std::span<const double> y, Rgb farbe, double breite, const std::string& rolle = {}) {
    std::vector<Punkt> lauf;
    // Runs one past the end so that the last run is drawn too. For y of NaN, 30, 31, NaN, 40 this
    // makes two lines, one of two points and one of a single point; the gaps are not bridged.
    for (size_t i = 0; i <= x.size(); ++i) {
      if (i < x.size() && !std::isnan(y[i])) {
        lauf.push_back({x[i], y[i]});
      } else if (!lauf.empty()) {
        Linie(feld, std::move(lauf), farbe, breite, reihe, rolle);
        lauf.clear();
      }
    }
  }

  // The area of panel `feld` from the line of `y` down to its lower edge.
  void Schicht(int feld, const std::string& reihe, std::span<const double> x,
               std::span<const double> y, Rgb farbe) {
    // front() and back() below need at least one point.
    if (x.empty()) return;
    // The outline closes at the lower end of the axis, not at zero, so the fill reaches the edge
    // of the panel even where the axis starts below zero.
    const double boden = l_.felder[static_cast<size_t>(feld)].yVon;
    std::vector<Punkt> umriss;
    umriss.reserve(x.size() + 2);
    for (size_t i = 0; i < x.size(); ++i) umriss.push_back({x[i], y[i]});
    umriss.push_back({x.back(), boden});
    umriss.push_back({x.front(), boden});
    Flaeche(feld, std::move(umriss), farbe, reihe);
  }

  double Breite(std::string_view text, const Schriftart& s, std::string_view rolle) const {
    return mass_(text, s, rolle);
  }

  // `text` from (x, y) on, broken at blanks into lines no wider than
  // `breite`, `zeile` apart. Returns the y of the last line.
  double Umbrechen(double x, double y, std::string_view text, const Schriftart& s,
                   const std::string& rolle, double breite, double zeile) {
    // A word is added to the line as long as the result fits. A single word wider than `breite` is
    // not cut but gets a line to itself, and an empty text still makes one empty line, so the
    // returned y is valid in that case as well.
    std::string aktuell;
    for (size_t anfang = 0; anfang <= text.size();) {
      const size_t ende = std::min(text.find(' ', anfang), text.size());
      const std::string_view wort = text.substr(anfang, ende - anfang);
      std::string probe = aktuell.empty() ? std::string(wort) : aktuell + " " + std::string(wort);
      if (!aktuell.empty() && Breite(probe, s, rolle) > breite) {
        Text({x, y}, std::move(aktuell), s, rolle);
        y += zeile;
        aktuell = std::string(wort);
      } else {
        aktuell = std::move(probe);
      }
      anfang = ende + 1;
    }
    Text({x, y}, std::move(aktuell), s, rolle);
    return y;
  }

  // A panel: its rectangle and values, the grid and the numbers of both axes (those of the gross
  // wage thinned where they would touch).
  int Feld(double oben, double unten, const Achsenteilung& ax, const Achsenteilung& ay) {
    Malfeld f{g_.links, oben, g_.rechts, unten, ax.von, ax.bis, ay.von, ay.bis};
    l_.felder.push_back(f);
    const auto x = [&](double w) { return f.AufSeite({w, ay.von}).x; };
    const auto y = [&](double w) { return f.AufSeite({ax.von, w}).y; };
    const std::vector<double> xStriche = Teilstriche(ax);
    double breiteste = 0;
    for (const double w : xStriche)
      breiteste = std::max(breiteste, Breite(DeutscheZahl(w, ax.stellen), g_.teilung, ""));
    // In page units. With a single tick there is no distance to measure, and whatever step
    // results, the first tick keeps its number.
    const double abstand = xStriche.size() > 1 ? x(xStriche[1]) - x(xStriche[0]) : 1;
    // With 8 units of air between numbers, a widest number of 25 and ticks 20 apart give ceil(33 /
    // 20) = 2, so every second tick is labelled. The grid lines are drawn at all ticks regardless.
    const size_t jede =
        static_cast<size_t>(std::max(1.0, std::ceil((breiteste + 8) / std::max(abstand, 1e-9))));
    for (size_t i = 0; i < xStriche.size(); ++i) {
      const double w = xStriche[i];
      Linie(-1, {{x(w), oben}, {x(w), unten}}, kGitter, 0.4, {}, "gitter");
      if (i % jede == 0)
        Text({x(w), unten + g_.teilungUnten}, DeutscheZahl(w, ax.stellen), g_.teilung, "",
             Anker::Mitte);
    }
    for (const double w : Teilstriche(ay)) {
      Linie(-1, {{g_.links, y(w)}, {g_.rechts, y(w)}}, w == 0 ? kGrau : kGitter, w == 0 ? 0.6 : 0.4,
            {}, w == 0 ? "null" : "gitter");
      Text({g_.links - g_.teilungLinks, y(w) + g_.teilungHoch}, DeutscheZahl(w, ay.stellen),
           g_.teilung, "", Anker::Rechts);
    }
    // The index of the panel just added, by which later steps name it as `feld`.
    return static_cast<int>(l_.felder.size()) - 1;
  }

  // The frame of a panel, over what is drawn in it.
  void Rahmen(int feld) {
    const Malfeld& f = l_.felder[static_cast<size_t>(feld)];
    // Drawn with -1 although it belongs to a panel: clipped to the panel, the outer half of the
    // stroke would be cut away.
    Linie(-1,
          {{f.links, f.oben},
           {f.rechts, f.oben},
           {f.rechts, f.unten},
           {f.links, f.unten},
           {f.links, f.oben}},
          kSchwarz, 0.6, {}, "rahmen");
  }

 private:
  Malliste& l_;
  const Bildlage& g_;
  const Textmass& mass_;
};

// The legend from (x, y) down: a swatch (an area, a line or both) and words
// on each line.
class Legende {
 public:
  // `y` is the middle of the first line: swatches are centred on it and words are lowered by
  // `textHoch`. Headings, entries and gaps move it down, so the calls must come in reading order.
  Legende(Anleger& a, const Bildlage& g, double y) : a_(a), g_(g), y_(y) {}
  void Kopf(std::string_view text) {
    a_.Text({g_.legendeX, y_ + g_.textHoch}, std::string(text), g_.kopf, "kopf");
    y_ += g_.kopfZeile;
  }
  void Eintrag(std::string text, const Rgb* flaeche, const Rgb* linie,
               const std::string& rolle = {}, bool gestrichelt = false) {
    const double x = g_.legendeX;
    // A null pointer leaves that part of the swatch out. The area comes first so that a line given
    // with it stays visible on top.
    if (flaeche != nullptr) {
      const double h = g_.feldHoehe / 2;
      a_.Flaeche(
          -1, {{x, y_ - h}, {x + g_.feldBreite, y_ - h}, {x + g_.feldBreite, y_ + h}, {x, y_ + h}},
          *flaeche);
    }
    if (linie != nullptr)
      a_.Linie(-1, {{x, y_}, {x + g_.feldBreite, y_}}, *linie, g_.strich, {}, rolle, gestrichelt);
    a_.Text({x + g_.textEinzug, y_ + g_.textHoch}, std::move(text), g_.legende, "");
    y_ += g_.eintragZeile;
  }
  void Abstand() { y_ += g_.luecke; }
  double Y() const { return y_; }

 private:
  Anleger& a_;
  const Bildlage& g_;
  double y_;
};

// Appends the amount listed under the column `name`; where `betraege` has none, the text is
// returned unchanged.
std::string MitBetrag(const Kurvenbild& bild, std::string_view name, std::string text) {
  for (const auto& [spalte, betrag] : bild.betraege)
    if (spalte == name) return text + ": " + betrag + " DM";
  return text;
}

}  // namespace

// Linear on both axes, with y turned over because the page counts downwards: yVon lands on
// `unten`, yBis on `oben`. With `links` 50, `rechts` 450 and an axis from 0 to 10000, the value
// 2500 lands at 50 + 2500 * 400 / 10000 = 150. Neither axis may have the length zero.
Punkt Malfeld::AufSeite(Punkt wert) const {
  return {links + (wert.x - xVon) * (rechts - links) / (xBis - xVon),
          unten + (wert.y - yVon) * (oben - unten) / (yBis - yVon)};
}

// An estimate from the number of characters, not bytes, so an umlaut counts once. Ten characters
// at size 9 come to 50.4, in bold to 55.8. The role makes no difference here.
double TextBreiteGeschaetzt(std::string_view text, const Schriftart& schrift, std::string_view) {
  const auto zeichen = static_cast<double>(Utf8Zeichenzahl(text));
  return zeichen * schrift.groesse * (schrift.fett ? 0.62 : 0.56);
}

Bildmasse BildVermessen(const Kurvenbild& bild) {
  Bildmasse m;
  // Starting from an inverted, infinite span lets the first wage set both ends. The other spans
  // start at values their axes are to contain: 0 for the amounts, 0 to 100 for the marginal
  // burden.
  double xMin = std::numeric_limits<double>::infinity(), xMax = -xMin;
  double yMin = 0, yMax = 0, gMin = 0, gMax = 100;
  for (const Bildkurve& k : bild.kurven) {
    Spanne(k.brutto, xMin, xMax);
    // The gross wage counts for the axis of amounts too, as the comparison draws it there as a
    // line of its own.
    Spanne(k.brutto, yMin, yMax);
    m.stapel.push_back(Stapel(k));
    for (const auto& kante : m.stapel.back()) Spanne(kante, yMin, yMax);
    Spanne(k.grenzbelastung, gMin, gMax);
  }
  // Without points the infinities would still stand and must not reach AchseTeilen.
  if (bild.kurven.empty() || bild.kurven[0].brutto.empty()) xMin = xMax = 0;
  m.brutto = AchseTeilen(xMin, xMax, 10);
  // The axis of the gross wage ends at the range itself, not at a round tick.
  if (xMax > xMin) {
    // Only for a span with some length: for a single wage both ends would be equal and AufSeite
    // would divide by zero, so the axis then stays as AchseTeilen made it.
    m.brutto.von = xMin;
    m.brutto.bis = xMax;
  }
  m.betrag = AchseTeilen(yMin, yMax, 8);
  // Limits the span to -50 to 150, so that a jump at a single step, say to 400, does not flatten
  // the rest of the curve. Points beyond the axis are cut off by the panel's clipping.
  m.grenzbelastung = AchseTeilen(std::max(gMin, -50.0), std::min(gMax, 150.0), 6);
  return m;
}

Malliste BildAnlegen(const Kurvenbild& bild, const Bildlage& g, const Textmass& mass) {
  Malliste liste;
  liste.breite = g.breite;
  liste.titel = bild.titel;
  Anleger a(liste, g, mass);
  const bool vergleich = bild.kurven.size() > 1;
  const double textBreite = g.breite - g.links - 8;

  // Wrapped texts take as many lines as they need, so what follows is placed from the y returned
  // here, not at fixed heights.
  double y = a.Umbrechen(g.links, g.titelY, bild.titel, g.titel, "titel", textBreite, g.titelZeile);

  // Measured once for both panels: they share the gross wage axis, so a wage stands at the same x
  // in each.
  const Bildmasse masse = BildVermessen(bild);
  const double obenOben = y + g.obenAbstand, obenUnten = obenOben + g.obenHoehe;
  const int oben = a.Feld(obenOben, obenUnten, masse.brutto, masse.betrag);
  for (size_t n = 0; n < bild.kurven.size(); ++n) {
    const Bildkurve& k = bild.kurven[n];
    if (vergleich) {
      // In a comparison only lines are drawn, since the stacks of several classes would hide one
      // another.
      a.Reihe(oben, "Nettolohn " + k.beschriftung, k.brutto, k.netto, Aus(kKurvenfarben, k.farbe),
              g.nettoLinie);
      continue;
    }
    // From the top layer down, each area drawn over the one above it, so
    // that of each only its own layer stays in view.
    for (size_t i = k.abzuege.size(); i-- > 0;)
      a.Schicht(oben, k.abzuege[i].name, k.brutto, masse.stapel[n][i + 1],
                Aus(kAbzugsfarben, static_cast<int>(i)));
    // The net wage is the lowest layer and therefore painted last, with its line on top of the
    // area.
    a.Schicht(oben, "Nettolohn", k.brutto, k.netto, kNettoFlaeche);
    a.Reihe(oben, "Nettolohn", k.brutto, k.netto, kSchwarz, g.nettoLinie, "netto-linie");
  }
  if (vergleich)
    a.Reihe(oben, "Bruttolohn", bild.kurven[0].brutto, bild.kurven[0].brutto, kGrau, 0.8);

  a.Rahmen(oben);

  y = a.Umbrechen(g.links, obenUnten + g.erklaerungAbstand, bild.grenzErklaerung, g.klein, "klein",
                  textBreite, g.erklaerungZeile);
  const double untenOben = y + g.untenAbstand, untenUnten = untenOben + g.untenHoehe;
  const int unten = a.Feld(untenOben, untenUnten, masse.brutto, masse.grenzbelastung);
  for (const Bildkurve& k : bild.kurven)
    a.Reihe(unten, vergleich ? "Grenzbelastung " + k.beschriftung : "Grenzbelastung", k.brutto,
            k.grenzbelastung, vergleich ? Aus(kKurvenfarben, k.farbe) : kGrenzbelastung,
            g.grenzLinie);
  a.Rahmen(unten);

  // The case's gross wage, where it lies on the curve, on both panels; its
  // words right of the mark where they fit in the panel, else left of it,
  // and where they fit on neither side the amount alone.
  const bool markiert = bild.markierung && *bild.markierung >= masse.brutto.von &&
                        *bild.markierung <= masse.brutto.bis;
  if (markiert) {
    const double m = *bild.markierung;
    a.Linie(oben, {{m, masse.betrag.von}, {m, masse.betrag.bis}}, kSchwarz, 0.8, "Markierung",
            "markierung", true);
    a.Linie(unten, {{m, masse.grenzbelastung.von}, {m, masse.grenzbelastung.bis}}, kSchwarz, 0.8,
            "Markierung", "markierung", true);
    // The words need a page position while the mark itself is given in panel values, so its x is
    // converted here.
    const double mx = liste.felder[static_cast<size_t>(oben)].AufSeite({m, 0}).x;
    const std::string betrag = DeutscheZahl(m, 2) + " DM";
    std::string text = std::string(kurventexte::kMarke) + ": " + betrag;
    const auto passt = [&](const std::string& t) {
      return a.Breite(t, g.klein, "klein marke") + 8;
    };
    // Shortened when the full words are wider than the larger of the two sides.
    if (passt(text) > std::max(g.rechts - mx, mx - g.links)) text = betrag;
    double x = mx + g.markeEinzug;
    // passt() includes 8 units of margin, so mx + 4 - passt(text) lets the words end 4 left of the
    // mark: with the mark at 400, the edge at 450 and words 80 wide, 488 is too far and they run
    // from 316 to 396. The maximum keeps them from starting left of the panel.
    if (mx + passt(text) > g.rechts) x = std::max(g.links + 4, mx + 4 - passt(text));
    a.Text({x, obenOben + g.markeTiefe}, text, g.klein, "klein marke");
  }

  const double mitteOben = (obenOben + obenUnten) / 2, mitteUnten = (untenOben + untenUnten) / 2;
  a.Text({g.achsentitelX, mitteOben}, bild.einheit, g.achsentitel, "", Anker::Mitte, true);
  a.Text({g.achsentitelX, mitteUnten}, std::string(kurventexte::kGrenzAchse), g.achsentitel, "",
         Anker::Mitte, true);
  y = untenUnten + g.bruttoAchseAbstand;
  a.Text({(g.links + g.rechts) / 2, y}, std::string(kurventexte::kBruttoAchse) + bild.einheit,
         g.achsentitel, "", Anker::Mitte);

  // A copy, because a legend below the panels starts at another x than the layout's own. Legende
  // keeps a reference to it, so it must live as long as the legend.
  Bildlage gl = g;
  if (g.legendeUnten) gl.legendeX = g.achsentitelX;
  Legende legende(a, gl, g.legendeUnten ? y + g.legendeAbstand : obenOben + g.legendeAbstand);
  if (vergleich) {
    legende.Kopf("Nettolohn (oben) und");
    legende.Kopf("Grenzbelastung (unten)");
    for (const Bildkurve& k : bild.kurven)
      legende.Eintrag(k.beschriftung, nullptr, &Aus(kKurvenfarben, k.farbe));
    legende.Abstand();
    legende.Eintrag("Bruttolohn", nullptr, &kGrau);
  } else if (!bild.kurven.empty()) {
    const Bildkurve& k = bild.kurven[0];
    legende.Kopf(kurventexte::kObereGrafik);
    // Downwards from the last deduction, so that the entries stand in the same order as the
    // layers. The colour goes by the index i, so leaving out a series of zeros does not shift the
    // colours of the others.
    for (size_t i = k.abzuege.size(); i-- > 0;) {
      if (UeberallNull(k.abzuege[i].werte)) continue;  // nothing to see of it
      legende.Eintrag(MitBetrag(bild, k.abzuege[i].name, k.abzuege[i].beschriftung),
                      &Aus(kAbzugsfarben, static_cast<int>(i)), nullptr);
    }
    legende.Eintrag(MitBetrag(bild, "Nettolohn", std::string(kurventexte::kNettolohn)),
                    &kNettoFlaeche, &kSchwarz, "netto-linie");
    legende.Abstand();
    legende.Kopf(kurventexte::kUntereGrafik);
    legende.Eintrag(std::string(kurventexte::kGrenzbelastung), nullptr, &kGrenzbelastung);
  }
  if (markiert) {
    legende.Abstand();
    legende.Eintrag(std::string(kurventexte::kMarke), nullptr, &kSchwarz, "markierung", true);
  }
  // A legend beside the panels does not move the caption; one below them pushes it down.
  if (g.legendeUnten) y = legende.Y() - 3;

  // One line height is taken off beforehand because the loop adds it before each caption line; the
  // first thus stands `unterschriftAbstand` below y.
  y += g.unterschriftAbstand - g.unterschriftZeile;
  for (const std::string& zeile : bild.unterschrift)
    y = a.Umbrechen(g.unterschriftX, y + g.unterschriftZeile, zeile, g.klein, "klein",
                    g.breite - g.unterschriftX - 8, g.unterschriftZeile);
  // A layout with a height of 0 grows with its content, down to the last caption line plus the
  // margin.
  liste.hoehe = g.hoehe > 0 ? g.hoehe : y + g.randUnten;
  return liste;
}

void MallisteZeichnen(const Malliste& liste, Zeichenflaeche& f) {
  // The panel now clipped to, -1 for none. Successive steps in the same panel share one clipping,
  // and it is ended before another begins, so that the calls on the surface stay paired.
  int beschnitten = -1;
  for (const Malschritt& m : liste.schritte) {
    if (m.feld != beschnitten) {
      if (beschnitten >= 0) f.BeschneidenEnde();
      if (m.feld >= 0) {
        const Malfeld& feld = liste.felder[static_cast<size_t>(m.feld)];
        f.Beschneiden({feld.links, feld.oben}, {feld.rechts, feld.unten});
      }
      beschnitten = m.feld;
    }
    if (m.art == Malart::Text) {
      f.Text(m.punkte.front(), m.text, m.schrift, m.anker, m.hochkant);
      continue;
    }
    // A copy, as the conversion works in place and the list has to keep its panel values.
    std::vector<Punkt> punkte = m.punkte;
    if (m.feld >= 0) {
      const Malfeld& feld = liste.felder[static_cast<size_t>(m.feld)];
      for (Punkt& p : punkte) p = feld.AufSeite(p);
      // Thinned after the conversion, because the surface's fineness is a distance on the page and
      // not in marks or percent.
      punkte = Ausduennen(punkte, f.Feinheit());
    }
    if (m.art == Malart::Flaeche) {
      f.Flaeche(m.reihe, punkte, m.farbe);
    } else {
      f.Linie(m.reihe, punkte, m.farbe, m.breite, m.gestrichelt);
    }
  }
  // Ends the clipping still open if the last step lay in a panel.
  if (beschnitten >= 0) f.BeschneidenEnde();
}

// Uses the fixed A4 layout and estimated text widths; other layouts and measures go through
// BildAnlegen directly.
void BildZeichnen(const Kurvenbild& bild, Zeichenflaeche& f) {
  MallisteZeichnen(BildAnlegen(bild, kA4Lage, TextBreiteGeschaetzt), f);
}

}  // namespace kalvora
