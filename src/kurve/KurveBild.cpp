#include "kurve/KurveBild.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/Muster.h"
#include "kurve/KurveAchsen.h"
#include "kurve/KurveAusduennen.h"

namespace kalvora {
namespace {

// The page: margins, the two panels one above the other, the legend on the
// right, the caption at the foot.
constexpr double kLinks = 86;
constexpr double kRechts = 606;
constexpr double kObenOben = 62;
constexpr double kObenUnten = 326;
constexpr double kUntenOben = 374;
constexpr double kUntenUnten = 500;
constexpr double kLegendeX = 630;
constexpr double kUnterschriftY = 548;

constexpr Rgb kSchwarz{0, 0, 0};
constexpr Rgb kGitter{217, 217, 217};
constexpr Rgb kGrau{110, 110, 110};
constexpr Rgb kNettoFlaeche{226, 232, 240};
constexpr Rgb kGrenzbelastung{200, 40, 40};
// The stacked deductions in their order; the curves compared by their colour
// number (a tax class keeps its colour from chart to chart).
constexpr Rgb kAbzugsfarben[] = {{214, 96, 77},  {178, 130, 200}, {92, 146, 206}, {116, 184, 104},
                                 {244, 165, 82}, {94, 196, 210},  {170, 132, 110}};
// Told apart by readers who do not see red and green apart as well: III and
// V, compared most often, are blue and vermilion.
constexpr Rgb kKurvenfarben[] = {{110, 110, 110}, {0, 158, 115}, {86, 180, 233}, {0, 114, 178},
                                 {204, 121, 167}, {213, 94, 0},  {230, 159, 0}};

const Schriftart kTitel{14, true};
const Schriftart kAchsentitel{9.5, false};
const Schriftart kTeilung{8, false};
const Schriftart kLegende{8.5, false};
const Schriftart kLegendenKopf{8.5, true};
const Schriftart kKlein{7.5, false};

template <typename T, size_t N>
const T& Aus(const T (&tabelle)[N], int i) {
  return tabelle[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(N) - 1))];
}

// A value range on a stretch of the page.
struct Massstab {
  double wertVon, wertBis, seiteVon, seiteBis;
  double operator()(double wert) const {
    return seiteVon + (wert - wertVon) * (seiteBis - seiteVon) / (wertBis - wertVon);
  }
};

// One panel: its rectangle on the page, its value axes.
struct Feld {
  double oben, unten;
  Achsenteilung x, y;
  Massstab Sx() const { return {x.von, x.bis, kLinks, kRechts}; }
  Massstab Sy() const { return {y.von, y.bis, unten, oben}; }
};

// The points of a series, leaving out the values that are not numbers: one
// stretch of line for each run of numbers.
void LinieZeichnen(Zeichenflaeche& f, const Feld& feld, std::string_view reihe,
                   std::span<const double> x, std::span<const double> y, Rgb farbe, double breite) {
  const Massstab sx = feld.Sx(), sy = feld.Sy();
  std::vector<Punkt> punkte;
  punkte.reserve(x.size());
  auto ausgeben = [&] {
    if (!punkte.empty()) f.Linie(reihe, Ausduennen(punkte, f.Feinheit()), farbe, breite);
    punkte.clear();
  };
  for (size_t i = 0; i < x.size(); ++i) {
    if (std::isnan(y[i])) {
      ausgeben();
    } else {
      punkte.push_back({sx(x[i]), sy(y[i])});
    }
  }
  ausgeben();
}

// The area from the line of `y` down to the lower edge of the panel.
void FlaecheZeichnen(Zeichenflaeche& f, const Feld& feld, std::string_view reihe,
                     std::span<const double> x, std::span<const double> y, Rgb farbe) {
  if (x.empty()) return;
  const Massstab sx = feld.Sx(), sy = feld.Sy();
  std::vector<Punkt> umriss;
  umriss.reserve(x.size() + 2);
  for (size_t i = 0; i < x.size(); ++i) umriss.push_back({sx(x[i]), sy(y[i])});
  umriss.push_back({sx(x.back()), feld.unten});
  umriss.push_back({sx(x.front()), feld.unten});
  f.Flaeche(reihe, Ausduennen(umriss, f.Feinheit()), farbe);
}

