// The chart laid out once: every surface gets the same steps of one case
// (the files on A4, the page wide and narrow), and a surface renders the
// steps as they are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kurve/KurveBild.h"
#include "kurve/KurveBildDaten.h"
#include "kurve/KurveLagen.h"
#include "kurve/KurveRechnen.h"
#include "masterdata/StammDatei.h"
#include "rechner/RechnerLauf.h"

namespace kalvora {
namespace {

// A step without its place on the surface: what it is, what it shows, and
// for a step in a panel its points in the panel's values.
std::string Inhalt(const Malschritt& m, bool mitText) {
  std::string s = std::to_string(static_cast<int>(m.art)) + "|" + m.reihe + "|" + m.rolle + "|" +
                  std::to_string(m.feld) + "|" + std::to_string(m.farbe.r) + "," +
                  std::to_string(m.farbe.g) + "," + std::to_string(m.farbe.b) + "|" +
                  (m.gestrichelt ? "-" : "");
  if (mitText) s += "|" + m.text;
  if (m.feld >= 0)
    for (const Punkt& p : m.punkte) s += "|" + std::to_string(p.x) + "," + std::to_string(p.y);
  return s;
}

std::vector<std::string> Inhalte(const Malliste& l, bool texte) {
  std::vector<std::string> inhalte;
  for (const Malschritt& m : l.schritte)
    if (texte || m.art != Malart::Text) inhalte.push_back(Inhalt(m, texte));
  return inhalte;
}

TEST(Malliste, EverySurfaceGetsTheSameStepsOfOneCase) {
  // Monthly, class III with church tax and a gross wage of 4 000 DM marked,
  // 0 to 10 000 DM by 100 DM.
  Kurvenauftrag auftrag;
  auftrag.schritt = 10000;
  for (const auto& [nr, wert] : {std::pair{EingabeSteuertabelle, 1.0},
                                 {EingabeSteuerklasse, 3.0},
                                 {EingabeKiStPflicht, 1.0},
                                 {EingabeBruttolohn, 4000.0}}) {
    auftrag.werte[nr] = wert;
    auftrag.gegeben[nr] = true;
  }
  const Stammdaten stamm = StammdatenLesen(kDistStamm);  // the calculator keeps a reference
  Kurvenrechner rechner(stamm);
  std::vector<Kurve> kurven;
  std::string fehler;
  ASSERT_TRUE(rechner.Rechnen(auftrag, kurven, fehler)) << fehler;
  Kurvenbild bild = BildDaten(rechner, kurven, auftrag, "Stamm.dat");
  bild.betraege = {{"Lohnsteuer", "441,50"}};

  const Malliste a4 = BildAnlegen(bild, kA4Lage, TextBreiteGeschaetzt);
  const Malliste breit = BildAnlegen(bild, kSeiteBreit, TextBreiteGeschaetzt);
  const Malliste schmal = BildAnlegen(bild, kSeiteSchmal, TextBreiteGeschaetzt);
  // The same areas, lines and words in the same order, the same colours and
  // the same points of every series; only their places differ.
  EXPECT_EQ(Inhalte(a4, true), Inhalte(breit, true));
  // The narrow page breaks long texts into more lines and writes fewer
  // numbers under the gross wage axis; all else is the same.
  EXPECT_EQ(Inhalte(a4, false), Inhalte(schmal, false));
  EXPECT_GT(schmal.schritte.size(), 100u);

  EXPECT_EQ(a4.breite, kBildBreite);
  EXPECT_EQ(a4.hoehe, kBildHoehe);
  EXPECT_EQ(breit.breite, 1010);
  // The legend names the amount a face gives; the mark names the gross wage.
  std::string texte;
  for (const Malschritt& m : a4.schritte) texte += m.text + "|";
  for (const char* wort :
       {"|Lohnsteuer: 441,50 DM|", "|Kirchensteuer|", "|Bruttolohn des Falls: 4.000,00 DM|",
        "|Bruttolohn des Falls|", "Steuerklasse III, Rechtskreis West|"})
    EXPECT_NE(texte.find(wort), std::string::npos) << wort;
}

// What a surface receives for each step, in order.
class Protokoll : public Zeichenflaeche {
 public:
  std::vector<std::string> aufrufe;
  void Beschneiden(Punkt a, Punkt b) override { aufrufe.push_back("schnitt " + P(a) + " " + P(b)); }
  void BeschneidenEnde() override { aufrufe.push_back("ende"); }
  void Flaeche(std::string_view reihe, std::span<const Punkt> umriss, Rgb) override {
    aufrufe.push_back("flaeche " + std::string(reihe) + Ps(umriss));
  }
  void Linie(std::string_view reihe, std::span<const Punkt> punkte, Rgb, double,
             bool gestrichelt) override {
    aufrufe.push_back("linie " + std::string(reihe) + (gestrichelt ? " -" : "") + Ps(punkte));
  }
  void Text(Punkt stelle, std::string_view text, Schriftart, Anker, bool) override {
    aufrufe.push_back("text " + std::string(text) + " " + P(stelle));
  }
  bool Abschliessen(std::string&, std::string&) override { return true; }

 private:
  static std::string P(Punkt p) {
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
  }
  static std::string Ps(std::span<const Punkt> punkte) {
    std::string s;
    for (const Punkt& p : punkte) s += " " + P(p);
    return s;
  }
};

TEST(Malliste, ASurfaceRendersTheStepsAsTheyAre) {
  // A panel from (100, 10) to (200, 110) for gross wages 0 to 10 and
  // amounts 0 to 100: the value (5, 50) is at (100 + 5 * 10, 110 - 50) =
  // (150, 60), (10, 100) at the top right corner (200, 10).
  Malliste l;
  l.felder.push_back({100, 10, 200, 110, 0, 10, 0, 100});
  auto schritt = [](Malart art, int feld, std::string reihe, std::vector<Punkt> punkte) {
    Malschritt m;
    m.art = art;
    m.feld = feld;
    m.reihe = std::move(reihe);
    m.punkte = std::move(punkte);
    m.text = m.art == Malart::Text ? "Titel" : "";
    return m;
  };
  l.schritte = {schritt(Malart::Text, -1, "", {{5, 20}}),
                schritt(Malart::Flaeche, 0, "L", {{0, 0}, {5, 50}, {10, 0}}),
                schritt(Malart::Linie, 0, "N", {{0, 0}, {10, 100}}),
                schritt(Malart::Linie, -1, "", {{100, 110}, {200, 110}})};
  l.schritte[2].gestrichelt = true;
  Protokoll p;
  MallisteZeichnen(l, p);
  EXPECT_EQ(p.aufrufe,
            (std::vector<std::string>{
                "text Titel 5,20", "schnitt 100,10 200,110", "flaeche L 100,110 150,60 200,110",
                "linie N - 100,110 200,10", "ende", "linie  100,110 200,110"}));
}

}  // namespace
}  // namespace kalvora
