// The texts of the terminal's net wage form beside its inputs' own (which
// kLohnEingaben holds): the wage field in net-to-gross mode, the day or week
// label and the skip help.
#pragma once

#include <string_view>

#include "common/Cp437Literal.h"
#include "engine/Zeitraum.h"

namespace kalvora {

// The wage field in net-to-gross mode, where it holds the wanted net wage.
inline constexpr std::string_view kNettoLabel = "NETTOLOHN......... <           >"_cp;
inline constexpr std::string_view kNettoHilfe = "Bitte geben Sie den Nettolohn ein"_cp;

// The label of the day or week count for Steuertabelle 2 and 3; empty for
// the periods without a count.
constexpr std::string_view ZeitraumLabel(double steuertabelle) {
  return Regel(ZeitraumAusCode(steuertabelle)).anzahlLabel;
}

// Behind the help of a takeover field, from its 59th character: Down skips.
inline constexpr std::string_view kUeberspringenHilfe = "\x19  = Überspringen "_cp;
inline constexpr std::size_t kUeberspringenSpalte = 58;

}  // namespace kalvora
