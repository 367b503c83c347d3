// The module's face to JavaScript (embind): the input tables of the form,
// the master data fields and the WebRechner, in plain JavaScript values.
// Texts go out as UTF-8; the bytes of files as Uint8Array.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "common/Cp437.h"
#include "common/Muster.h"
#include "common/ZahlText.h"
#include "engine/Abzuege.h"
#include "engine/LohnEingabeTexte.h"
#include "engine/LohnEingaben.h"
#include "masterdata/StammFelder.h"
#include "web/ModulWerte.h"
#include "web/WebRechner.h"

namespace kalvora {
namespace {

using emscripten::val;

const char* RegelName(FeldRegel regel) {
  switch (regel) {
    case FeldRegel::Frei:
      return "frei";
    case FeldRegel::Ganz:
      return "ganz";
    case FeldRegel::Halbe:
      return "halbe";
    case FeldRegel::NegativNull:
      return "negativNull";
    case FeldRegel::Hoechstens:
      return "hoechstens";
    case FeldRegel::Zwischen:
      return "zwischen";
    case FeldRegel::GanzerTeil:
      return "ganzerTeil";
  }
  return "";
}

int Quelle(double Lohnfall::*von) {
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i)
    if (kLohnEingaben[i].ziel == von) return static_cast<int>(i);
  return -1;
}

// The 17 inputs in the order of the form.
val Eingaben() {
  val liste = val::array();
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i) {
    const LohnEingabe& e = kLohnEingaben[i];
    val feld = val::object();
    feld.set("name", e.name);
    feld.set("label", Text(e.label));
    feld.set("muster", std::string(e.muster));
    feld.set("hilfe", Text(e.hilfe));
    feld.set("breite", e.art.breite);
    feld.set("vorkomma", e.art.vorkomma);
    feld.set("regel", RegelName(e.art.regel));
    feld.set("von", e.art.von);
    feld.set("bis", e.art.bis);
    feld.set("uebernahmeVon", e.uebernahmeVon ? Quelle(e.uebernahmeVon) : -1);
    feld.set("start", Lohnfall{}.*e.ziel);
    liste.call<void>("push", feld);
  }
  return liste;
}

// The form's other texts and the positions of the inputs it treats apart.
val Formular() {
  val f = val::object();
  f.set("nettoLabel", Text(kNettoLabel));
  f.set("nettoHilfe", Text(kNettoHilfe));
  f.set("ueberspringen", Text(kUeberspringenHilfe));
  f.set("tageLabel", Text(ZeitraumLabel(2)));
  f.set("wochenLabel", Text(ZeitraumLabel(3)));
  f.set("steuertabelle", static_cast<int>(EingabeSteuertabelle));
  f.set("tageWochen", static_cast<int>(EingabeTageWochen));
  f.set("krankenkasse", static_cast<int>(EingabeKrankenkasse));
  f.set("bruttolohn", static_cast<int>(EingabeBruttolohn));
  f.set("steuerpflLohn", static_cast<int>(EingabeSteuerpflLohn));
  f.set("svpflLohn", static_cast<int>(EingabeSVpflLohn));
  f.set("abzugZuzahlung", static_cast<int>(EingabeAbzugZuzahlung));
  return f;
}

bool ZeitraumGezaehltJs(double steuertabelle) {
  return ZeitraumGezaehlt(steuertabelle);
}

val FeldJs(int i, const std::string& text, bool unberuehrt, bool uebernahme, const val& werte) {
  const WebFeld f =
      WebRechner::Feld(static_cast<std::size_t>(i), text, unberuehrt, uebernahme, WerteAus(werte));
  val o = val::object();
  o.set("angenommen", f.angenommen);
  o.set("wert", f.wert);
  o.set("meldung", f.meldung);
  return o;
}

// The master data items in file order: name, kind ("name", "satz",
// "betrag", "zahl") and value (a name as UTF-8).
val StammJs(const WebRechner& r) {
  val liste = val::array();
  for (const StammFeld& f : kStammFelder) {
    val item = val::object();
    item.set("name", f.name);
    if (f.IstName()) {
      item.set("art", "name");
      item.set("wert", Text(f.Name(r.Stamm())));
    } else {
      item.set("art", f.bereich == Wertebereich::Prozentsatz ? "satz"
                      : f.bereich == Wertebereich::Betrag    ? "betrag"
                                                             : "zahl");
      item.set("wert", f.Wert(r.Stamm()));
    }
    liste.call<void>("push", item);
  }
  return liste;
}

