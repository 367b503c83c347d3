// kalvora-rechner nachweis: the record to file of one case, given by options
// or as one CSV row on standard input, as text (to standard output or a
// .txt file) or as a PDF (a .pdf file). The Python module computes its case
// the same way.
#pragma once

#include <array>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>

#include "ansicht/Berechnungsnachweis.h"
#include "engine/LohnEingaben.h"
#include "masterdata/Stammdaten.h"

namespace kalvora {

struct Nachweisauftrag {
  // The case, indexed like kLohnEingaben; `gegeben` false takes the form's
  // start value.
  std::array<double, kLohnEingabenZahl> werte{};
  std::array<bool, kLohnEingabenZahl> gegeben{};
  bool fallAusOptionen = false;  // options gave the case: standard input is not read
  bool nettoZuBrutto = false;    // --netto: the gross wage for the wanted Nettolohn
  bool euro = false;             // --euro: the second column in euros
  std::string datei;             // -o: .pdf or .txt; empty: text to standard output
  std::string
      eingabe;  // the file of the case's row, named after the word; empty or "-": standard input
};

// Reads the arguments after the word nachweis: --netto, --euro, -o, the
// inputs of the case as --SPALTE WERT and the file of the case. Returns what
// is wrong with them, empty when nothing is.
std::string NachweisAufrufLesen(std::span<const std::string> argumente, Nachweisauftrag& auftrag);

// Computes the case of `werte`/`gegeben` (indexed like kLohnEingaben, the
// wage field the wanted net wage when `nettoZuBrutto`) with its steps. False
// with `fehler` for a case that cannot be computed.
bool NachweisfallRechnen(const double* werte, const bool* gegeben, bool nettoZuBrutto,
                         const Stammdaten& stamm, Nachweisfall& fall, std::string& fehler);

// Today's date as the record writes it.
std::string HeutigesDatum();

// Reads the case from `ein` unless options gave it, computes it and writes
// its record. Returns the exit status: 0; 1 for a wanted net wage no gross
// wage reaches (the record is written, saying so); 2 with a message on
// `meldungen` for a case that cannot be computed or a file that cannot be
// written.
int NachweisAusgeben(const Nachweisauftrag& auftrag, const Stammdaten& stamm,
                     std::optional<char> trenner, std::istream& ein, std::ostream& aus,
                     std::ostream& meldungen);

}  // namespace kalvora
