// The CSV jobs of the batch calculator and the commands that start them.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "csvlauf/CsvDurchlauf.h"
#include "csvlauf/LohnSpalten.h"
#include "engine/Lohnfall.h"
#include "engine/NettoBruttoSuche.h"
#include "masterdata/Stammdaten.h"

namespace kalvora {

// A job over the payroll case of each row, read in `kModus`: its result
// computed from the case with the master data by the job's Rechnung.
template <class Ergebnis, Fallmodus kModus>
class FallAuftrag : public SpaltenAuftrag<Ergebnis> {
 public:
  std::span<const EingabeSpalte> Eingaben() const final {
    return kModus == Fallmodus::NettoZuBrutto ? std::span<const EingabeSpalte>(kNettoSpalten)
                                              : std::span<const EingabeSpalte>(kLohnSpalten);
  }
  std::optional<Fallmodus> Fall() const final { return kModus; }
  bool FallRechnen(const Lohnfall& fall, double* ergebnis, std::string& fehler) final {
    Ergebnis e{};
    if (!rechnung_(fall, stamm_, e, fehler)) return false;
    this->Spaltenwerte(e, ergebnis);
    return true;
  }

 protected:
  // The result of `fall` into `e`, which starts value-initialised; false
  // with `fehler` set when the case has none.
  using Rechnung = bool (*)(const Lohnfall& fall, const Stammdaten& stamm, Ergebnis& e,
                            std::string& fehler);
  FallAuftrag(std::span<const Ausgabe<Ergebnis>> spalten, Rechnung rechnung,
              const Stammdaten& stamm)
      : SpaltenAuftrag<Ergebnis>(spalten), rechnung_(rechnung), stamm_(stamm) {}

 private:
  bool Berechnen(const double* werte, const bool* gegeben, Ergebnis& e, std::string& fehler) final {
    Lohnfall fall;
    return LohnfallAusZeile(werte, gegeben, fall, fehler) && rechnung_(fall, stamm_, e, fehler);
  }
  Rechnung rechnung_;
  const Stammdaten& stamm_;
};

// lohn: the deductions, net wage and payout of each payroll case.
class LohnAuftrag : public FallAuftrag<Lohnfall, Fallmodus::Nettolohn> {
 public:
  explicit LohnAuftrag(const Stammdaten& stamm);
};

// A net-to-gross search: the case of the gross found and how the search went.
struct NettoErgebnis {
  Lohnfall fall;
  SuchAusgang suche;
};

// The output column of netto with the net wage the gross wage found reaches.
inline constexpr const char* kNettolohnErreicht = "NettolohnErreicht";

// netto: the gross wage that yields the wanted net wage given as Nettolohn,
// with the deductions, net wage reached and payout of that gross wage.
class NettoAuftrag : public FallAuftrag<NettoErgebnis, Fallmodus::NettoZuBrutto> {
 public:
  explicit NettoAuftrag(const Stammdaten& stamm);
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
