// The engine for the web page: one object per page holds the master data and
// answers the page's questions (field checks, a pay period, a net-to-gross
// search, master data files) with plain values; CSV files run through
// WebCsvLauf.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Abrechnung.h"
#include "engine/LohnEingaben.h"
#include "engine/Lohnfall.h"
#include "masterdata/Stammdaten.h"

namespace kalvora {

using LohnWerte = std::array<double, kLohnEingabenZahl>;

// What the form does with one field: the value kept, or the message saying
// why it is refused.
struct WebFeld {
  bool angenommen = false;
  double wert = 0;
  std::string meldung;  // UTF-8
};

// A calculated pay period: the case after the calculation (inputs, the seven
// deductions, Nettolohn), the payout, the steps that led to them; for a
// search also its outcome.
struct WebAbrechnung {
  Lohnfall fall;
  double auszahlung = 0;
  bool gefunden = true;
  double brutto = 0;  // the gross wage shown: the given one, or the one the search found
  int versuche = 0;
  Abrechnungsweg weg;  // the steps of the calculation shown
};

class WebRechner {
 public:
  WebRechner();

  const Stammdaten& Stamm() const { return stamm_; }
  // Takes the bytes of a Stamm.dat; empty when taken, otherwise the message
  // of the program (the file's fault named behind it), the master data kept.
  std::string StammLesen(std::string_view bytes);
  // Takes an edited record when Stamm.dat can hold it; otherwise the reason.
  std::string StammSetzen(const Stammdaten& stamm);
  // The bytes of Stamm.dat for the present master data.
  std::string StammDatei() const;
  static std::string GelieferteStammDatei();

  WebAbrechnung Lohn(const LohnWerte& werte) const;
  // The wage field werte[EingabeBruttolohn] holds the wanted net wage.
  WebAbrechnung Netto(const LohnWerte& werte) const;

 private:
  Stammdaten stamm_;
};

}  // namespace kalvora
