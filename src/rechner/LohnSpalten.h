// The input columns of a payroll case: the fields of the net wage form with
// their widths and checks.
#pragma once

#include <array>
#include <string_view>

#include "engine/Lohnfall.h"
#include "rechner/CsvDurchlauf.h"

namespace kalvora {

namespace lohnspalten {
constexpr FeldArt Code(double von, double bis) {
  return {2, 1, FeldRegel::Ganz, von, bis};
}
inline constexpr FeldArt kBetrag{11, 7};
inline constexpr FeldArt kLohnTeil{11, 7, FeldRegel::Hoechstens, 0, 20000000};
}  // namespace lohnspalten

inline constexpr size_t kLohnSpalten = 17;
inline constexpr size_t kSpalteSteuerpflLohn = 14;
inline constexpr size_t kSpalteSVpflLohn = 15;

// Indexed like kLohnZiele.
inline constexpr std::array<EingabeSpalte, kLohnSpalten> kLohnEingaben{{
    {"Steuertabelle", lohnspalten::Code(0, 4)},
    {"TageWochen", {3, 2}},
    {"Tabellenart", lohnspalten::Code(1, 4)},
    {"Krankenkasse", lohnspalten::Code(0, 5)},
    {"RVPflicht", lohnspalten::Code(0, 1)},
    {"AVPflicht", lohnspalten::Code(0, 1)},
    {"PVPflicht", lohnspalten::Code(0, 1)},
    {"KiStPflicht", lohnspalten::Code(0, 1)},
    {"Altersentlastung", lohnspalten::Code(0, 1)},
    {"Steuerklasse", lohnspalten::Code(0, 6)},
    {"Kinderfreibetraege", {5, 2, FeldRegel::Halbe, 0, 12}},
    {"Freibetrag", {11, 7, FeldRegel::NegativNull}},
    {"Versorgungsbezuege", {11, 7, FeldRegel::NegativNull}},
    {"Bruttolohn", lohnspalten::kBetrag},
    {"SteuerpflLohn", lohnspalten::kLohnTeil},
    {"SVpflLohn", lohnspalten::kLohnTeil},
    {"AbzugZuzahlung", lohnspalten::kLohnTeil},
}};

inline constexpr std::array<double Lohnfall::*, kLohnSpalten> kLohnZiele{
    &Lohnfall::Steuertabelle,      &Lohnfall::TageWochen,         &Lohnfall::Tabellenart,
    &Lohnfall::Krankenkasse,       &Lohnfall::RVPflicht,          &Lohnfall::AVPflicht,
    &Lohnfall::PVPflicht,          &Lohnfall::KiStPflicht,        &Lohnfall::Altersentlastung,
    &Lohnfall::Steuerklasse,       &Lohnfall::Kinderfreibetraege, &Lohnfall::Freibetrag,
    &Lohnfall::Versorgungsbezuege, &Lohnfall::Bruttolohn,         &Lohnfall::SteuerpflLohn,
    &Lohnfall::SVpflLohn,          &Lohnfall::AbzugZuzahlung,
};

static_assert(std::string_view(kLohnEingaben[kSpalteSteuerpflLohn].name) == "SteuerpflLohn");
static_assert(std::string_view(kLohnEingaben[kSpalteSVpflLohn].name) == "SVpflLohn");

// The case a row describes: the form's start values, the given values, and
// what Enter on the untouched fields does (SteuerpflLohn takes Bruttolohn,
// SVpflLohn takes SteuerpflLohn, a day or week count of 0 becomes 1).
Lohnfall LohnfallAusZeile(const double* werte, const bool* gegeben);

}  // namespace kalvora
