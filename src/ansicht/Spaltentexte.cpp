/*
 * Holds the descriptions of the CSV columns as constant tables and looks them up by an input's
 * place in kLohnEingaben. The long texts and the short words are separate tables in the same
 * order, so a new input needs an entry at the same place in both. An entry left out at the end
 * compiles and yields an empty text.
 */
#include "ansicht/Spaltentexte.h"

#include <array>

#include "engine/LohnEingaben.h"

namespace kalvora {
namespace {

// Indexed like kLohnEingaben.
constexpr std::array<std::string_view, kLohnEingabenZahl> kLohnSpaltentexte{{
    "1 Monatstabelle     2 Tagestabelle     3 Wochentabelle     4 Jahrestabelle",
    "Zahl der Tage oder Wochen, nur zur Tages- und zur Wochentabelle",
    "1 allgemeine Steuertabelle (normal)  2 besondere Steuertabelle (z.B. Beamte)",
    "0 keine, 1 bis 5 die Krankenkassen der Stammdaten",
    "0  rentenversicherungfrei (z.B. Beamte)      1 rentenversicherungspflichtig",
    "0  arbeitslosenversicherungsfrei      1  arbeitslosenversicherungspflichtig",
    "0  pflegeversicherungsfrei                  1  pflegeversicherungspflichtig",
    "0  keine Kirchensteuer                            1  kirchensteuerpflichtig",
    "0  kein Altersentlastungsbetrag  1  Altersentl.betrag wenn über 64 Jahre alt",
    "1 bis 6 die Steuerklasse der Lohnsteuerkarte, 0 keine Lohnsteuer; die Spalte ist nötig",
    "Anzahl der Kinderfreibeträge lt. Lohnsteuerkarte",
    "je nach Tabelle Monats/Tages/Wochen/Jahresfreibetrag lt. Lohnsteuerkarte",
    "im Bruttolohn enthaltene Versorgungsbezüge (überwiegend nur bei Pensionen)",
    "Gesamter Bruttoarbeitslohn einschl. steuerfreien Bezügen wie. z.B. Fahrgeld",
    "steuerpflichtiger Lohn; ohne ihn gilt der Bruttolohn",
    "sozialversicherungspflichtiger Lohn; ohne ihn gilt der steuerpflichtige",
    "z.B. Vorschuß (mit Minuszeichen) oder Festbetrag bei freiwillig Versicherten",
    "West (alte Länder) oder Ost (neue Länder und Berlin-Ost): die Beitragsbemessungsgrenzen",
}};

// A word's position counts from the lowest code of its field: here "keine" is code 0 and "Monat"
// code 1, while the table kinds below start with code 1.
constexpr std::string_view kSteuertabellen[] = {"keine", "Monat", "Tage", "Wochen", "Jahr"};
constexpr std::string_view kTabellenarten[] = {"allgemein", "besonders", "ohne Geringverdiener",
                                               "ohne Geringverdiener"};
// One word for code 0 and one for each of the codes 1 to 5.
constexpr std::string_view kKassen[] = {"keine",
                                        "Kasse aus Stamm.dat",
                                        "Kasse aus Stamm.dat",
                                        "Kasse aus Stamm.dat",
                                        "Kasse aus Stamm.dat",
                                        "Kasse aus Stamm.dat"};
// This input is given as a word, so the entries follow the order of its words, West before Ost.
constexpr std::string_view kRechtskreise[] = {"(alte Länder)", "(neue Länder und Berlin-Ost)"};

// Indexed like kLohnEingaben.
constexpr std::array<Spaltenkurztext, kLohnEingabenZahl> kLohnSpaltenkurztexte{{
    {kSteuertabellen, {}},
    {{}, "Zahl der Tage/Wochen bei Tabelle 2/3, 0 wird 1, negativ ist ein Fehler"},
    {kTabellenarten, {}},
    {kKassen, {}},
    {{}, {}},
    {{}, {}},
    {{}, {}},
    {{}, {}},
    {{}, {}},
    {{}, " (0: keine Lohnsteuer)"},
    {{}, {}},
    {{}, {}},
    {{}, {}},
    {{}, {}},
    {{}, {}},
    {{}, {}},
    {{}, "Vorschuss negativ, Zuzahlung positiv"},
    {kRechtskreise, ", als Wort: die Beitragsbemessungsgrenzen"},
}};

}  // namespace

Spaltenkurztext LohnSpaltenkurztext(std::size_t eingabe) {
  // The copy returned holds only views of constants in this file, so it can be kept. An index past
  // the table throws std::out_of_range.
  return kLohnSpaltenkurztexte.at(eingabe);
}

std::string_view LohnSpaltentext(std::size_t eingabe, bool netto) {
  // Must come before the lookup, since the table knows only the gross wage's meaning for this
  // column.
  if (netto && eingabe == EingabeBruttolohn)
    return "der gewünschte Nettolohn; gesucht wird der Bruttolohn dazu";
  return kLohnSpaltentexte.at(eingabe);
}

std::string_view EstSpaltentext(std::size_t spalte) {
  // Any column other than 0 gets the table's text; the index is not checked.
  return spalte == 0 ? "zu versteuerndes Einkommen in DM" : "1 Grundtabelle, 2 Splittingtabelle";
}

}  // namespace kalvora
