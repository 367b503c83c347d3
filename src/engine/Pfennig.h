// The roundings of the engine, each one function: every figure of a case is
// rounded through one of them, in the order its rule writes it.
#pragma once

#include <cmath>
#include <optional>

namespace kalvora {

// floor(x), the one rounding every other here is built on. The baseline
// x86-64 has no instruction for it, and the compiler's std::floor there is a
// dozen instructions through the integers; every x86-64 processor since 2008
// has SSE4.1's roundsd, asked here of the flags the run-time library fills
// before the program starts (until then, and elsewhere, std::floor). roundsd
// with mode 9 (towards minus infinity, no inexact flag) gives the same double
// as std::floor for every input, -0, the infinities and a quiet NaN included,
// and raises the same arithmetic faults: none, but invalid for a signalling
// NaN (which no arithmetic and no reader produces).
inline double Abgerundet(double x) {
#if defined(__x86_64__) && !defined(__SSE4_1__) && defined(__GNUC__)
  if (__builtin_cpu_supports("sse4.1")) {
    double r;
    asm("roundsd $9, %1, %0" : "=x"(r) : "x"(x));
    return r;
  }
#endif
  return std::floor(x);
}

// The two bounds the rules take beside their roundings: x, but 0 where it is
// below 0 (-0 and NaN stay); x, but `grenze` where it is above it (NaN
// stays).
inline double NichtNegativ(double x) {
  return x < 0 ? 0 : x;
}
inline double Gekappt(double x, double grenze) {
  return x > grenze ? grenze : x;
}

// Down to a whole DM (towards minus infinity), floor(x): the tariff's tax,
// the 19 % and 53 % of classes V and VI.
inline double AufDMAbgerundet(double x) {
  return Abgerundet(x);
}

// Up to a whole DM unless the fraction is below 0.009, floor(x + 0.991): the
// half of the rest in the Vorsorgepauschale.
inline double AufDMAufgerundet(double x) {
  return Abgerundet(x + 0.991);
}

// Down to a multiple of the 54-DM step, 54 floor(x / 54): the tariff's step
// amount, the Vorsorgepauschale and the step amount of classes V and VI.
inline double AufStufeAbgerundet(double x) {
  return 54 * Abgerundet(x / 54);
}

// Taxes of a period: truncated to pfennigs, floor(100 x) / 100.
inline double AufPfennigAbgeschnitten(double x) {
  return Abgerundet(100 * x) / 100;
}

// Contributions: rounded half up to pfennigs, floor(100 (x + 0.005)) / 100.
inline double AufPfennigGerundet(double x) {
  return Abgerundet(100 * (x + 0.005)) / 100;
}

// The wage tax of a month from the annual tax: a twelfth of the tax in
// pfennigs, truncated, floor(100 j / 12) / 100 (100 j divided by 12, not the
// twelfth times 100).
inline double ZwoelftelAufPfennig(double jahressteuer) {
  return Abgerundet(100 * jahressteuer / 12) / 100;
}

// The chamber levy: truncated to pfennigs and times a factor a hair above
// 1/100, 0.010000000001 floor(100 x).
inline constexpr double kKammerFaktor = 0.010000000001;
inline double KammerAufPfennig(double x) {
  return kKammerFaktor * Abgerundet(100 * x);
}

// Truncated to thousandths, floor(1000 x) / 1000: the tariff's p, and the net
// wages the search compares.
inline double AufTausendstelAbgeschnitten(double x) {
  return Abgerundet(1000 * x) / 1000;
}

// Truncated to five places, floor(100000 x) / 100000: the quotient that finds
// the end of a 54-DM step.
inline double AufFuenfStellenAbgeschnitten(double x) {
  return Abgerundet(100000 * x) / 100000;
}

// An amount in DM as euros at the fixed rate of 1.95583 DM per euro, rounded
// half away from zero to the cent (a conversion for the reader; no figure of
// 1994 is computed from it).
inline constexpr double kDMJeEuro = 1.95583;
inline double InEuro(double dm) {
  return std::round(dm / kDMJeEuro * 100) / 100;
}

// Every percentage taken from the master data is applied with this factor,
// a hair above 1/100.
inline constexpr double kProzent = 0.0100000001;

// Where truncating to pfennigs takes a pfennig that decimal arithmetic would
// keep: the amount in pfennigs, `hundertfach`, lies less than a millionth
// below a whole number (the double of 0.83 x 2 x 5 is 8.2999999...,
// truncated to 8.29). Then the amount decimal arithmetic gives, else nothing.
inline std::optional<double> DezimalAbweichungHundertfach(double hundertfach) {
  const double ganz = std::ceil(hundertfach);
  if (ganz == hundertfach || ganz - hundertfach >= 1e-6) return std::nullopt;
  return ganz / 100;
}

// The same for the amount `x` that AufPfennigAbgeschnitten truncates.
inline std::optional<double> DezimalAbweichung(double x) {
  return DezimalAbweichungHundertfach(100 * x);
}

}  // namespace kalvora
