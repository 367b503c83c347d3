// The inputs of a payroll case as the net wage form takes them: the name of
// each input, its field rule (width, characters before the point, accepted
// values), the member it fills, and the takeover of Enter on the untouched
// field. The form and the batch calculator read this one table.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "common/FeldRegel.h"
#include "engine/Lohnfall.h"

namespace kalvora {

struct LohnEingabe {
  const char* name;
  FeldArt art;
  double Lohnfall::*ziel;
  // Enter on the untouched field takes this member's value (or nullptr).
  double Lohnfall::*uebernahmeVon = nullptr;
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
  kLohnEingabenZahl
};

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
    {"Steuerklasse", lohneingaben::Code(0, 6), &Lohnfall::Steuerklasse},
    {"Kinderfreibetraege", {5, 2, FeldRegel::Halbe, 0, 12}, &Lohnfall::Kinderfreibetraege},
    {"Freibetrag", {11, 7, FeldRegel::NegativNull}, &Lohnfall::Freibetrag},
    {"Versorgungsbezuege", {11, 7, FeldRegel::NegativNull}, &Lohnfall::Versorgungsbezuege},
    {"Bruttolohn", lohneingaben::kBetrag, &Lohnfall::Bruttolohn},
    {"SteuerpflLohn", lohneingaben::kLohnTeil, &Lohnfall::SteuerpflLohn, &Lohnfall::Bruttolohn},
    {"SVpflLohn", lohneingaben::kLohnTeil, &Lohnfall::SVpflLohn, &Lohnfall::SteuerpflLohn},
    {"AbzugZuzahlung", lohneingaben::kLohnTeil, &Lohnfall::AbzugZuzahlung},
}};

static_assert(std::string_view(kLohnEingaben[EingabeSteuerpflLohn].name) == "SteuerpflLohn");
static_assert(std::string_view(kLohnEingaben[EingabeAbzugZuzahlung].name) == "AbzugZuzahlung");

// The day or week count is asked only for the day and week tables.
constexpr bool ZeitraumGezaehlt(double steuertabelle) {
  return steuertabelle == 2 || steuertabelle == 3;
}

// A count a case can mean: a negative count would give negative contributions
// and a net wage above the gross wage.
constexpr bool ZeitraumZulaessig(double tageWochen) {
  return tageWochen >= 0;
}

// The count the form keeps for a typed one: 0 days or weeks count as 1.
constexpr double ZeitraumAnzahl(double tageWochen) {
  return tageWochen == 0 ? 1 : tageWochen;
}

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
