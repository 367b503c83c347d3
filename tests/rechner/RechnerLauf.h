// Runs of kalvora-rechner for the tests: the streams of one call and the CSV
// rows it wrote, header first.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "csvlauf/Csv.h"
#include "rechner/Rechner.h"

namespace kalvora {

// The master data the program ships.
inline const std::string kDistStamm = std::string(KALVORA_DIST) + "/Stamm.dat";

// The arguments of `befehl` with the shipped master data where it reads
// master data (est does not, and refuses --stamm), `weitere` before it.
inline std::vector<std::string> MitStamm(const std::string& befehl,
                                         std::vector<std::string> weitere = {}) {
  if (befehl != "est") weitere.insert(weitere.begin(), {"--stamm", kDistStamm});
  weitere.push_back(befehl);
  return weitere;
}

struct Lauf {
  int status;
  std::string aus;
  std::string meldungen;
};

inline Lauf RechnerLauf(const std::vector<std::string>& argumente, const std::string& eingabe = "",
                        const RechnerUmgebung& umgebung = {}) {
  std::istringstream ein(eingabe);
  std::ostringstream aus, meldungen;
  const int status = RechnerAusfuehren(argumente, ein, aus, meldungen, umgebung);
  return {status, aus.str(), meldungen.str()};
}

// The output rows as fields, header first.
inline std::vector<std::vector<std::string>> CsvZeilen(const std::string& csv, char trenner = ',') {
  std::istringstream ein(csv);
  CsvLeser leser(ein);
  leser.TrennerSetzen(trenner);
  CsvSatz satz;
  std::vector<std::vector<std::string>> zeilen;
  while (leser.Lesen(satz)) {
    zeilen.emplace_back();
    for (size_t i = 0; i < satz.Anzahl(); ++i) zeilen.back().emplace_back(satz[i]);
  }
  return zeilen;
}

// The index of a column in a header row; -1 when it is not there.
inline long SpalteIn(const std::vector<std::string>& kopf, const std::string& name) {
  for (size_t i = 0; i < kopf.size(); ++i)
    if (kopf[i] == name) return static_cast<long>(i);
  return -1;
}

}  // namespace kalvora
