// kurve: what the command line asks for. One payroll case, given by options
// or as one CSV row on standard input, computed for every gross wage of a
// range.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/LohnEingaben.h"

namespace kalvora {

// The most steps a call may compute, the curves of all tax classes together.
inline constexpr std::int64_t kKurveHoechstStufen = 1000000;

struct Kurvenauftrag {
  // The gross wages, in pfennigs: from `von` to at most `bis` by `schritt`.
  std::int64_t von = 0;
  std::int64_t bis = 1000000;
  std::int64_t schritt = 1000;
  // The tax classes to compare, one curve each; empty: the case's own.
  std::vector<double> klassen;
  // The case, indexed like kLohnEingaben; `gegeben` false takes the form's
  // start value.
  std::array<double, kLohnEingabenZahl> werte{};
  std::array<bool, kLohnEingabenZahl> gegeben{};
  // Options gave the case (a column option or --klasse): standard input is
  // not read.
  bool fallAusOptionen = false;
  bool csv = false;  // the rows to standard output
  std::string bild;  // the chart's file, .svg or .pdf; empty: none

  std::int64_t Stufen() const { return (bis - von) / schritt + 1; }
  std::size_t Kurven() const { return klassen.empty() ? 1 : klassen.size(); }
};

// Reads the arguments after the word kurve into `auftrag`. Returns what is
// wrong with them, empty when nothing is.
std::string KurveAufrufLesen(std::span<const std::string> argumente, Kurvenauftrag& auftrag);

// What is wrong with the case itself: the taxable and the insurable wage
// follow the gross wage of each step and cannot be given. Empty when nothing is.
std::string KurvenfallPruefen(const Kurvenauftrag& auftrag);

// The chart's kind, from the ending of its file name.
enum class Bildart { Svg, Pdf };
Bildart BildartVon(const std::string& datei);

}  // namespace kalvora
