// The terminal's net wage form beside what kLohnEingaben holds of its inputs
// (names, rules, members): where each input stands, its label, its display
// pattern and its help line, the wage field in net-to-gross mode, the day or
// week label and the skip help.
#pragma once

#include <array>
#include <string_view>

#include "common/Cp437Literal.h"
#include "common/Muster.h"
#include "engine/LohnEingaben.h"
#include "engine/Zeitraum.h"

namespace kalvora {

// Where the terminal form shows each of its inputs (the first
// kFormularEingabenZahl of kLohnEingaben, in their order): the row, the label
// with the field's brackets (none for the day or week count, which the form
// labels itself), the display pattern and the help line (code page 437;
// empty where the form builds it from the master data; a takeover field's is
// put before the skip help).
struct Formularzeile {
  int zeile = 0;
  std::string_view label;
  std::string_view muster;
  std::string_view hilfe;
};

namespace formulartexte {
inline constexpr std::string_view kHilfeSteuertabelle =
    "1 Monatstabelle     2 Tagestabelle     3 Wochentabelle     4 Jahrestabelle"_cp;
}  // namespace formulartexte

inline constexpr std::array<Formularzeile, kFormularEingabenZahl> kFormularzeilen{{
    {4, "Steuertabelle..... <  >"_cp, "#", formulartexte::kHilfeSteuertabelle},
    {4, {}, "##", formulartexte::kHilfeSteuertabelle},  // TageWochen
    {5, "Tabellenart....... <  >"_cp, "#",
     "1 allgemeine Steuertabelle (normal)  2 besondere Steuertabelle (z.B. Beamte)"_cp},
    {6, "Krankenkasse...... <  >"_cp, "#", {}},
    {7, "Rentenversich.pfl. <  >"_cp, "#",
     "0  rentenversicherungfrei (z.B. Beamte)      1 rentenversicherungspflichtig"_cp},
    {8, "Arb.l.versich.pfl. <  >"_cp, "#",
     "0  arbeitslosenversicherungsfrei      1  arbeitslosenversicherungspflichtig"_cp},
    {9, "Pflegeversich.pfl. <  >"_cp, "#",
     "0  pflegeversicherungsfrei                  1  pflegeversicherungspflichtig"_cp},
    {10, "Kirchensteuerpfl.. <  >"_cp, "#",
     "0  keine Kirchensteuer                            1  kirchensteuerpflichtig"_cp},
    {11, "Altersentl.betrag. <  >"_cp, "#",
     "0  kein Altersentlastungsbetrag  1  Altersentl.betrag wenn über 64 Jahre alt"_cp},
    {12, "Steuerklasse...... <  >"_cp, "#", "Steuerklasse lt. Lohnsteuerkarte"_cp},
    {13, "Kinderfreibeträge. <     >"_cp, "##.#",
     "Anzahl der Kinderfreibeträge lt. Lohnsteuerkarte"_cp},
    {14, "Freibetrag........ <           >"_cp, kBetragsmuster,
     "je nach Tabelle Monats/Tages/Wochen/Jahresfreibetrag lt. Lohnsteuerkarte"_cp},
    {15, "Versorgungsbezüge. <           >"_cp, kBetragsmuster,
     "im Bruttolohn enthaltene Versorgungsbezüge (überwiegend nur bei Pensionen)"_cp},
    {16, "BRUTTOLOHN........ <           >"_cp, kBetragsmuster,
     "Gesamter Bruttoarbeitslohn einschl. steuerfreien Bezügen wie. z.B. Fahrgeld"_cp},
    {17, "Steuerpflichtig... <           >"_cp, kBetragsmuster, "<──┘ = BRUTTOLOHN Übernehmen"_cp},
    {18, "Sozialvers.pfl.... <           >"_cp, kBetragsmuster,
     "<──┘ = Steuerpflichtigen Lohn übernehmen"_cp},
    {19, "Abzug/Zuzahlung... <           >"_cp, kBetragsmuster,
     "z.B. Vorschuß (mit Minuszeichen) oder Festbetrag bei freiwillig Versicherten"_cp},
}};

// The wage field in net-to-gross mode, where it holds the wanted net wage.
inline constexpr std::string_view kNettoLabel = "NETTOLOHN......... <           >"_cp;
inline constexpr std::string_view kNettoHilfe = "Bitte geben Sie den Nettolohn ein"_cp;

// The label of the day or week count for Steuertabelle 2 and 3; empty for
// the periods without a count.
constexpr std::string_view ZeitraumLabel(double steuertabelle) {
  switch (ZeitraumAusCode(steuertabelle)) {
    case Zeitraum::Tag:
      return "  Tage <   >";
    case Zeitraum::Woche:
      return "Wochen <   >";
    default:
      return "";
  }
}

// Behind the help of a takeover field, from its 59th character: Down skips.
inline constexpr std::string_view kUeberspringenHilfe = "\x19  = Überspringen "_cp;
inline constexpr std::size_t kUeberspringenSpalte = 58;

}  // namespace kalvora
