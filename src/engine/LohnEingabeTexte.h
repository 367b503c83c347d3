// What the net wage form shows of each input (code page 437): its row, its
// label, its display pattern and its help text, indexed like kLohnEingaben.
// The terminal form and the web page read this one table.
#pragma once

#include <array>
#include <string_view>

#include "common/Cp437Literal.h"
#include "engine/LohnEingaben.h"

namespace kalvora {

struct LohnEingabeText {
  int zeile;
  std::string_view label;
  std::string_view muster;
  std::string_view hilfe;  // empty for the fund (composed from the master data)
};

namespace lohneingaben {
inline constexpr std::string_view kHilfeSteuertabelle =
    "1 Monatstabelle     2 Tagestabelle     3 Wochentabelle     4 Jahrestabelle"_cp;
}  // namespace lohneingaben

inline constexpr std::array<LohnEingabeText, kLohnEingabenZahl> kLohnEingabeTexte{{
    {4, "Steuertabelle..... <  >"_cp, "#", lohneingaben::kHilfeSteuertabelle},
    {4, {}, "##", lohneingaben::kHilfeSteuertabelle},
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
    {14, "Freibetrag........ <           >"_cp, "#######.##",
     "je nach Tabelle Monats/Tages/Wochen/Jahresfreibetrag lt. Lohnsteuerkarte"_cp},
    {15, "Versorgungsbezüge. <           >"_cp, "#######.##",
     "im Bruttolohn enthaltene Versorgungsbezüge (überwiegend nur bei Pensionen)"_cp},
    {16, "BRUTTOLOHN........ <           >"_cp, "#######.##",
     "Gesamter Bruttoarbeitslohn einschl. steuerfreien Bezügen wie. z.B. Fahrgeld"_cp},
    {17, "Steuerpflichtig... <           >"_cp, "#######.##", "<──┘ = BRUTTOLOHN Übernehmen"_cp},
    {18, "Sozialvers.pfl.... <           >"_cp, "#######.##",
     "<──┘ = Steuerpflichtigen Lohn übernehmen"_cp},
    {19, "Abzug/Zuzahlung... <           >"_cp, "#######.##",
     "z.B. Vorschuß (mit Minuszeichen) oder Festbetrag bei freiwillig Versicherten"_cp},
}};

// The wage field in net-to-gross mode, where it holds the wanted net wage.
inline constexpr std::string_view kNettoLabel = "NETTOLOHN......... <           >"_cp;
inline constexpr std::string_view kNettoHilfe = "Bitte geben Sie den Nettolohn ein"_cp;

// The label of the day or week count for Steuertabelle 2 and 3.
constexpr std::string_view ZeitraumLabel(double steuertabelle) {
  return steuertabelle == 2 ? "  Tage <   >" : "Wochen <   >";
}

// Behind the help of a takeover field, from its 59th character: Down skips.
inline constexpr std::string_view kUeberspringenHilfe = "\x19  = Überspringen "_cp;
inline constexpr std::size_t kUeberspringenSpalte = 58;

}  // namespace kalvora
