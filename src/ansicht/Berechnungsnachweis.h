// The record to file of one calculation (Berechnungsnachweis): the inputs in
// words as they were entered (with the mode, the period and its count), the
// master data it used, every result, the whole Rechenweg of each, the
// program's version and the date it was made; on request a second column in
// euros. The same record for every face: the batch tool writes it as text or
// PDF, the Python module as PDF, the page prints it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ansicht/Rechenweg.h"
#include "engine/Abrechnung.h"
#include "engine/Lohnfall.h"
#include "masterdata/Stammdaten.h"

namespace kalvora {

struct Nachweisabschnitt {
  std::string titel;  // UTF-8
  std::vector<Rechenwegzeile> zeilen;
};

struct Berechnungsnachweis {
  std::string titel;              // "Berechnungsnachweis"
  std::vector<std::string> kopf;  // the program and version, the date, what was computed
  std::vector<Nachweisabschnitt> abschnitte;
  bool euro = false;        // a second column in euros
  std::string euroHinweis;  // what the euro column is, under the record
};

// One computed case as every face hands it over.
struct Nachweisfall {
  Lohnfall fall;  // after the calculation
  Abrechnungsweg weg;
  double brutto = 0;  // the gross wage it was computed with (a search's: the one found)
  bool nettoZuBrutto = false;
  double zielNetto = 0;  // net-to-gross: the wanted net wage
  bool gefunden = true;
  int versuche = 0;
};

// The record of `fall`, computed with `stamm`; `datum` the date it was made
// ("4. Januar 2027").
Berechnungsnachweis NachweisErstellen(const Nachweisfall& fall, const Stammdaten& stamm,
                                      std::string_view datum, bool euro);

// The euro figure of a line: its DM amount converted, or nothing.
std::optional<double> EuroBetrag(const Rechenwegzeile& zeile);

// The record as plain text (UTF-8): the words on the left, the amount in DM
// and with `euro` the amount in euros in right-aligned columns, long words
// wrapped at `breite` characters.
std::string NachweisText(const Berechnungsnachweis& nachweis, std::size_t breite = 100);

// The words of `text` cut into lines at blanks, each line as long as
// `passt` allows (a word too long for any line stands alone); the text
// record and the PDF measure a line each their way.
std::vector<std::string> Umbrechen(const std::string& text,
                                   const std::function<bool(const std::string&)>& passt);

// A date as the record writes it: "4. Januar 2027".
std::string NachweisDatum(int jahr, int monat, int tag);

}  // namespace kalvora
