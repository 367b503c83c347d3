// The chart of kalvora-rechner kurve: the SVG is XML whose lines are the
// rows, the PDF renders and carries its words.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "KurveLauf.h"
#include "kurve/KurveZeichenflaeche.h"
#include "support/Befehlsausgabe.h"
#include "support/TempOrdner.h"

namespace kalvora {
namespace {

std::string Lesen(const std::filesystem::path& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(datei), {}};
}

// The points of the polyline or polygon of one series.
std::vector<Punkt> Punkte(const std::string& svg, const std::string& element,
                          const std::string& reihe) {
  const std::string anfang = "<" + element + " data-reihe=\"" + reihe + "\"";
  const size_t stelle = svg.find(anfang);
  if (stelle == std::string::npos) return {};
  EXPECT_EQ(svg.find(anfang, stelle + 1), std::string::npos) << reihe << " twice";
  const size_t von = svg.find("points=\"", stelle) + 8;
  std::istringstream punkte(svg.substr(von, svg.find('"', von) - von));
  std::vector<Punkt> ergebnis;
  Punkt p;
  char komma;
  while (punkte >> p.x >> komma >> p.y) ergebnis.push_back(p);
  return ergebnis;
}

// The numbers of a CSV column, from row `ab` on.
std::vector<double> Werte(const std::vector<std::vector<std::string>>& zeilen,
                          const std::string& spalte, size_t ab = 1, size_t bis = SIZE_MAX) {
  const long k = SpalteIn(zeilen[0], spalte);
  EXPECT_GE(k, 0) << spalte;
  std::vector<double> werte;
  for (size_t i = ab; i < zeilen.size() && i < bis; ++i) werte.push_back(std::stod(zeilen[i][k]));
  return werte;
}

// A scale of the page: position = lage + mass * value.
struct Skala {
  double lage, mass;
  double operator()(double wert) const { return lage + mass * wert; }
};
// The scale through the first and last of the points, the page positions
// rounded to a hundredth of a point.
Skala Durch(double wert0, double stelle0, double wert1, double stelle1) {
  const double mass = (stelle1 - stelle0) / (wert1 - wert0);
  return {stelle0 - mass * wert0, mass};
}
constexpr double kRundung = 0.011;  // two roundings to 0.005 and the scale between

void PunkteAufDenWerten(const std::vector<Punkt>& punkte, const std::vector<double>& x,
                        const std::vector<double>& y, const Skala& sx, const Skala& sy,
                        const std::string& reihe) {
  ASSERT_GE(punkte.size(), x.size()) << reihe;
  for (size_t i = 0; i < x.size(); ++i) {
    ASSERT_NEAR(punkte[i].x, sx(x[i]), kRundung) << reihe << " row " << i;
    ASSERT_NEAR(punkte[i].y, sy(y[i]), kRundung) << reihe << " row " << i;
  }
}

class KurveBild : public ::testing::Test {
 protected:
  std::string Datei(const std::string& name) const { return (ordner_.pfad() / name).string(); }
  TempOrdner ordner_;
};

TEST_F(KurveBild, SvgIsXmlAndItsLinesAreTheRows) {
  const std::string svg = Datei("kurve.svg");
  const KurveLauf lauf =
      Kurve({"--klasse", "1", "--bis", "10000", "--schritt", "250", "--csv", "-o", svg});
  ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
  EXPECT_EQ(lauf.aus, Kurve({"--klasse", "1", "--bis", "10000", "--schritt", "250"}).aus);
  bool gueltig = false;
  Befehlsausgabe("xmllint --noout '" + svg + "'", gueltig);
  EXPECT_TRUE(gueltig) << "xmllint";
  const std::string text = Lesen(svg);
  const auto zeilen = CsvZeilen(lauf.aus);
  ASSERT_EQ(zeilen.size(), 42u);

  // The net wage: the scales through its first and last point hold for
  // every row, higher amounts higher on the page.
  const auto brutto = Werte(zeilen, "Bruttolohn");
  const auto netto = Werte(zeilen, "Nettolohn");
  const auto linie = Punkte(text, "polyline", "Nettolohn");
  ASSERT_EQ(linie.size(), brutto.size());
  const Skala sx = Durch(brutto.front(), linie.front().x, brutto.back(), linie.back().x);
  const Skala sy = Durch(netto.front(), linie.front().y, netto.back(), linie.back().y);
  EXPECT_GT(sx.mass, 0);
  EXPECT_LT(sy.mass, 0);
  PunkteAufDenWerten(linie, brutto, netto, sx, sy, "Nettolohn");

  // Each deduction stacked on the net wage and those below it, its area
  // closed along the lower edge.
  std::vector<double> stapel = netto;
  for (const char* spalte : {"Lohnsteuer", "Kirchensteuer", "KVBeitrag", "RVBeitrag", "AVBeitrag",
                             "PVBeitrag", "AKBeitrag"}) {
    const auto abzug = Werte(zeilen, spalte);
    for (size_t i = 0; i < stapel.size(); ++i) stapel[i] += abzug[i];
    const auto flaeche = Punkte(text, "polygon", spalte);
    ASSERT_EQ(flaeche.size(), brutto.size() + 2) << spalte;
    PunkteAufDenWerten(flaeche, brutto, stapel, sx, sy, spalte);
    EXPECT_EQ(flaeche[brutto.size()].y, flaeche[brutto.size() + 1].y);
  }
  // The stack ends at the gross wage.
  for (size_t i = 0; i < stapel.size(); ++i) EXPECT_NEAR(stapel[i], brutto[i], 0.015);

  // The marginal burden over whole table steps, on the same gross wage
  // scale: a month's step is 4.50 DM, rows of 250 DM make a whole number of
  // steps first at 9 rows (2 250 DM, 500 steps; 1 to 8 rows are 55.6, 111.1,
  // ... steps). At row i the span is rows i - 4 to i + 4, moved inside the
  // 41 rows at the ends.
  std::vector<double> grenz;
  for (size_t i = 0; i < brutto.size(); ++i) {
    const size_t von = std::min(i >= 4 ? i - 4 : 0, brutto.size() - 1 - 9), bis = von + 9;
    grenz.push_back(100 * (1 - (netto[bis] - netto[von]) / (brutto[bis] - brutto[von])));
  }
  const auto untere = Punkte(text, "polyline", "Grenzbelastung");
  ASSERT_EQ(untere.size(), grenz.size());
  const Skala sg = Durch(grenz.front(), untere.front().y, grenz.back(), untere.back().y);
  PunkteAufDenWerten(untere, brutto, grenz, sx, sg, "Grenzbelastung");
  EXPECT_GT(sg(0), sy(0));  // the lower panel is below the upper one
  EXPECT_NE(text.find(">Grenzbelastung über je 2.250,00 DM mehr Bruttolohn (500 Tabellenstufen)"),
            std::string::npos);

  for (const char* wort :
       {">Bruttolohn in DM je Monat<", ">Grenzbelastung in %<", ">Rentenversicherung<",
        ">Nettolohn<", "Steuerklasse I, Rechtskreis West<"})
    EXPECT_NE(text.find(wort), std::string::npos) << wort;
}

// The gross wage axis names the pay period of the case; a count of days or
// weeks other than one is part of it, 0 counts as 1, a month has no count.
TEST_F(KurveBild, SvgNamesThePeriod) {
  const struct {
    const char* tabelle;
    const char* anzahl;
    const char* achse;
  } faelle[] = {
      {"0", "1", ">Bruttolohn in DM<"},
      {"1", "3", ">Bruttolohn in DM je Monat<"},
      {"2", "1", ">Bruttolohn in DM je Tag<"},
      {"2", "0", ">Bruttolohn in DM je Tag<"},
      {"2", "2,5", ">Bruttolohn in DM für 2,5 Tage<"},
      {"3", "1", ">Bruttolohn in DM je Woche<"},
      {"3", "12", ">Bruttolohn in DM für 12 Wochen<"},
      {"4", "1", ">Bruttolohn in DM je Jahr<"},
  };
  for (const auto& f : faelle) {
    const std::string svg = Datei("zeitraum.svg");
    const KurveLauf lauf = Kurve({"--klasse", "1", "--Steuertabelle", f.tabelle, "--TageWochen",
                                  f.anzahl, "--bis", "1000", "--schritt", "500", "-o", svg});
    ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
    EXPECT_NE(Lesen(svg).find(f.achse), std::string::npos) << f.tabelle << " " << f.anzahl;
  }
}

// Several classes: one net wage line each, on one scale.
TEST_F(KurveBild, SvgComparesTaxClasses) {
  const std::string svg = Datei("vergleich.svg");
  const KurveLauf lauf = Kurve({"--klasse", "3,5", "--bis", "8000", "--schritt", "400",
                                "--Kinderfreibetraege", "1", "--csv", "-o", svg});
  ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
  const std::string text = Lesen(svg);
  const auto zeilen = CsvZeilen(lauf.aus);
  ASSERT_EQ(zeilen.size(), 43u);  // 21 wages for each class
  const auto brutto = Werte(zeilen, "Bruttolohn", 1, 22);
  const auto drei = Werte(zeilen, "Nettolohn", 1, 22);
  const auto fuenf = Werte(zeilen, "Nettolohn", 22);
  ASSERT_EQ(Werte(zeilen, "Steuerklasse", 22), std::vector<double>(21, 5));
  const auto linieDrei = Punkte(text, "polyline", "Nettolohn Steuerklasse III");
  const auto linieFuenf = Punkte(text, "polyline", "Nettolohn Steuerklasse V");
  ASSERT_EQ(linieDrei.size(), 21u);
  const Skala sx = Durch(brutto.front(), linieDrei.front().x, brutto.back(), linieDrei.back().x);
  const Skala sy = Durch(drei.front(), linieDrei.front().y, drei.back(), linieDrei.back().y);
  PunkteAufDenWerten(linieDrei, brutto, drei, sx, sy, "III");
  PunkteAufDenWerten(linieFuenf, brutto, fuenf, sx, sy, "V");
  // Over whole table steps from the first row on (9 rows of 400 DM are 800 steps).
  EXPECT_EQ(Punkte(text, "polyline", "Grenzbelastung Steuerklasse V").size(), 21u);
  EXPECT_EQ(Punkte(text, "polygon", "Lohnsteuer").size(), 0u);  // no stack when comparing
  EXPECT_NE(text.find("Kinderfreibetraege 1"), std::string::npos);
}

// What the chart says of its case: the class, the measure of the marginal
// burden and the range for the pay period.
TEST_F(KurveBild, TheCaseIsNamedAsItIs) {
  const struct {
    std::vector<std::string> argumente;
    std::vector<std::string> steht, fehlt;
  } faelle[] = {
      // No pay period: no table and no table steps, the burden from row to row.
      {{"--Steuertabelle", "0", "--Steuerklasse", "0"},
       {"Grenzbelastung: was von einer Mark mehr Bruttolohn abgezogen wird"},
       {"Tabellenstufen", "inf"}},
      // Class 0 takes no wage tax; it is no class I to VI (the caption
      // lists the input as it is: "Steuerklasse 0").
      {{"--Steuerklasse", "0"},
       {"nach dem Bruttolohn, keine Lohnsteuer, Rechtskreis West<"},
       {"Bruttolohn, Steuerklasse 0"}},
      // A day: 0 to 500 DM by 0,50 DM; the step of 0,15 DM makes 3 rows of
      // 10 steps.
      {{"--Steuertabelle", "2", "--Steuerklasse", "0"},
       {"Bruttolohn 0 bis 500 DM in Schritten von 0,5 DM, 1.001 Stufen",
        "Grenzbelastung über je 1,50 DM mehr Bruttolohn (10 Tabellenstufen)", ">500<"},
       {"10.000"}},
      // Five days: five times the range.
      {{"--Steuertabelle", "2", "--TageWochen", "5", "--Steuerklasse", "0"},
       {"Bruttolohn 0 bis 2.500 DM in Schritten von 2,5 DM"},
       {}},
      // A range given is the range drawn.
      {{"--Steuertabelle", "2", "--bis", "10000", "--schritt", "100", "--Steuerklasse", "0"},
       {"Bruttolohn 0 bis 10.000 DM in Schritten von 100 DM"},
       {}},
  };
  for (const auto& f : faelle) {
    const std::string svg = Datei("fall.svg");
    auto argumente = f.argumente;
    argumente.insert(argumente.end(), {"-o", svg});
    const KurveLauf lauf = Kurve(argumente);
    ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
    const std::string text = Lesen(svg);
    for (const auto& wort : f.steht) EXPECT_NE(text.find(wort), std::string::npos) << wort;
    for (const auto& wort : f.fehlt) EXPECT_EQ(text.find(wort), std::string::npos) << wort;
  }
}

TEST_F(KurveBild, PdfShowsAxesAndLegend) {
  std::string ohneCairo;
  if (!PdfFlaeche(100, 100, "", ohneCairo)) {
    const KurveLauf lauf = Kurve({"--klasse", "1", "-o", Datei("k.pdf")});
    EXPECT_EQ(lauf.status, 2);
    EXPECT_NE(lauf.meldungen.find("ohne cairo"), std::string::npos);
    GTEST_SKIP() << "built without cairo";
  }
  const struct {
    std::vector<std::string> argumente;
    std::vector<std::string> worte;
  } faelle[] = {
      {{"--klasse", "1", "--Bruttolohn", "4000"},
       {"Bruttolohn in DM je Monat", "Grenzbelastung in %", "DM je Monat", "Lohnsteuer",
        "Kirchensteuer", "Krankenversicherung", "Rentenversicherung", "Arbeitslosenversicherung",
        "Nettolohn", "Steuerklasse I", "Bruttolohn des Falls", "Stammdaten"}},
      {{"--klasse", "3,5", "--Steuertabelle", "3", "--TageWochen", "2", "--bis", "3000"},
       {"Bruttolohn in DM für 2 Wochen", "Grenzbelastung in %", "Steuerklasse III",
        "Steuerklasse V", "Steuerklassen III und V"}},
  };
  for (const auto& f : faelle) {
    const std::string pdf = Datei("kurve.pdf");
    auto argumente = f.argumente;
    argumente.insert(argumente.end(), {"-o", pdf});
    const KurveLauf lauf = Kurve(argumente);
    ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
    EXPECT_EQ(lauf.aus, "");  // the rows only with --csv
    bool ok = false;
    Befehlsausgabe("pdftoppm -r 30 -png '" + pdf + "' '" + Datei("seite") + "'", ok);
    EXPECT_TRUE(ok) << "pdftoppm";
    EXPECT_GT(std::filesystem::file_size(Datei("seite-1.png")), 1000u);
    const std::string text = Befehlsausgabe("pdftotext '" + pdf + "' -", ok);
    EXPECT_TRUE(ok) << "pdftotext";
    for (const auto& wort : f.worte) EXPECT_NE(text.find(wort), std::string::npos) << wort;
  }
}

TEST_F(KurveBild, NotWrittenIsStatus2) {
  const KurveLauf lauf = Kurve({"--klasse", "1", "--csv", "-o", Datei("fehlt/kurve.svg")});
  EXPECT_EQ(lauf.status, 2);
  EXPECT_EQ(lauf.aus, "");
  EXPECT_NE(lauf.meldungen.find("das Bild ist nicht geschrieben"), std::string::npos)
      << lauf.meldungen;
}

}  // namespace
}  // namespace kalvora
