// The inputs of a payroll case as the net wage form takes them: the name of
// each input, its field rule (width, characters before the point, accepted
// values), the member it fills, the takeover of Enter on the untouched field,
// its display pattern and help line. Every face reads this one table; the
// terminal form's rows and labels are its own (netwage/Formulartexte.h).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "common/Cp437Literal.h"
#include "common/FeldRegel.h"
#include "common/Muster.h"
#include "engine/Lohnfall.h"
#include "engine/Rechtskreis.h"
#include "engine/Zeitraum.h"

namespace kalvora {

// What a face does with an input it is not given: the start value, the
// value of the field it follows (uebernahmeVon), or a refusal. The terminal
// keeps its own start values: its form shows every field.
enum class OhneWert { Startwert, Folgt, MussGegeben };

struct LohnEingabe {
  const char* name;
  FeldArt art;
  double Lohnfall::*ziel;
  // Enter on the untouched field takes this member's value (or nullptr).
  double Lohnfall::*uebernahmeVon = nullptr;
  // The display pattern, and the terminal form's help text (code page 437;
  // empty where the form builds it from the master data; a takeover field's
  // is put before the skip help), which the page's CSV area quotes too. The
  // terminal's rows and labels are its own (netwage/Formulartexte.h).
  std::string_view muster;
  std::string_view hilfe;
  OhneWert ohneWert = OhneWert::Startwert;
};

namespace lohneingaben {
constexpr FeldArt Code(double von, double bis) {
  return {2, 1, FeldRegel::Ganz, von, bis};
}
// The largest wage part the form takes over or accepts.
inline constexpr double kLohnGrenze = 20000000;
inline constexpr FeldArt kBetrag{11, 7};
inline constexpr FeldArt kLohnTeil{11, 7, FeldRegel::Hoechstens, 0, kLohnGrenze};
}  // namespace lohneingaben

// The inputs in the order of the form.
enum LohnEingabeNr : std::size_t {
  EingabeSteuertabelle,
  EingabeTageWochen,
  EingabeTabellenart,
  EingabeKrankenkasse,
  EingabeRVPflicht,
  EingabeAVPflicht,
  EingabePVPflicht,
  EingabeKiStPflicht,
  EingabeAltersentlastung,
  EingabeSteuerklasse,
  EingabeKinderfreibetraege,
  EingabeFreibetrag,
  EingabeVersorgungsbezuege,
  EingabeBruttolohn,
  EingabeSteuerpflLohn,
  EingabeSVpflLohn,
  EingabeAbzugZuzahlung,
  // Inputs of every face but the terminal, which is the program of the West.
  EingabeRechtskreis,
  kLohnEingabenZahl
};

// The terminal's form asks the inputs before EingabeRechtskreis.
inline constexpr std::size_t kFormularEingabenZahl = EingabeRechtskreis;

namespace lohneingaben {
inline constexpr std::string_view kHilfeSteuertabelle =
    "1 Monatstabelle     2 Tagestabelle     3 Wochentabelle     4 Jahrestabelle"_cp;
// Rechtskreis by its names, in the order of kRechtskreise.
inline constexpr std::array<Wertname, 2> kRechtskreisNamen{{
    {RechtskreisCode(Rechtskreis::West), RechtskreisName(Rechtskreis::West)},
    {RechtskreisCode(Rechtskreis::Ost), RechtskreisName(Rechtskreis::Ost)},
}};
static_assert(kRechtskreisNamen.size() == kRechtskreise.size());
}  // namespace lohneingaben

inline constexpr std::array<LohnEingabe, kLohnEingabenZahl> kLohnEingaben{{
    {"Steuertabelle", lohneingaben::Code(0, 4), &Lohnfall::Steuertabelle, nullptr, "#",
     lohneingaben::kHilfeSteuertabelle},
    {"TageWochen", {3, 2}, &Lohnfall::TageWochen, nullptr, "##", lohneingaben::kHilfeSteuertabelle},
    {"Tabellenart", lohneingaben::Code(1, 4), &Lohnfall::Tabellenart, nullptr, "#",
     "1 allgemeine Steuertabelle (normal)  2 besondere Steuertabelle (z.B. Beamte)"_cp},
    {"Krankenkasse", lohneingaben::Code(0, 5), &Lohnfall::Krankenkasse, nullptr, "#", {}},
    {"RVPflicht", lohneingaben::Code(0, 1), &Lohnfall::RVPflicht, nullptr, "#",
     "0  rentenversicherungfrei (z.B. Beamte)      1 rentenversicherungspflichtig"_cp},
    {"AVPflicht", lohneingaben::Code(0, 1), &Lohnfall::AVPflicht, nullptr, "#",
     "0  arbeitslosenversicherungsfrei      1  arbeitslosenversicherungspflichtig"_cp},
    {"PVPflicht", lohneingaben::Code(0, 1), &Lohnfall::PVPflicht, nullptr, "#",
     "0  pflegeversicherungsfrei                  1  pflegeversicherungspflichtig"_cp},
    {"KiStPflicht", lohneingaben::Code(0, 1), &Lohnfall::KiStPflicht, nullptr, "#",
     "0  keine Kirchensteuer                            1  kirchensteuerpflichtig"_cp},
    {"Altersentlastung", lohneingaben::Code(0, 1), &Lohnfall::Altersentlastung, nullptr, "#",
     "0  kein Altersentlastungsbetrag  1  Altersentl.betrag wenn über 64 Jahre alt"_cp},
    {"Steuerklasse", lohneingaben::Code(0, 6), &Lohnfall::Steuerklasse, nullptr, "#",
     "Steuerklasse lt. Lohnsteuerkarte"_cp, OhneWert::MussGegeben},
    {"Kinderfreibetraege",
     {5, 2, FeldRegel::Halbe, 0, 12},
     &Lohnfall::Kinderfreibetraege,
     nullptr,
     "##.#",
     "Anzahl der Kinderfreibeträge lt. Lohnsteuerkarte"_cp},
    {"Freibetrag",
     {11, 7, FeldRegel::NegativNull},
     &Lohnfall::Freibetrag,
     nullptr,
     kBetragsmuster,
     "je nach Tabelle Monats/Tages/Wochen/Jahresfreibetrag lt. Lohnsteuerkarte"_cp},
    {"Versorgungsbezuege",
     {11, 7, FeldRegel::NegativNull},
     &Lohnfall::Versorgungsbezuege,
     nullptr,
     kBetragsmuster,
     "im Bruttolohn enthaltene Versorgungsbezüge (überwiegend nur bei Pensionen)"_cp},
    {"Bruttolohn", lohneingaben::kBetrag, &Lohnfall::Bruttolohn, nullptr, kBetragsmuster,
     "Gesamter Bruttoarbeitslohn einschl. steuerfreien Bezügen wie. z.B. Fahrgeld"_cp},
    {"SteuerpflLohn", lohneingaben::kLohnTeil, &Lohnfall::SteuerpflLohn, &Lohnfall::Bruttolohn,
     kBetragsmuster, "<──┘ = BRUTTOLOHN Übernehmen"_cp, OhneWert::Folgt},
    {"SVpflLohn", lohneingaben::kLohnTeil, &Lohnfall::SVpflLohn, &Lohnfall::SteuerpflLohn,
     kBetragsmuster, "<──┘ = Steuerpflichtigen Lohn übernehmen"_cp, OhneWert::Folgt},
    {"AbzugZuzahlung", lohneingaben::kLohnTeil, &Lohnfall::AbzugZuzahlung, nullptr, kBetragsmuster,
     "z.B. Vorschuß (mit Minuszeichen) oder Festbetrag bei freiwillig Versicherten"_cp},
    {"Rechtskreis",
     {4, 1, FeldRegel::Ganz, 0, 1, lohneingaben::kRechtskreisNamen},
     &Lohnfall::Rechtskreis,
     nullptr,
     {},
     "West (alte Länder) oder Ost (neue Länder und Berlin-Ost): die Beitragsbemessungsgrenzen"_cp},
}};

static_assert(std::string_view(kLohnEingaben[EingabeSteuerpflLohn].name) == "SteuerpflLohn");
static_assert(std::string_view(kLohnEingaben[EingabeAbzugZuzahlung].name) == "AbzugZuzahlung");
static_assert(std::string_view(kLohnEingaben[EingabeRechtskreis].name) == "Rechtskreis");
static_assert([] {
  for (const LohnEingabe& e : kLohnEingaben)
    if ((e.uebernahmeVon != nullptr) != (e.ohneWert == OhneWert::Folgt)) return false;
  return true;
}());

// The form's check of input `i` once its value is read (typed, or the present
// value of a field passed untouched): false when the field refuses it,
// otherwise true with `wert` as the case keeps it. The limits are tested
// first; `uebernahme` (Enter on the untouched field) then takes the value of
// the takeover source from `fall`.
inline bool EingabeAnnehmen(std::size_t i, double& wert, bool uebernahme, const Lohnfall& fall) {
  const LohnEingabe& e = kLohnEingaben[i];
  if (!RegelAnwenden(e.art, wert)) return false;
  if (i == EingabeTageWochen) {
    if (!ZeitraumZulaessig(wert)) return false;
    wert = ZeitraumAnzahl(wert);
  }
  if (e.uebernahmeVon != nullptr && uebernahme) wert = fall.*e.uebernahmeVon;
  return true;
}

}  // namespace kalvora