// Grid, frame and the numbers of both axes.
void Rahmen(Zeichenflaeche& f, const Feld& feld) {
  const Massstab sx = feld.Sx(), sy = feld.Sy();
  for (const double wert : Teilstriche(feld.x)) {
    const Punkt linie[] = {{sx(wert), feld.oben}, {sx(wert), feld.unten}};
    f.Linie("", linie, kGitter, 0.4);
    f.Text({sx(wert), feld.unten + 11}, DeutscheZahl(wert, feld.x.stellen), kTeilung, Anker::Mitte);
  }
  for (const double wert : Teilstriche(feld.y)) {
    const Punkt linie[] = {{kLinks, sy(wert)}, {kRechts, sy(wert)}};
    f.Linie("", linie, wert == 0 ? kGrau : kGitter, wert == 0 ? 0.6 : 0.4);
    f.Text({kLinks - 5, sy(wert) + 3}, DeutscheZahl(wert, feld.y.stellen), kTeilung, Anker::Rechts);
  }
  const Punkt rand[] = {{kLinks, feld.oben},
                        {kRechts, feld.oben},
                        {kRechts, feld.unten},
                        {kLinks, feld.unten},
                        {kLinks, feld.oben}};
  f.Linie("", rand, kSchwarz, 0.6);
}

void Markieren(Zeichenflaeche& f, const Feld& feld, double brutto, bool beschriften) {
  const double x = feld.Sx()(brutto);
  const Punkt linie[] = {{x, feld.oben}, {x, feld.unten}};
  f.Linie("Markierung", linie, kSchwarz, 0.8, true);
  if (beschriften)
    f.Text({x + 3, feld.oben + 10}, std::string(kurventexte::kMarke), kKlein, Anker::Links);
}

// One line of the legend: a swatch (an area, a line or both) and its words.
class Legende {
 public:
  Legende(Zeichenflaeche& f, double y) : f_(f), y_(y) {}
  void Kopf(std::string_view text) {
    f_.Text({kLegendeX, y_ + 3}, text, kLegendenKopf, Anker::Links);
    y_ += 15;
  }
  void Eintrag(std::string_view text, const Rgb* flaeche, const Rgb* linie) {
    if (flaeche != nullptr) {
      const Punkt feld[] = {{kLegendeX, y_ - 5},
                            {kLegendeX + 16, y_ - 5},
                            {kLegendeX + 16, y_ + 5},
                            {kLegendeX, y_ + 5}};
      f_.Flaeche("", feld, *flaeche);
    }
    if (linie != nullptr) {
      const Punkt strich[] = {{kLegendeX, y_}, {kLegendeX + 16, y_}};
      f_.Linie("", strich, *linie, 1.6);
    }
    f_.Text({kLegendeX + 22, y_ + 3}, text, kLegende, Anker::Links);
    y_ += 14;
  }
  void Abstand() { y_ += 10; }

 private:
  Zeichenflaeche& f_;
  double y_;
};

bool UeberallNull(std::span<const double> werte) {
  return std::all_of(werte.begin(), werte.end(), [](double w) { return w == 0; });
}

// The running sums of the net wage and the deductions, bottom up: the
// upper edge of each layer of the stack.
std::vector<std::vector<double>> Stapel(const Bildkurve& k) {
  std::vector<std::vector<double>> kanten;
  kanten.emplace_back(k.netto.begin(), k.netto.end());
  for (const Bildreihe& r : k.abzuege) {
    std::vector<double> kante = kanten.back();
    for (size_t i = 0; i < kante.size(); ++i) kante[i] += r.werte[i];
    kanten.push_back(std::move(kante));
  }
  return kanten;
}

void Spanne(std::span<const double> werte, double& min, double& max) {
  for (const double w : werte) {
    if (std::isnan(w)) continue;
    min = std::min(min, w);
    max = std::max(max, w);
  }
}

}  // namespace

Bildmasse BildVermessen(const Kurvenbild& bild) {
  Bildmasse m;
  double xMin = std::numeric_limits<double>::infinity(), xMax = -xMin;
  double yMin = 0, yMax = 0, gMin = 0, gMax = 100;
  for (const Bildkurve& k : bild.kurven) {
    Spanne(k.brutto, xMin, xMax);
    Spanne(k.brutto, yMin, yMax);
    m.stapel.push_back(Stapel(k));
    for (const auto& kante : m.stapel.back()) Spanne(kante, yMin, yMax);
    Spanne(k.grenzbelastung, gMin, gMax);
  }
  if (bild.kurven.empty() || bild.kurven[0].brutto.empty()) xMin = xMax = 0;
  m.brutto = AchseTeilen(xMin, xMax, 10);
  // The axis of the gross wage ends at the range itself, not at a round tick.
  if (xMax > xMin) {
    m.brutto.von = xMin;
    m.brutto.bis = xMax;
  }
  m.betrag = AchseTeilen(yMin, yMax, 8);
  m.grenzbelastung = AchseTeilen(std::max(gMin, -50.0), std::min(gMax, 150.0), 6);
  return m;
}

