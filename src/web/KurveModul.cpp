// The curve of the form's case for the page's chart (embind): the rows that
// kalvora-rechner kurve computes for the case, with the scales and the layers
// of its chart. The page only draws them.
#include <emscripten/val.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "common/Muster.h"
#include "engine/LohnEingaben.h"
#include "kurve/KurveAchsen.h"
#include "kurve/KurveAuftrag.h"
#include "kurve/KurveBild.h"
#include "kurve/KurveBildDaten.h"
#include "kurve/KurveRechnen.h"
#include "kurve/KurveStufen.h"
#include "web/Seitenaufrufe.h"
#include "web/WebRechner.h"

namespace kalvora {
namespace {

using emscripten::val;

// Named in the chart's caption line where kalvora-rechner names its file.
constexpr const char* kSeitenStamm = "dieser Seite";

// The page's colours of the layers, from the bottom of the stack (the
// deductions in the order of kAbzuege), readable on a light and a dark ground.
constexpr const char* kAbzugsfarben[] = {"#d1495b", "#edae49", "#00798c", "#30638e",
                                         "#8d6a9f", "#66a182", "#b5651d"};
constexpr const char* kNettoFarbe = "#8fb8de";
constexpr const char* kGrenzFarbe = "#c2185b";

// The table step of the case's period in DM of the period: the wage tax
// tables' step, per day or week times the count.
double Tabellenstufe(const std::array<double, kLohnEingabenZahl>& fall) {
  const Zeitraumregel& r = Regel(ZeitraumAusCode(fall[EingabeSteuertabelle]));
  return r.gezaehlt ? r.stufe * ZeitraumAnzahl(fall[EingabeTageWochen]) : r.stufe;
}

val Texte(std::size_t spanne, double schritt, double stufe) {
  val t = val::object();
  t.set("grenzErklaerung",
        "Grenzbelastung über je " + DeutscheZahl(static_cast<double>(spanne) * schritt, 2) +
            " DM mehr Bruttolohn (" +
            DeutscheZahl(static_cast<double>(spanne) * schritt / stufe, 0) +
            " Tabellenstufen): was von einer Mark mehr abgezogen wird, 1 \xE2\x88\x92 "
            "\xCE\x94Nettolohn / \xCE\x94"
            "Bruttolohn");
  t.set("grenzAchse", std::string(kurventexte::kGrenzAchse));
  t.set("bruttoAchse", std::string(kurventexte::kBruttoAchse));
  t.set("obereGrafik", std::string(kurventexte::kObereGrafik));
  t.set("untereGrafik", std::string(kurventexte::kUntereGrafik));
  t.set("grenzbelastung", std::string(kurventexte::kGrenzbelastung));
  t.set("nettolohn", std::string(kurventexte::kNettolohn));
  t.set("marke", std::string(kurventexte::kMarke));
  t.set("folgen",
        "Steuerpflichtiger und sozialversicherungspflichtiger Lohn folgen dem Bruttolohn jeder "
        "Stufe.");
  return t;
}

val Farben() {
  val f = val::object();
  val abzuege = val::array();
  for (const char* farbe : kAbzugsfarben) abzuege.call<void>("push", std::string(farbe));
  f.set("abzuege", abzuege);
  f.set("netto", std::string(kNettoFarbe));
  f.set("grenz", std::string(kGrenzFarbe));
  return f;
}

val Zahlen(std::span<const double> werte) {
  // A copy: the view into the module's memory would not outlive the call.
  const val ansicht = val(emscripten::typed_memory_view(werte.size(), werte.data()));
  return val::global("Float64Array").new_(ansicht);
}

val Achse(const Achsenteilung& a) {
  val o = val::object();
  o.set("von", a.von);
  o.set("bis", a.bis);
  val striche = val::array();
  for (const double wert : Teilstriche(a)) {
    val strich = val::object();
    strich.set("wert", wert);
    strich.set("text", DeutscheZahl(wert, a.stellen));
    striche.call<void>("push", strich);
  }
  o.set("striche", striche);
  return o;
}

}  // namespace

namespace seite {

// The curve of the case `werte` (the form's inputs) with the gross wage
// `brutto` marked: the taxable and the insurable wage follow the gross wage
// of each step, as in kurve.
val KurveJs(const WebRechner& r, const val& werte, double brutto) {
  std::array<double, kLohnEingabenZahl> fall{};
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i) fall[i] = werte[i].as<double>();
  const Kurvenauftrag auftrag = KurveDesFalls(fall, brutto);

  val o = val::object();
  Kurvenrechner rechner(r.Stamm());
  std::vector<Kurve> kurven;
  std::string fehler;
  if (!rechner.Rechnen(auftrag, kurven, fehler)) {
    o.set("fehler", fehler);
    return o;
  }
  Kurvenbild bild = BildDaten(rechner, kurven, auftrag, kSeitenStamm);
  // The page's marginal burden over whole table steps, scaled as drawn.
  const double schritt = static_cast<double>(auftrag.schritt) / 100;
  const std::size_t spanne = StufenSpanne(schritt, Tabellenstufe(fall));
  const std::vector<double> grenz =
      GrenzbelastungUeberSpanne(bild.kurven.front().brutto, bild.kurven.front().netto, spanne);
  bild.kurven.front().grenzbelastung = grenz;
  const Bildmasse masse = BildVermessen(bild);
  const Bildkurve& k = bild.kurven.front();

  o.set("titel", bild.titel);
  o.set("texte", Texte(spanne, schritt, Tabellenstufe(fall)));
  o.set("farben", Farben());
  o.set("einheit", bild.einheit);
  o.set("bereich", bild.unterschrift.front());
  o.set("von", static_cast<double>(auftrag.von) / 100);
  o.set("bis", static_cast<double>(auftrag.bis) / 100);
  o.set("brutto", Zahlen(k.brutto));
  o.set("netto", Zahlen(k.netto));
  o.set("grenzbelastung", Zahlen(k.grenzbelastung));
  val abzuege = val::array();
  for (std::size_t i = 0; i < k.abzuege.size(); ++i) {
    val a = val::object();
    a.set("name", k.abzuege[i].name);
    a.set("beschriftung", k.abzuege[i].beschriftung);
    a.set("werte", Zahlen(k.abzuege[i].werte));
    a.set("kante", Zahlen(masse.stapel.front()[i + 1]));
    abzuege.call<void>("push", a);
  }
  o.set("abzuege", abzuege);
  o.set("achseBrutto", Achse(masse.brutto));
  o.set("achseBetrag", Achse(masse.betrag));
  o.set("achseGrenzbelastung", Achse(masse.grenzbelastung));
  if (bild.markierung) {
    o.set("markierung", *bild.markierung);
    o.set("markierungText", DeutscheZahl(*bild.markierung, 2));
  }
  return o;
}

}  // namespace seite
}  // namespace kalvora
