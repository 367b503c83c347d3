// The module's face for the income tax query: the incomes typed on the page,
// one a line, computed by the batch tool's income tax job, as numbers and as
// the page shows them (German amounts), each with the line it was typed on.
#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "common/DeutscheEingabe.h"
#include "common/FeldLesen.h"
#include "common/Muster.h"
#include "csvlauf/Auftraege.h"
#include "csvlauf/Eingabefeld.h"
#include "engine/SteuerEingaben.h"
#include "web/Seitenaufrufe.h"
#include "web/Seitentexte.h"

namespace kalvora {
namespace {

using emscripten::val;

// The headings of the result list: the income, then the job's columns.
// Soft hyphens (U+00AD) where a narrow screen may break the long words.
constexpr std::string_view kUeberschriften[] = {
    "Zu versteuerndes Einkommen (DM)", "Einkommen\u00adsteuer (DM)", "Tabellen\u00adstufe ab (DM)",
    "Durchschnitts\u00adsatz (%)"};

// One typed line: {zeile, werte: [zvE, ESt, ZvEStufe, Durchschnittssatz],
// texte: the same in the German form} or {zeile, text, fehler}.
val Zeile(EstAuftrag& auftrag, double tabelle, int nummer, std::string_view text) {
  val o = val::object();
  o.set("zeile", nummer);
  o.set("text", std::string(text));
  const Feldpruefung zvE = FeldPruefen(ZahlAusDeutsch(text), kEstEinkommen);
  double werte[2] = {zvE.wert, tabelle};
  const bool gegeben[2] = {true, true};
  double ergebnis[3] = {};
  std::string fehler = zvE.fehler;
  if (fehler.empty()) auftrag.Rechnen(werte, gegeben, ergebnis, fehler);
  if (!fehler.empty()) {
    o.set("fehler", "Zeile " + std::to_string(nummer) + ": " + fehler);
    return o;
  }
  val zahlen = val::array();
  val texte = val::array();
  zahlen.call<void>("push", zvE.wert);
  texte.call<void>("push", DeutscheZahl(zvE.wert, 2));
  const auto spalten = auftrag.Ausgaben();
  for (std::size_t k = 0; k < spalten.size(); ++k) {
    zahlen.call<void>("push", ergebnis[k]);
    texte.call<void>("push", DeutscheZahl(ergebnis[k], spalten[k].nachkommastellen));
  }
  o.set("werte", zahlen);
  o.set("texte", texte);
  return o;
}

}  // namespace

namespace seite {

// The lines of `text` under table `tabelle` (1 basic, 2 splitting); blank
// lines are left out but counted.
val Einkommensteuer(int tabelle, const std::string& text) {
  EstAuftrag auftrag;
  val zeilen = val::array();
  std::size_t anfang = 0;
  for (int nummer = 1; anfang <= text.size(); ++nummer) {
    const std::size_t ende = std::min(text.find('\n', anfang), text.size());
    std::string_view zeile(text.data() + anfang, ende - anfang);
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    if (!OhneBlanks(zeile).empty())
      zeilen.call<void>("push", Zeile(auftrag, tabelle, nummer, OhneBlanks(zeile)));
    anfang = ende + 1;
  }
  return zeilen;
}

val Ueberschriften() {
  val liste = val::array();
  for (std::string_view u : kUeberschriften) liste.call<void>("push", std::string(u));
  return liste;
}

std::string EstTitel(int tabelle) {
  return Seitensatz(tabelle == 2 ? "estSplittingtabelle" : "estGrundtabelle", {});
}

std::string EstMeldung(int zeilen, int fehler) {
  if (zeilen == 0) return Seitensatz("estOhneEinkommen", {});
  if (fehler == 0) return {};
  return fehler == 1 ? Seitensatz("estEineFalsch", {})
                     : Seitensatz("estFalsch", {std::to_string(fehler)});
}

}  // namespace seite
}  // namespace kalvora
