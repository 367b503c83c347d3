// The module's face for the direct insurance comparison and the net wage
// print-out: the comparison's fields and their checks, its figures and the
// bytes of Direkt.dat, and the lines of the print-out, all from the engine.
#include <emscripten/val.h>

#include <stdexcept>

#include "ansicht/Ergebniszeilen.h"
#include "ansicht/Ersparniszeilen.h"
#include "ansicht/NettoAusdruckText.h"
#include "ansicht/Seitenfelder.h"
#include "common/DeutscheEingabe.h"
#include "common/ZahlText.h"
#include "csvlauf/Eingabefeld.h"
#include "engine/Abrechnung.h"
#include "engine/Direktvergleich.h"
#include "engine/Rechtskreis.h"
#include "web/ModulWerte.h"
#include "web/Seitenaufrufe.h"
#include "web/Seitentexte.h"
#include "web/WebRechner.h"

namespace kalvora {
namespace {

using emscripten::val;

val FeldBeschreibung(const FeldArt& art, std::string_view hilfe) {
  val f = val::object();
  f.set("breite", SeitenBreite(art.breite));
  f.set("hilfe", Text(hilfe));
  return f;
}

// Rows of {label, name, wert, betrag, zeichen, summe}: what the page shows,
// in its order; `zeichen` is the sign the box puts before a figure it
// subtracts or adds (none before a total, "=" on the screen).
val Zeile(const val& label, std::string_view name, double wert, std::string_view zeichen,
          bool summe) {
  val z = val::object();
  z.set("label", label);
  z.set("name", std::string(name));
  z.set("wert", wert);
  z.set("betrag", SeitenBetrag(wert));
  z.set("zeichen", std::string(zeichen == "=" ? "" : zeichen));
  z.set("summe", summe);
  return z;
}

// The amounts with the contribution: the result's rows in words.
val Betraege(const Lohnfall& f) {
  val liste = val::array();
  for (const Ergebniszeile& e : Ergebniszeilen(f, f.Bruttolohn))
    if (e.art == Zeilenart::Posten || e.art == Zeilenart::Summe)
      liste.call<void>(
          "push", Zeile(val(std::string(e.wort)), e.name, e.wert, "", e.art == Zeilenart::Summe));
  return liste;
}

// The savings box, the rows of the comparison screen's box.
val Box(const Ersparnis& e) {
  val liste = val::array();
  for (const Ersparniszeile& z : Ersparniszeilen(e))
    liste.call<void>("push", Zeile(Text(z.label), z.name, z.wert, z.zeichen, z.zeichen == "="));
  return liste;
}

}  // namespace

namespace seite {

// The contribution (0) and its social insurance liability (1).
val DvFelder() {
  val felder = val::array();
  felder.call<void>("push", FeldBeschreibung(kDVBeitragFeld, kDVBeitragHilfe));
  felder.call<void>("push", FeldBeschreibung(kDVSVPflichtFeld, kDVSVPflichtHilfe));
  return felder;
}

// Field `i` of the comparison as typed; the contribution not above the case's
// gross wage `brutto`. A refused value says why.
val DvFeld(int i, const std::string& text, double brutto) {
  val o = val::object();
  // An amount as the page takes it: in German, empty for none.
  const Feldpruefung e = FeldPruefen(text.empty() ? "0" : ZahlAusDeutsch(text),
                                     i == 0 ? kDVBeitragFeld : kDVSVPflichtFeld);
  std::string meldung = e.fehler;
  if (meldung.empty() && i == 0 && !DVBeitragErlaubt(e.wert, brutto)) {
    meldung = ZahlText(e.wert) + " ist nicht erlaubt: 0 bis " + ZahlText(kHoechsterDVBeitrag) +
              " DM und nicht mehr als der Bruttolohn";
  }
  o.set("angenommen", meldung.empty());
  o.set("wert", e.wert);
  o.set("meldung", meldung);
  return o;
}

// The case of the form calculated, then compared with the contribution: the
// amounts with it, the figures of the savings box and Direkt.dat.
val VergleichJs(const WebRechner& r, const val& werte, double dvBeitrag, double dvSVPflicht) {
  const Lohnfall ohne = r.Lohn(WerteAus(werte)).fall;
  const Direktvergleich v = DirektvergleichRechnen(ohne, r.Stamm(), dvBeitrag, dvSVPflicht);
  const Ersparnis& e = v.ersparnis;
  val o = val::object();
  const std::string rechtskreis(RechtskreisName(RechtskreisAusCode(ohne.Rechtskreis)));
  o.set("rechtskreis", rechtskreis);
  o.set("titel", Seitensatz("dvMit", {rechtskreis}));
  o.set("ersparnisTitel", Seitensatz("dvErsparnis", {}));
  o.set("mit", Betraege(v.mit));
  o.set("ersparnis", Box(e));
  // The file's line 8, not on the box: the reduction of the payout alone.
  o.set("Auszahlungsminderung", e.Auszahlungsminderung);
  o.set("datei", Bytes(DirektDateiText(e)));
  return o;
}

// The print-out of the form's case (`nettoBrutto`: the gross wage searched for
// the net wage in the wage field) with the typed headline: {kopf, zeilen} in
// UTF-8, or {meldung} for a headline the printer's character set cannot hold.
val AusdruckJs(const WebRechner& r, const val& werte, bool nettoBrutto,
               const std::string& ueberschrift) {
  val o = val::object();
  std::string kopf;
  try {
    kopf = Utf8NachCp437(ueberschrift);
  } catch (const std::invalid_argument&) {
    o.set("meldung",
          std::string("Die Überschrift hat ein Zeichen, das der Zeichensatz des Druckers nicht "
                      "kennt."));
    return o;
  }
  const LohnWerte w = WerteAus(werte);
  const WebAbrechnung a = nettoBrutto ? r.Netto(w) : r.Lohn(w);
  o.set("kopf", Text(AusdruckUeberschrift(kopf, a.gefunden)));
  val zeilen = val::array();
  for (const std::string& z : NettoAusdruckKoerper(a.fall, r.Stamm(), a.brutto))
    zeilen.call<void>("push", Text(z));
  o.set("zeilen", zeilen);
  return o;
}

}  // namespace seite
}  // namespace kalvora
