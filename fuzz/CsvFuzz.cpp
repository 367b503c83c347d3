// The CSV reader of kalvora-rechner on any bytes: every well-formed record
// written back and read again gives the same fields, and a whole lohn pass
// over the input ends with a status and one output row per input record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "rechner/Auftraege.h"
#include "rechner/Csv.h"
#include "rechner/CsvDurchlauf.h"

namespace {

kalvora::Stammdaten Stamm() {
  kalvora::Stammdaten s;
  s.KassenSatz1 = 13.4;
  s.KassenSatz2 = 12.8;
  s.KassenSatz3 = 13.6;
  s.KassenSatz4 = 0.5;
  s.KassenSatz5 = -3;
  s.PVSatz = 1;
  s.KiStSatz = 9;
  s.KiStPauschSatz = 7;
  s.AKSatz = 0.15;
  s.AKAb = 560;
  s.AKHoechst = 8.55;
  return s;
}

size_t Saetze(const std::string& csv) {
  std::istringstream ein(csv);
  kalvora::CsvLeser leser(ein, 7);
  kalvora::CsvSatz satz;
  size_t anzahl = 0;
  while (leser.Lesen(satz)) ++anzahl;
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

  static const kalvora::Stammdaten stamm = Stamm();
  kalvora::LohnAuftrag auftrag(stamm);
  std::istringstream ein(eingabe);
  std::ostringstream aus, meldungen;
  const int status = kalvora::CsvDurchlauf(ein, aus, meldungen, auftrag);
  if (status < 0 || status > 2) std::abort();
  // No row is lost or added.
  if (status != 2 && Saetze(aus.str()) != Saetze(eingabe)) std::abort();
  return 0;
}