void BildZeichnen(const Kurvenbild& bild, Zeichenflaeche& f) {
  const bool vergleich = bild.kurven.size() > 1;
  f.Text({kLinks, 38}, bild.titel, kTitel, Anker::Links);

  const Bildmasse masse = BildVermessen(bild);
  const auto& stapel = masse.stapel;
  const Feld oben{kObenOben, kObenUnten, masse.brutto, masse.betrag};
  const Feld unten{kUntenOben, kUntenUnten, masse.brutto, masse.grenzbelastung};

  Rahmen(f, oben);
  f.Beschneiden({kLinks, oben.oben}, {kRechts, oben.unten});
  for (size_t n = 0; n < bild.kurven.size(); ++n) {
    const Bildkurve& k = bild.kurven[n];
    if (vergleich) {
      LinieZeichnen(f, oben, "Nettolohn " + k.beschriftung, k.brutto, k.netto,
                    Aus(kKurvenfarben, k.farbe), 1.4);
      continue;
    }
    // From the top layer down, each area drawn over the one above it, so
    // that of each only its own layer stays in view.
    for (size_t i = k.abzuege.size(); i-- > 0;)
      FlaecheZeichnen(f, oben, k.abzuege[i].name, k.brutto, stapel[n][i + 1],
                      Aus(kAbzugsfarben, static_cast<int>(i)));
    FlaecheZeichnen(f, oben, "Nettolohn", k.brutto, k.netto, kNettoFlaeche);
    LinieZeichnen(f, oben, "Nettolohn", k.brutto, k.netto, kSchwarz, 1.4);
  }
  if (vergleich && !bild.kurven.empty())
    LinieZeichnen(f, oben, "Bruttolohn", bild.kurven[0].brutto, bild.kurven[0].brutto, kGrau, 0.8);
  if (bild.markierung) Markieren(f, oben, *bild.markierung, true);
  f.BeschneidenEnde();
  f.Text({30, (oben.oben + oben.unten) / 2}, bild.einheit, kAchsentitel, Anker::Mitte, true);

  f.Text({kLinks, unten.oben - 8}, std::string(kurventexte::kGrenzErklaerung), kKlein,
         Anker::Links);
  Rahmen(f, unten);
  f.Beschneiden({kLinks, unten.oben}, {kRechts, unten.unten});
  for (const Bildkurve& k : bild.kurven)
    LinieZeichnen(f, unten, vergleich ? "Grenzbelastung " + k.beschriftung : "Grenzbelastung",
                  k.brutto, k.grenzbelastung,
                  vergleich ? Aus(kKurvenfarben, k.farbe) : kGrenzbelastung, 0.7);
  if (bild.markierung) Markieren(f, unten, *bild.markierung, false);
  f.BeschneidenEnde();
  f.Text({30, (unten.oben + unten.unten) / 2}, std::string(kurventexte::kGrenzAchse), kAchsentitel,
         Anker::Mitte, true);
  f.Text({(kLinks + kRechts) / 2, kUntenUnten + 28},
         std::string(kurventexte::kBruttoAchse) + bild.einheit, kAchsentitel, Anker::Mitte);

  Legende legende(f, kObenOben + 4);
  if (vergleich) {
    legende.Kopf("Nettolohn (oben) und");
    legende.Kopf("Grenzbelastung (unten)");
    for (const Bildkurve& k : bild.kurven)
      legende.Eintrag(k.beschriftung, nullptr, &Aus(kKurvenfarben, k.farbe));
    legende.Abstand();
    legende.Eintrag("Bruttolohn", nullptr, &kGrau);
  } else if (!bild.kurven.empty()) {
    const Bildkurve& k = bild.kurven[0];
    legende.Kopf(std::string(kurventexte::kObereGrafik));
    for (size_t i = k.abzuege.size(); i-- > 0;) {
      if (UeberallNull(k.abzuege[i].werte)) continue;  // nothing to see of it
      legende.Eintrag(k.abzuege[i].beschriftung, &Aus(kAbzugsfarben, static_cast<int>(i)), nullptr);
    }
    legende.Eintrag(std::string(kurventexte::kNettolohn), &kNettoFlaeche, &kSchwarz);
    legende.Abstand();
    legende.Kopf(std::string(kurventexte::kUntereGrafik));
    legende.Eintrag(std::string(kurventexte::kGrenzbelastung), nullptr, &kGrenzbelastung);
  }

  double y = kUnterschriftY;
  for (const std::string& zeile : bild.unterschrift) {
    f.Text({kLinks - 50, y}, zeile, kKlein, Anker::Links);
    y += 11;
  }
}

}  // namespace kalvora
