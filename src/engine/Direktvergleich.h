// The figures of the direct insurance comparison: the savings box and the
// eight lines of Direkt.dat come from here.
#pragma once

#include <string>
#include <string_view>

#include "common/FeldRegel.h"
#include "engine/LohnEingaben.h"
#include "engine/Lohnfall.h"
#include "engine/Pauschsteuer.h"
#include "common/Rechenschritt.h"
#include "masterdata/Stammdaten.h"

namespace kalvora {

// The case without direct insurance, copied once when the comparison is entered.
struct OhneDirektversicherung {
  double BruttoOhneDV = 0;
  double SteuerpflOhneDV = 0;
  double SVpflOhneDV = 0;
  double LohnsteuerOhneDV = 0;
  double KirchensteuerOhneDV = 0;
  double NettoOhneDV = 0;
  double AbzugOhneDV = 0;
};

OhneDirektversicherung OhneDirektversicherungMerken(const Lohnfall& fall);

// The largest contribution for any pay period.
inline constexpr double kHoechsterDVBeitrag = 4200;

// The two inputs of the comparison: their fields and help texts (code page
// 437). The contribution is further checked by DVBeitragErlaubt.
inline constexpr FeldArt kDVBeitragFeld{11, 7};
inline constexpr FeldArt kDVSVPflichtFeld = lohneingaben::Code(0, 1);
inline constexpr std::string_view kDVBeitragHilfe =
    "Versicherungsbeitrag (bis 250 DM/Monat bzw. 3000 DM/Jahr, max. 4200 DM/Jahr)";
inline constexpr std::string_view kDVSVPflichtHilfe =
    "0 keine Sozialversicherungspflicht           1 sozialversicherungspflichtig ";

// A contribution from 0 to 4200 and not above the gross wage of the case.
bool DVBeitragErlaubt(double dvBeitrag, double bruttolohn);

// Takes the contribution out of the gross and the taxable wage, and out of the
// insurable wage when it is free of social insurance (`dvSVPflicht` 0); each
// wage is one step through `schritt`.
void DirektversicherungAbziehen(Lohnfall& fall, double dvBeitrag, double dvSVPflicht,
                                const Rechenschritt& schritt = {});

// In the order of the lines of Direkt.dat, then the effective cost of the box.
struct Ersparnis {
  double DVBeitrag = 0;             // 1
  double SteuerOhneDV = 0;          // 2: KirchensteuerOhneDV + LohnsteuerOhneDV
  double SteuerMitDV = 0;           // 3: Kirchensteuer + Lohnsteuer
  double Steuervorteil = 0;         // 4: line 2 - Lohnsteuer - Kirchensteuer ("STEUERVORTEIL")
  double AuszahlungOhneDV = 0;      // 5: AbzugOhneDV + NettoOhneDV
  double AuszahlungMitDV = 0;       // 6: AbzugZuzahlung + Nettolohn
  double PauschSteuer = 0;          // 7
  double Auszahlungsminderung = 0;  // 8: line 5 - line 6
  double EffektiverAufwand = 0;     // line 5 - line 6 + line 7 ("EFFEKTIVER AUFWAND")
};

// `mit` is the case recalculated with the contribution, its Nettolohn stored.
Ersparnis ErsparnisBerechnen(const OhneDirektversicherung& ohne, const Lohnfall& mit,
                             double dvBeitrag, const Pauschsteuer& pausch);

// The whole comparison for a calculated case: the case with the contribution
// (its wages reduced, every deduction and Nettolohn recomputed) and the
// figures of the savings box.
struct Direktvergleich {
  Lohnfall mit;
  Ersparnis ersparnis;
};
Direktvergleich DirektvergleichRechnen(const Lohnfall& berechnet, const Stammdaten& stamm,
                                       double dvBeitrag, double dvSVPflicht);

// The bytes of Direkt.dat: the eight amounts of the file, one a line, in the
// pattern kBetragsmuster with CR LF line ends. An amount too wide for the
// pattern is written in full (a longer line), so that every line still reads
// back as its amount.
std::string DirektDateiText(const Ersparnis& e);

}  // namespace kalvora
