// The calculation routine: every deduction of one pay period and the net wage.
#pragma once

#include "common/Rechenschritt.h"
#include "engine/Lohnfall.h"
#include "engine/Lohnsteuer.h"
#include "masterdata/Stammdaten.h"

namespace kalvora {

// The employee's shares of pension and unemployment insurance in 1994 (half
// of 19.2 % and of 6.5 %), of the insurable wage up to its ceiling.
inline constexpr double kRVAnteil = 0.096;
inline constexpr double kAVAnteil = 0.0325;

// The church tax's steps: the reduction for child allowances (per allowance
// of the period, times the days or weeks, halved in class IV, truncated) and
// the rate of the wage tax less it, truncated.
struct KirchensteuerWeg {
  bool pflichtig = false;
  bool kuerzungGilt = false;  // not in classes V and VI
  double jeKind = 0;
  bool gezaehlt = false;
  double anzahl = 0;
  bool halbiert = false;
  double kuerzungRoh = 0;  // before truncation
  double kuerzung = 0;
  double basis = 0;  // Lohnsteuer less the reduction
  double satz = 0;
  double roh = 0;  // satz x basis x kProzent, before truncation
  double betrag = 0;
};

// A contribution ceiling of the period: per day or week times the count for a
// counted period.
struct GrenzWeg {
  double monat = 0;  // the legal area's monthly ceiling it comes from
  double mal = 0;    // and the period's share of a month, mal / durch
  double durch = 1;
  double je = 0;  // the ceiling of the period (of one day or week), rounded to pfennigs
  bool gezaehlt = false;
  double anzahl = 0;
  double grenze = 0;
};

// A social insurance share: the insurable wage up to the ceiling, times the
// employee's share, rounded.
struct BeitragsWeg {
  bool pflichtig = false;
  double lohn = 0;
  double grenze = 0;
  bool gekappt = false;  // the ceiling was below the wage and is the base
  double basis = 0;
  double satz = 0;  // the total rate in percent (health, care); the share (pension, unemployment)
  double roh = 0;   // before rounding
  double beitrag = 0;
};

// The chamber levy: the rate of the insurable wage from a threshold on, at
// most the maximum, truncated to pfennigs times 0.010000000001.
struct KammerWeg {
  bool erhoben = false;  // the period knows the levy
  double lohn = 0;
  double basis = 0;  // 0 below the threshold
  double roh = 0;    // AKSatz x basis x kProzent
  bool gekappt = false;
  double gekappterBetrag = 0;
  double beitrag = 0;
};

// Every step of one Abrechnung, as it computed them.
struct Abrechnungsweg {
  LohnsteuerWeg lohnsteuer{};
  KirchensteuerWeg kirchensteuer{};
  GrenzWeg grenzeRente{};
  GrenzWeg grenzeKranken{};
  BeitragsWeg kranken{};
  BeitragsWeg rente{};
  BeitragsWeg arbeitslosen{};
  BeitragsWeg pflege{};
  KammerWeg kammer{};
};

// Computes Lohnsteuer, church tax, the four social insurance shares and the
// chamber levy with their intermediate values, then Nettolohn (Bruttolohn
// less the seven deductions, subtracted in that order, not rounded), writing
// them into `fall`. KVBeitrag is written only for Krankenkasse 0 to 5. With
// `schritt`, every value written to the case (each result and intermediate
// value) is computed as one step through that guard (an empty guard: none).
void Abrechnung(Lohnfall& fall, const Stammdaten& stamm);
void Abrechnung(Lohnfall& fall, const Stammdaten& stamm, const Rechenschritt& schritt);

// The same calculation, each step written to `weg` as it is taken (the
// figures are the same).
void Abrechnung(Lohnfall& fall, const Stammdaten& stamm, Abrechnungsweg& weg);

// The payout (AUSZAHLUNG): AbzugZuzahlung + the case's Nettolohn.
double Auszahlung(const Lohnfall& fall);

}  // namespace kalvora
