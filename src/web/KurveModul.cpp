// The chart of the form's case for the page (embind): the rows that
// kalvora-rechner kurve computes for the case, laid out by the chart's model
// (kurve/KurveBild.h) in the page's geometry, wide or narrow, with the texts
// measured by the page. The page only renders the drawing steps.
#include <emscripten/val.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/LohnEingaben.h"
#include "kurve/KurveAuftrag.h"
#include "kurve/KurveBild.h"
#include "kurve/KurveBildDaten.h"
#include "kurve/KurveLagen.h"
#include "kurve/KurveRechnen.h"
#include "web/ModulWerte.h"
#include "web/Seitenaufrufe.h"
#include "web/Seitentexte.h"
#include "web/WebRechner.h"

namespace kalvora {
namespace {

using emscripten::val;

// Named in the chart's caption line where kalvora-rechner names its file.
constexpr const char* kSeitenStamm = "dieser Seite";

constexpr const char* kFolgen =
    "Steuerpflichtiger und sozialversicherungspflichtiger Lohn folgen dem Bruttolohn jeder Stufe.";

val Zahlen(const std::vector<Punkt>& punkte) {
  // x, y, x, y, ...: a copy, the view into the module's memory would not
  // outlive the call.
  std::vector<double> flach;
  flach.reserve(2 * punkte.size());
  for (const Punkt& p : punkte) {
    flach.push_back(p.x);
    flach.push_back(p.y);
  }
  const val ansicht = val(emscripten::typed_memory_view(flach.size(), flach.data()));
  return val::global("Float64Array").new_(ansicht);
}

// The kinds of step by their Malart, as the script names them.
constexpr const char* kArten[] = {"flaeche", "linie", "text"};

const char* AnkerText(Anker a) {
  return a == Anker::Mitte ? "middle" : a == Anker::Rechts ? "end" : "start";
}

std::string FarbText(Rgb f) {
  constexpr char kZiffern[] = "0123456789abcdef";
  std::string text = "#";
  for (const unsigned char c : {f.r, f.g, f.b}) {
    text += kZiffern[c >> 4];
    text += kZiffern[c & 15];
  }
  return text;
}

val Liste(const Malliste& l) {
  val o = val::object();
  o.set("breite", l.breite);
  o.set("hoehe", l.hoehe);
  o.set("titel", l.titel);
  // A panel: its place on the page and the range of values it shows.
  val felder = val::array();
  for (const Malfeld& f : l.felder)
    felder.call<void>("push", Objekt({{"links", val(f.links)},
                                      {"oben", val(f.oben)},
                                      {"rechts", val(f.rechts)},
                                      {"unten", val(f.unten)},
                                      {"xVon", val(f.xVon)},
                                      {"xBis", val(f.xBis)},
                                      {"yVon", val(f.yVon)},
                                      {"yBis", val(f.yBis)}}));
  o.set("felder", felder);
  val schritte = val::array();
  for (const Malschritt& m : l.schritte) {
    val v = val::object();
    v.set("art", std::string(kArten[static_cast<int>(m.art)]));
    v.set("reihe", m.reihe);
    v.set("rolle", m.rolle);
    v.set("feld", m.feld);
    v.set("punkte", Zahlen(m.punkte));
    if (m.art == Malart::Text) {
      v.set("text", m.text);
      v.set("anker", std::string(AnkerText(m.anker)));
      v.set("hochkant", m.hochkant);
    } else {
      v.set("farbe", FarbText(m.farbe));
      v.set("breite", m.breite);
      v.set("gestrichelt", m.gestrichelt);
    }
    schritte.call<void>("push", v);
  }
  o.set("schritte", schritte);
  return o;
}

}  // namespace

namespace seite {

// The chart of the case `werte` (the form's inputs) with the gross wage
// `brutto` marked: the taxable and the insurable wage follow the gross wage
// of each step, as in kurve. `betraege` are the case's amounts as the page
// shows them, by column, for the legend; `messen(text, rolle)` gives the
// width of a text in the page's type.
val KurveJs(const WebRechner& r, const val& werte, double brutto, const val& betraege, bool schmal,
            const val& messen) {
  std::array<double, kLohnEingabenZahl> fall{};
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i) fall[i] = werte[i].as<double>();
  const Kurvenauftrag auftrag = KurveDesFalls(fall, brutto);

  val o = val::object();
  Kurvenrechner rechner(r.Stamm());
  std::vector<Kurve> kurven;
  std::string fehler;
  if (!rechner.Rechnen(auftrag, kurven, fehler)) {
    o.set("fehler", Seitensatz("kurveFehlt", {fehler}));
    return o;
  }
  Kurvenbild bild = BildDaten(rechner, kurven, auftrag, kSeitenStamm, Grenzmass::Tabellenstufen);
  // The page names the range and what follows the gross wage; the case's
  // inputs stand in the form above.
  bild.unterschrift = {bild.unterschrift.front() + ".", kFolgen};
  const val namen = val::global("Object").call<val>("keys", betraege);
  for (int i = 0; i < namen["length"].as<int>(); ++i) {
    const std::string name = namen[i].as<std::string>();
    bild.betraege.emplace_back(name, betraege[name].as<std::string>());
  }
  const Textmass mass = [&messen](std::string_view text, const Schriftart&,
                                  std::string_view rolle) {
    return messen(std::string(text), std::string(rolle)).as<double>();
  };
  o.set("liste", Liste(BildAnlegen(bild, schmal ? kSeiteSchmal : kSeiteBreit, mass)));
  return o;
}

}  // namespace seite
}  // namespace kalvora
