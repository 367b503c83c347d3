// The inputs of a payroll case as the net wage form takes them: the name of
// each input, its field rule (width, characters before the point, accepted
// values), the member it fills, the takeover of Enter on the untouched field
// and what a face does without it. Every face reads this one table; how each
// shows an input is its own: the terminal's rows, labels, patterns and help
// lines in netwage/Formulartexte.h, the page's in ansicht/Seitenfelder.h and
// ansicht/Spaltentexte.h.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "common/FeldRegel.h"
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
// Rechtskreis by its names, in the order of kRechtskreise.
inline constexpr std::array<Wertname, 2> kRechtskreisNamen{{
    {RechtskreisCode(Rechtskreis::West), RechtskreisName(Rechtskreis::West)},
    {RechtskreisCode(Rechtskreis::Ost), RechtskreisName(Rechtskreis::Ost)},
}};
static_assert(kRechtskreisNamen.size() == kRechtskreise.size());
}  // namespace lohneingaben

inline constexpr std::array<LohnEingabe, kLohnEingabenZahl> kLohnEingaben{{
    {"Steuertabelle", lohneingaben::Code(0, 4), &Lohnfall::Steuertabelle},
    {"TageWochen", {3, 2}, &Lohnfall::TageWochen},
    {"Tabellenart", lohneingaben::Code(1, 4), &Lohnfall::Tabellenart},
    {"Krankenkasse", lohneingaben::Code(0, 5), &Lohnfall::Krankenkasse},
    {"RVPflicht", lohneingaben::Code(0, 1), &Lohnfall::RVPflicht},
    {"AVPflicht", lohneingaben::Code(0, 1), &Lohnfall::AVPflicht},
    {"PVPflicht", lohneingaben::Code(0, 1), &Lohnfall::PVPflicht},
    {"KiStPflicht", lohneingaben::Code(0, 1), &Lohnfall::KiStPflicht},
    {"Altersentlastung", lohneingaben::Code(0, 1), &Lohnfall::Altersentlastung},
    {"Steuerklasse", lohneingaben::Code(0, 6), &Lohnfall::Steuerklasse, nullptr,
     OhneWert::MussGegeben},
    {"Kinderfreibetraege", {5, 2, FeldRegel::Halbe, 0, 12}, &Lohnfall::Kinderfreibetraege},
    {"Freibetrag", {11, 7, FeldRegel::NegativNull}, &Lohnfall::Freibetrag},
    {"Versorgungsbezuege", {11, 7, FeldRegel::NegativNull}, &Lohnfall::Versorgungsbezuege},
    {"Bruttolohn", lohneingaben::kBetrag, &Lohnfall::Bruttolohn},
    {"SteuerpflLohn", lohneingaben::kLohnTeil, &Lohnfall::SteuerpflLohn, &Lohnfall::Bruttolohn,
     OhneWert::Folgt},
    {"SVpflLohn", lohneingaben::kLohnTeil, &Lohnfall::SVpflLohn, &Lohnfall::SteuerpflLohn,
     OhneWert::Folgt},
    {"AbzugZuzahlung", lohneingaben::kLohnTeil, &Lohnfall::AbzugZuzahlung},
    {"Rechtskreis",
     {4, 1, FeldRegel::Ganz, 0, 1, lohneingaben::kRechtskreisNamen},
     &Lohnfall::Rechtskreis},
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
