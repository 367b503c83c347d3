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
// taken), text (the value as the page writes it), stand ("gegeben",
// "startwert", "folgt", "abgelehnt"), regel (the rule broken: "fehlt",
// "leer", "keineZahl", "zuLang", "punkt", "minus", "vorkomma", "zuGross",
// "nichtErlaubt", "negativeAnzahl"; "" when taken), folgt (the name of the
// input followed, or ""), hoechstens (the most the field shows), von, bis
// (its rule's range)}.
val FormularLesenJs(const val& texte, const val& abweichend, bool nettoModus);
// linkLesen(paare): a link's fragment, as an array of [name, text] pairs
// decoded already, read as the form reads it: each named input's control
// takes its text exactly (a name in any accepted spelling; a takeover input
// named is typed apart; an empty amount is 0 as the empty field shows), every
// other control its start text; "modus" = "brutto" is net-to-gross mode. A
// refused value (Steuerklasse=7, =III, Krankenkasse=9, RVPflicht=2,
// Steuertabelle=9 or =1.0) stands refused at its field, `gueltig` false, and
// nothing is to be computed from it. Gives what formularLesen gives, and
// `unbekannt` (the names that are no input, in their order), `nettoModus`,
// and what the controls are set to: `texte` and `abweichend` by the input's
// place.
val LinkLesenJs(const val& paare);
std::string SeitenBetragJs(double wert);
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

// Income tax for a list of incomes (EstModul.cpp).
val Einkommensteuer(int tabelle, const std::string& text);
val Ueberschriften();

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
int DvBruttoNr();
val VergleichJs(const WebRechner& r, const val& werte, double dvBeitrag, double dvSVPflicht);
val AusdruckJs(const WebRechner& r, const val& werte, bool nettoBrutto,
               const std::string& ueberschrift);

// The record to file of the form's case, for printing (NachweisModul.cpp).
val NachweisJs(const WebRechner& r, const val& werte, bool nettoBrutto, int jahr, int monat,
               int tag, bool euro);

}  // namespace kalvora::seite
