// The order in which the chart paints its stacked areas.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "KurveLauf.h"
#include "support/TempOrdner.h"

namespace kalvora {
namespace {

struct Flaeche {
  std::string reihe;
  std::vector<double> oben;  // y of the upper edge at each gross wage (down the page grows)
};

// The areas of the SVG in the order they are painted (document order).
std::vector<Flaeche> Flaechen(const std::string& svg) {
  std::vector<Flaeche> flaechen;
  const std::string marke = "<polygon data-reihe=\"";
  for (size_t pos = svg.find(marke); pos != std::string::npos; pos = svg.find(marke, pos + 1)) {
    const size_t name = pos + marke.size();
    Flaeche f{svg.substr(name, svg.find('"', name) - name), {}};
    const size_t von = svg.find("points=\"", pos) + 8;
    std::istringstream punkte(svg.substr(von, svg.find('"', von) - von));
    for (std::string paar; punkte >> paar;)
      f.oben.push_back(std::stod(paar.substr(paar.find(',') + 1)));
    f.oben.resize(f.oben.size() - 2);  // the two corners on the axis close the area
    flaechen.push_back(f);
  }
  return flaechen;
}

// Each area reaches from the axis up to its own top of the stack, so an area
// painted later covers the lower part of those before it: they are painted
// from the top of the stack down to the net wage. The stack is, from the
// axis up, the net wage and the deductions in the order of lohn's columns;
// painted the other way round, the area up to the gross wage would cover
// every other.
TEST(KurveMalfolge, TheAreasArePaintedFromTheTopDown) {
  TempOrdner ordner;
  const std::string svg = (ordner.pfad() / "kurve.svg").string();
  const KurveLauf lauf = Kurve({"--Steuerklasse", "1", "--Kinderfreibetraege", "1", "--von", "1000",
                                "--bis", "9000", "--schritt", "2000", "-o", svg});
  ASSERT_EQ(lauf.status, 0) << lauf.meldungen;
  std::ifstream datei(svg);
  std::ostringstream text;
  text << datei.rdbuf();
  const std::vector<Flaeche> flaechen = Flaechen(text.str());
  std::vector<std::string> reihen;
  for (const Flaeche& f : flaechen) reihen.push_back(f.reihe);
  EXPECT_EQ(reihen,
            (std::vector<std::string>{"AKBeitrag", "PVBeitrag", "AVBeitrag", "RVBeitrag",
                                      "KVBeitrag", "Kirchensteuer", "Lohnsteuer", "Nettolohn"}));
  // Each top stands at or above the one painted after it, at every gross
  // wage: nothing painted later hides the part of an earlier one above it.
  for (size_t k = 0; k + 1 < flaechen.size(); ++k) {
    ASSERT_EQ(flaechen[k].oben.size(), 5u) << flaechen[k].reihe;
    ASSERT_EQ(flaechen[k + 1].oben.size(), 5u) << flaechen[k + 1].reihe;
    for (size_t i = 0; i < 5; ++i)
      EXPECT_LE(flaechen[k].oben[i], flaechen[k + 1].oben[i])
          << flaechen[k].reihe << " under " << flaechen[k + 1].reihe << " at point " << i;
  }
}

}  // namespace
}  // namespace kalvora
