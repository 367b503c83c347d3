// What the page can call: every function of the module that its scripts
// use, one group for each part of the page (defined in that part's
// *Modul.cpp); Bindungen.cpp makes them known to the scripts under their
// names there.
#pragma once

#include <emscripten/val.h>

#include <string>

#include "web/WebCsv.h"
#include "web/WebRechner.h"

namespace kalvora::seite {

using emscripten::val;

// The net wage form, its result and the master data file (Modul.cpp).
// formularLesen(texte, abweichend, nettoModus): the form read through the
// case's reader (web/WebFormular.h). Gives {felder, werte, gueltig,
// anzahlLabel}: `werte` the case by the input's place, `gueltig` false while
// any input is refused; each of `felder` (by the input's place) is {name
// (the batch column), angenommen, meldung (the page's words, empty when
// taken), text (the value as the page writes it), regel (the rule broken:
// "fehlt", "leer", "keineZahl", "zuLang", "punkt", "minus", "vorkomma",
// "zuGross", "nichtErlaubt", "negativeAnzahl"; "" when taken), folgt (the
// name of the input followed, or ""), hoechstens (the most the field shows),
// von, bis (its rule's range), gefragt (the page asks it in this mode and
// period: its control shown), kasten (a takeover input's box that reveals it
// is shown)}.
val FormularLesenJs(const val& texte, const val& abweichend, bool nettoModus);
// linkLesen(paare): a link's fragment, as an array of its parts in their
// order, each [name, text] decoded already ([] for a part the page cannot
// decode), read as the form reads it: each named input's control takes its
// text exactly (a name in any accepted spelling; a takeover input named is
// typed apart; an empty amount is 0 as the empty field shows), every other
// control its start text; "modus" = "brutto" is net-to-gross mode ("netto"
// the default), a master data item's name gives that item. A refused value
// (Steuerklasse=7, =III, Krankenkasse=9, RVPflicht=2, Steuertabelle=9 or
// =1.0) stands refused at its field, `gueltig` false, and nothing is to be
// computed from it. A link that cannot be read (a part not decoded, a part
// without a name, a name twice, another mode) sets nothing. Gives what
// formularLesen gives, and `meldung` (why the link cannot be read, or the
// names that are no input; empty when there is nothing to say),
// `unbekannt` (those names, in their order), `nettoModus`, what the controls
// are set to: `texte` and `abweichend` by the input's place, and `stamm`
// ({item: text}, the shipped master data with the link's items) with
// `stammGenannt` (the link names any).
val LinkLesenJs(const val& paare);
// linkPaare(rechner, texte, abweichend, nettoModus): the case on screen as
// its link holds it, as [name, text] pairs: the mode (net-to-gross), every
// input asked whose text differs from its start (a takeover input typed
// apart always, an empty one too), the master data items that differ from
// the shipped ones.
val LinkPaareJs(const WebRechner& r, const val& texte, const val& abweichend, bool nettoModus);
std::string SeitenBetragJs(double wert);
// seitensatz(name, teile): the page's text `name` (web/Seitentexte.h) with
// its gaps filled by the texts `teile`.
std::string SeitensatzJs(const std::string& name, const val& teile);
// The place of the gross wage (the wage field) in the form's values.
int BruttoNr();
val GelieferteStammDateiJs();
val SeitenfelderJs(const WebRechner& r);
val SeitentexteJs();
// seitenhinweise(texte, werte, nettoModus): by the input's place, what the
// page says at a field whose value the rules change or that is unlikely as
// typed ("" for none), for the texts as typed and the values taken.
val SeitenhinweiseJs(const val& texte, const val& werte, bool nettoModus);
val StammDateiJs(const WebRechner& r);
val LohnJs(const WebRechner& r, const val& werte);
val NettoJs(const WebRechner& r, const val& werte);

// A CSV file computed in slices (CsvModul.cpp).
val CsvArten();
WebCsvLauf* CsvLaufNeu(const WebRechner& r, const std::string& befehl, bool formelnEntschaerfen,
                       double groesse);
void Fuettern(WebCsvLauf& l, const val& bytes);
std::string SchrittJs(WebCsvLauf& l, double zeilen);
val AusgabeNehmenJs(WebCsvLauf& l);
val ErgebnisJs(const WebCsvLauf& l);

// The CSV area's words and figures (CsvBereichModul.cpp): the largest
// result {bytes, meldung}, a run's progress {prozent, meldung} and end, the
// columns a result adds, the names of the sample and the result file.
val CsvGrenze();
val CsvStand(const std::string& name, double anteil);
std::string CsvFertig(int zeilen, double ms, int status);
std::string CsvAusgaben(const val& ausgaben);
std::string CsvBeispielName(const std::string& befehl);
std::string CsvErgebnisName(const std::string& name, const std::string& befehl);

// Income tax for a list of incomes (EstModul.cpp): the rows, the headings,
// the list's title for table 1 or 2, and what the page says about a list of
// `zeilen` rows of which `fehler` are refused.
val Einkommensteuer(int tabelle, const std::string& text);
val Ueberschriften();
std::string EstTitel(int tabelle);
std::string EstMeldung(int zeilen, int fehler);

// Cases side by side (FaelleModul.cpp).
int FaelleHoechstens();
val FaelleKopf(int gehalten);
std::string FaelleUnterschied(double jetzt, double erster);

// The chart of the case (KurveModul.cpp).
val KurveJs(const WebRechner& r, const val& werte, double brutto, const val& betraege, bool schmal,
            const val& messen);

// The master data area (StammModul.cpp).
val StammFelderJs();
val StammWerteJs(const WebRechner& r);
std::string StammUebernehmenJs(WebRechner& r, const val& texte);
std::string StammFeldPruefenJs(const WebRechner& r, const std::string& name,
                               const std::string& text);
std::string StammLesenJs(WebRechner& r, const std::string& bytes);
std::string StammGemerktJs(WebRechner& r, const std::wstring& text);
int StammHoechstens();

// The wage and income tax tables (TabellenModul.cpp).
val TabelleJs(std::string nr, std::string von, std::string bis);
val TabellenMenue();

// The direct insurance comparison and the print-out (VergleichModul.cpp).
val DvFelder();
val DvFeld(int i, const std::string& text, double brutto);
val VergleichJs(const WebRechner& r, const val& werte, double dvBeitrag, double dvSVPflicht);
val AusdruckJs(const WebRechner& r, const val& werte, bool nettoBrutto,
               const std::string& ueberschrift);

// The record to file of the form's case, for printing (NachweisModul.cpp).
val NachweisJs(const WebRechner& r, const val& werte, bool nettoBrutto, int jahr, int monat,
               int tag, bool euro);

}  // namespace kalvora::seite
