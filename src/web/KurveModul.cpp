// The curve of the form's case for the page's chart (embind): the rows that
// kalvora-rechner kurve computes for the case, with the scales and the layers
// of its chart. The page only draws them.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <span>
#include <string>
#include <vector>

#include "engine/LohnEingaben.h"
#include "kurve/KurveAchsen.h"
#include "kurve/KurveAuftrag.h"
#include "kurve/KurveBild.h"
#include "kurve/KurveBildDaten.h"
#include "kurve/KurveRechnen.h"
#include "web/WebRechner.h"

namespace kalvora {
namespace {

using emscripten::val;

// Named in the chart's caption line where kalvora-rechner names its file.
constexpr const char* kSeitenStamm = "dieser Seite";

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

// The range of kurve (0 to 10 000 DM by 10 DM), for a gross wage above it
// widened by 2, 5, 10, 20, ... times, so that the case lies on the curve and
// the curve keeps its number of steps.
void BereichFuer(double brutto, Kurvenauftrag& auftrag) {
  if (!(brutto < 1e12)) return;  // no wage: a search's last try that went astray
  const std::int64_t bis = auftrag.bis, schritt = auftrag.schritt;
  for (std::int64_t zehner = 1; static_cast<double>(auftrag.bis) < brutto * 100; zehner *= 10) {
    for (const std::int64_t faktor : {2, 5, 10}) {
      auftrag.bis = bis * zehner * faktor;
      auftrag.schritt = schritt * zehner * faktor;
      if (static_cast<double>(auftrag.bis) >= brutto * 100) break;
    }
  }
}

// The curve of the case `werte` (the form's inputs) with the gross wage
// `brutto` marked: the taxable and the insurable wage follow the gross wage
// of each step, as in kurve.
val KurveJs(const WebRechner& r, const val& werte, double brutto) {
  Kurvenauftrag auftrag;
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i) {
    auftrag.werte[i] = werte[i].as<double>();
    auftrag.gegeben[i] = i != EingabeSteuerpflLohn && i != EingabeSVpflLohn;
  }
  auftrag.werte[EingabeBruttolohn] = brutto;
  BereichFuer(brutto, auftrag);

  val o = val::object();
  Kurvenrechner rechner(r.Stamm());
  std::vector<Kurve> kurven;
  std::string fehler;
  if (!rechner.Rechnen(auftrag, kurven, fehler)) {
    o.set("fehler", fehler);
    return o;
  }
  const Bild bild = BildDaten(rechner, kurven, auftrag, kSeitenStamm);
  const Bildmasse masse = BildVermessen(bild);
  const Bildkurve& k = bild.kurven.front();

  o.set("titel", bild.titel);
  o.set("einheit", bild.einheit);
  o.set("bereich", bild.unterschrift.front());
  o.set("von", static_cast<double>(auftrag.von) / 100);
  o.set("bis", static_cast<double>(auftrag.bis) / 100);
  o.set("schritt", static_cast<double>(auftrag.schritt) / 100);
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

}  // namespace
}  // namespace kalvora

EMSCRIPTEN_BINDINGS(kalvora_kurve) {
  emscripten::function("kurve", &kalvora::KurveJs);
}
