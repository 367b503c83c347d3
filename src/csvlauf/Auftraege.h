// The CSV jobs of the batch calculator and the commands that start them.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "csvlauf/CsvDurchlauf.h"
#include "engine/Lohnfall.h"
#include "engine/NettoBruttoSuche.h"
#include "masterdata/Stammdaten.h"

namespace kalvora {

// lohn: the deductions, net wage and payout of each payroll case.
class LohnAuftrag : public SpaltenAuftrag<Lohnfall> {
 public:
  explicit LohnAuftrag(const Stammdaten& stamm);
  std::span<const EingabeSpalte> Eingaben() const override;
  std::optional<Fallmodus> Fall() const override { return Fallmodus::Nettolohn; }

 private:
  bool Berechnen(const double* werte, const bool* gegeben, Lohnfall& fall,
                 std::string& fehler) override;
  const Stammdaten& stamm_;
};

// A net-to-gross search: the case of the gross found and how the search went.
struct NettoErgebnis {
  Lohnfall fall;
  SuchAusgang suche;
};

// netto: the gross wage that yields the wanted net wage given as Nettolohn,
// with the deductions, net wage and payout of that gross wage.
class NettoAuftrag : public SpaltenAuftrag<NettoErgebnis> {
 public:
  explicit NettoAuftrag(const Stammdaten& stamm);
  std::span<const EingabeSpalte> Eingaben() const override;
  std::optional<Fallmodus> Fall() const override { return Fallmodus::NettoZuBrutto; }

 private:
  bool Berechnen(const double* werte, const bool* gegeben, NettoErgebnis& e,
                 std::string& fehler) override;
  const Stammdaten& stamm_;
};

// The income tax of one taxable income.
struct EstErgebnis {
  double ESt = 0;
  double ZvEStufe = 0;
  double Durchschnittssatz = 0;
};

// est: the income tax 1994 of a taxable income under the basic or the
// splitting table.
class EstAuftrag : public SpaltenAuftrag<EstErgebnis> {
 public:
  EstAuftrag();
  std::span<const EingabeSpalte> Eingaben() const override;

 private:
  bool Berechnen(const double* werte, const bool* gegeben, EstErgebnis& e,
                 std::string& fehler) override;
};

// A command that runs a CSV job: its name on the command line, whether it
// reads the master data, and the job (which refers to `stamm`).
struct CsvBefehl {
  std::string_view name;
  bool stammdaten;
  std::unique_ptr<CsvAuftrag> (*auftrag)(const Stammdaten& stamm);
};

// lohn, netto and est.
std::span<const CsvBefehl> CsvBefehle();

}  // namespace kalvora
