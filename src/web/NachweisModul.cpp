// The module's face for the record to file (Berechnungsnachweis) of the
// form's case: its title, head lines, sections and lines with their DM and
// euro figures, all from the view layer; the page only lays them out to
// print.
#include <emscripten/val.h>

#include "ansicht/Berechnungsnachweis.h"
#include "ansicht/Seitenfelder.h"
#include "web/ModulWerte.h"
#include "web/Seitenaufrufe.h"

namespace kalvora {
namespace seite {

val NachweisJs(const WebRechner& r, const val& werte, bool nettoBrutto, int jahr, int monat,
               int tag, bool euro) {
  const LohnWerte w = WerteAus(werte);
  const WebAbrechnung a = nettoBrutto ? r.Netto(w) : r.Lohn(w);
  Nachweisfall n{.fall = a.fall,
                 .weg = a.weg,
                 .brutto = a.brutto,
                 .nettoZuBrutto = nettoBrutto,
                 .zielNetto = w[EingabeBruttolohn],
                 .gefunden = a.gefunden,
                 .versuche = a.versuche};
  const Berechnungsnachweis b =
      NachweisErstellen(n, r.Stamm(), NachweisDatum(jahr, monat, tag), euro);
  val o = val::object();
  o.set("titel", b.titel);
  val kopf = val::array();
  for (const std::string& k : b.kopf) kopf.call<void>("push", k);
  o.set("kopf", kopf);
  o.set("euro", b.euro);
  val spalten = val::array();
  for (const char* s : {"DM", "Euro"}) spalten.call<void>("push", std::string(s));
  o.set("spalten", spalten);
  o.set("euroHinweis", b.euroHinweis);
  val abschnitte = val::array();
  for (const Nachweisabschnitt& ab : b.abschnitte) {
    val x = val::object();
    x.set("titel", ab.titel);
    val zeilen = val::array();
    for (const Rechenwegzeile& z : ab.zeilen) {
      const auto inEuro = b.euro ? EuroBetrag(z) : std::nullopt;
      zeilen.call<void>("push", Objekt({{"text", val(z.text)},
                                        {"betrag", val(z.betrag)},
                                        {"euro", val(inEuro ? SeitenBetrag(*inEuro) : "")}}));
    }
    x.set("zeilen", zeilen);
    abschnitte.call<void>("push", x);
  }
  o.set("abschnitte", abschnitte);
  return o;
}

}  // namespace seite
}  // namespace kalvora
