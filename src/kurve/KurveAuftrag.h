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
  // --von, --bis or --schritt gave the range; else it is kurve's own for the
  // case's pay period (BereichDesZeitraums).
  bool bereichGegeben = false;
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
  // The file the case's row is read from, named after the word; empty or
  // "-": standard input.
  std::string eingabe;

  std::int64_t Stufen() const { return (bis - von) / schritt + 1; }
  std::size_t Kurven() const { return klassen.empty() ? 1 : klassen.size(); }
};

// Reads the arguments after the word kurve into `auftrag`: the options of
// the range, the classes, the rows and the chart, the inputs of the case as
// --SPALTE WERT, and the file of the case. Returns what is wrong with them,
// empty when nothing is.
std::string KurveAufrufLesen(std::span<const std::string> argumente, Kurvenauftrag& auftrag);

// kurve's own range for the case's pay period, where no option gave one: 0
// to 10 000 DM by 10 DM; for the day table 0 to 500 DM a day by 0,50 DM,
// times the count of days (500 DM a day is above the day's ceilings as
// 10 000 DM is above the month's; a curve to 10 000 DM a day would leave
// every wage a day is paid in its first pixels).
void BereichDesZeitraums(Kurvenauftrag& auftrag);

// The range of kurve (0 to 10 000 DM by 10 DM), for a gross wage `brutto`
// (in DM) above it widened by 2, 5, 10, 20, ... times, so that the case lies
// on the curve and the curve keeps its number of steps. A gross wage that is
// no number or 1e12 or more (a search's last try that went astray) leaves
// the range as it is.
void BereichFuer(double brutto, Kurvenauftrag& auftrag);

// The curve of a case of the form (`werte` indexed like kLohnEingaben) with
// the gross wage `brutto` marked, in the range for it: every input given but
// the taxable and the insurable wage, which follow the gross wage of each
// step.
Kurvenauftrag KurveDesFalls(const std::array<double, kLohnEingabenZahl>& werte, double brutto);

// What is wrong with the case itself: the taxable and the insurable wage
// follow the gross wage of each step and cannot be given. Empty when nothing is.
std::string KurvenfallPruefen(const Kurvenauftrag& auftrag);

// The chart's kind, from the ending of its file name.
enum class Bildart { Svg, Pdf };
Bildart BildartVon(const std::string& datei);

}  // namespace kalvora
