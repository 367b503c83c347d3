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
val FormularLesenJs(const val& texte, const val& abweichend, bool nettoModus);
std::string SeitenBetragJs(double wert);
val GelieferteStammDateiJs();
val SeitenfelderJs(const WebRechner& r);
val SeitentexteJs();
val StammDateiJs(const WebRechner& r);
val LohnJs(const WebRechner& r, const val& werte);
val NettoJs(const WebRechner& r, const val& werte);

// A CSV file computed in slices (CsvModul.cpp).
val CsvArten();
WebCsvLauf* CsvLaufNeu(const WebRechner& r, const std::string& befehl, bool formelnEntschaerfen,
                       double groesse);
void Fuettern(WebCsvLauf& l, const std::string& bytes);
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

}  // namespace kalvora::seite
