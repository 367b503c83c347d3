// The CSV reader of kalvora-rechner on any bytes: every well-formed record
// written back and read again gives the same fields (less NUL bytes, which
// are never written), and a whole lohn pass over the input ends with a
// status and one output row per input record that is not a blank line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "csvlauf/Auftraege.h"
#include "csvlauf/Csv.h"
#include "csvlauf/CsvDurchlauf.h"
#include "masterdata/StammText.h"

namespace {

// The shipped master data.
constexpr const char* kStammText =
    "\"AOK\",13.9,\"BEK\",13.4,\"DAK\",13.6,\"TK\",12.8,\"IKK\",13.2,0\r\n9,7,.15,560,8.55,1,2\r\n";

size_t Saetze(const std::string& csv) {
  std::istringstream ein(csv);
  kalvora::CsvLeser leser(ein, 7);
  kalvora::CsvSatz satz;
  size_t anzahl = 0;
  while (leser.Lesen(satz))
    if (!satz.Leer()) ++anzahl;
  return anzahl;
}

void SaetzeWiederlesen(const std::string& eingabe) {
  std::istringstream ein(eingabe);
  kalvora::CsvLeser leser(ein, 7);
  kalvora::CsvSatz satz;
  while (leser.Lesen(satz)) {
    if (!satz.Fehler().empty()) continue;
    std::vector<std::string> felder;
    std::ostringstream aus;
    {
      kalvora::CsvSchreiber schreiber(aus);
      for (size_t i = 0; i < satz.Anzahl(); ++i) {
        felder.emplace_back(satz[i]);
        std::erase(felder.back(), '\0');
        schreiber.Feld(satz[i]);
      }
      schreiber.ZeileEnde();
    }
    std::istringstream zurueck(aus.str());
    kalvora::CsvLeser leser2(zurueck, 5);
    kalvora::CsvSatz satz2;
    if (!leser2.Lesen(satz2) || !satz2.Fehler().empty() || satz2.Anzahl() != felder.size())
      std::abort();
    for (size_t i = 0; i < felder.size(); ++i)
      if (satz2[i] != felder[i]) std::abort();
    if (leser2.Lesen(satz2)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string eingabe(reinterpret_cast<const char*>(daten), groesse);
  SaetzeWiederlesen(eingabe);

  static const kalvora::Stammdaten stamm = kalvora::StammdatenAusText(kStammText);
  kalvora::LohnAuftrag auftrag(stamm);
  std::istringstream ein(eingabe);
  std::ostringstream aus, meldungen;
  const int status = kalvora::CsvDurchlauf(ein, aus, meldungen, auftrag);
  if (status < 0 || status > 2) std::abort();
  // No row is lost or added.
  if (status != 2 && Saetze(aus.str()) != Saetze(eingabe)) std::abort();
  return 0;
}
