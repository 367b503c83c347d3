// A CSV file computed as kalvora-rechner computes it (lohn, netto, est), in
// steps, so that the page shows how far it is between them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "csvlauf/CsvDurchlauf.h"
#include "masterdata/Stammdaten.h"

namespace kalvora {

struct WebCsv {
  int status = 0;
  std::string ausgabe;    // the bytes kalvora-rechner writes
  std::string meldungen;  // what it writes on standard error
};

class WebCsvLauf {
 public:
  // `befehl` with the master data `stamm` on the bytes of a file; a command
  // that is none of lohn, netto and est ends at once, with status 2.
  WebCsvLauf(const std::string& befehl, std::string eingabe, const Stammdaten& stamm);
  WebCsvLauf(const WebCsvLauf&) = delete;
  WebCsvLauf& operator=(const WebCsvLauf&) = delete;

  // Computes at most `zeilen` more rows; false once the file is done.
  bool Weiter(long zeilen);
  // The share of the file's bytes taken so far, from 0 to 1.
  double Anteil() const;
  // The result; only when Weiter has returned false.
  const WebCsv& Ergebnis() const { return ergebnis_; }

 private:
  std::string eingabe_;
  Stammdaten stamm_;
  WebCsv ergebnis_;
  std::unique_ptr<CsvAuftrag> auftrag_;
  std::unique_ptr<CsvLauf> lauf_;
  bool fertig_ = false;
};

}  // namespace kalvora
