// The terminal's net wage form beside what kLohnEingaben holds of its inputs
// (rules, pattern, help line): where each input stands and its label, the
// wage field in net-to-gross mode, the day or week label and the skip help.
#pragma once

#include <array>
#include <string_view>

#include "common/Cp437Literal.h"
#include "engine/LohnEingaben.h"
#include "engine/Zeitraum.h"

namespace kalvora {

// Where the terminal form shows each of its inputs (the first
// kFormularEingabenZahl of kLohnEingaben, in their order): the row, and the
// label with the field's brackets (code page 437; none for the day or week
// count, which the form labels itself).
struct Formularzeile {
  int zeile = 0;
  std::string_view label;
};
inline constexpr std::array<Formularzeile, kFormularEingabenZahl> kFormularzeilen{{
    {4, "Steuertabelle..... <  >"_cp},            // Steuertabelle
    {4, {}},                                      // TageWochen
    {5, "Tabellenart....... <  >"_cp},            // Tabellenart
    {6, "Krankenkasse...... <  >"_cp},            // Krankenkasse
    {7, "Rentenversich.pfl. <  >"_cp},            // RVPflicht
    {8, "Arb.l.versich.pfl. <  >"_cp},            // AVPflicht
    {9, "Pflegeversich.pfl. <  >"_cp},            // PVPflicht
    {10, "Kirchensteuerpfl.. <  >"_cp},           // KiStPflicht
    {11, "Altersentl.betrag. <  >"_cp},           // Altersentlastung
    {12, "Steuerklasse...... <  >"_cp},           // Steuerklasse
    {13, "Kinderfreibeträge. <     >"_cp},        // Kinderfreibetraege
    {14, "Freibetrag........ <           >"_cp},  // Freibetrag
    {15, "Versorgungsbezüge. <           >"_cp},  // Versorgungsbezuege
    {16, "BRUTTOLOHN........ <           >"_cp},  // Bruttolohn
    {17, "Steuerpflichtig... <           >"_cp},  // SteuerpflLohn
    {18, "Sozialvers.pfl.... <           >"_cp},  // SVpflLohn
    {19, "Abzug/Zuzahlung... <           >"_cp},  // AbzugZuzahlung
}};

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