// Sets the master data from an object {name: wert} of every item; empty when
// taken, otherwise why not.
std::string StammSetzenJs(WebRechner& r, const val& werte) {
  Stammdaten neu;
  for (const StammFeld& f : kStammFelder) {
    const val w = werte[f.name];
    if (f.IstName()) {
      try {
        f.Name(neu) = Utf8NachCp437(w.as<std::string>());
      } catch (const std::invalid_argument&) {
        return std::string(f.name) + ": ein Zeichen, das der Zeichensatz des Programms nicht kennt";
      }
    } else {
      f.Wert(neu) = w.as<double>();
    }
  }
  return r.StammSetzen(neu);
}

std::string StammLesenJs(WebRechner& r, const std::string& bytes) {
  return r.StammLesen(bytes);
}

val StammDateiJs(const WebRechner& r) {
  return Bytes(r.StammDatei());
}

val AbrechnungJs(const WebAbrechnung& a) {
  const Lohnfall& f = a.fall;
  val o = val::object();
  val werte = val::array();
  for (const LohnEingabe& e : kLohnEingaben) werte.call<void>("push", f.*e.ziel);
  o.set("werte", werte);
  o.set("Bruttolohn", a.bruttoGefunden);
  o.set("AbzugZuzahlung", f.AbzugZuzahlung);
  for (const Abzug& abzug : kAbzuege) o.set(std::string(abzug.spalte), f.*abzug.betrag);
  o.set("Nettolohn", f.Nettolohn);
  o.set("Auszahlung", a.auszahlung);
  o.set("gefunden", a.gefunden);
  o.set("BruttoGefunden", a.bruttoGefunden);
  o.set("Versuche", a.versuche);
  return o;
}

val LohnJs(const WebRechner& r, const val& werte) {
  return AbrechnungJs(r.Lohn(WerteAus(werte)));
}

val NettoJs(const WebRechner& r, const val& werte) {
  return AbrechnungJs(r.Netto(WerteAus(werte)));
}

val CsvErgebnisJs(const WebCsv& c) {
  val o = val::object();
  o.set("status", c.status);
  o.set("ausgabe", Bytes(c.ausgabe));
  o.set("meldungen", c.meldungen);
  return o;
}

val CsvJs(const WebRechner& r, const std::string& befehl, const std::string& eingabe) {
  return CsvErgebnisJs(r.Csv(befehl, eingabe));
}

std::string ZahlTextJs(double wert) {
  return ZahlText(wert);
}

std::string MitMusterJs(double wert, const std::string& muster) {
  return MitMuster(wert, muster);
}

// The lines of the result panel: label, and the value's name in the answer
// of lohn and netto ("Bruttolohn" is the gross wage computed with).
val ErgebnisPosten() {
  val liste = val::array();
  const auto posten = [&liste](std::string_view label, std::string_view name) {
    val o = val::object();
    o.set("label", std::string(label));
    o.set("name", std::string(name));
    liste.call<void>("push", o);
  };
  posten("Bruttoarbeitslohn..........", "Bruttolohn");
  for (const Abzug& abzug : kAbzuege) posten(abzug.tafel, abzug.spalte);
  posten("  NETTOLOHN", "Nettolohn");
  posten("+ Abzug/Zuzahlung..........", "AbzugZuzahlung");
  posten("  AUSZAHLUNG", "Auszahlung");
  return liste;
}

val GelieferteStammDateiJs() {
  return Bytes(WebRechner::GelieferteStammDatei());
}

}  // namespace
}  // namespace kalvora

EMSCRIPTEN_BINDINGS(kalvora) {
  using namespace kalvora;
  emscripten::function("eingaben", &Eingaben);
  emscripten::function("formular", &Formular);
  emscripten::function("zeitraumGezaehlt", &ZeitraumGezaehltJs);
  emscripten::function("feld", &FeldJs);
  emscripten::function("mitMuster", &MitMusterJs);
  emscripten::function("zahlText", &ZahlTextJs);
  emscripten::function("ergebnisPosten", &ErgebnisPosten);
  emscripten::function("gelieferteStammDatei", &GelieferteStammDateiJs);
  emscripten::class_<WebRechner>("Rechner")
      .constructor<>()
      .function("stamm", &StammJs)
      .function("stammSetzen", &StammSetzenJs)
      .function("stammLesen", &StammLesenJs)
      .function("stammDatei", &StammDateiJs)
      .function("lohn", &LohnJs)
      .function("netto", &NettoJs)
      .function("csv", &CsvJs);
}
