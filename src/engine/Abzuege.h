// The seven deductions of a payroll case: one row each, walked by everything
// that shows them (the result panel, the print-out, the direct insurance
// comparison, the batch tool's columns, its chart's legend and the web
// module): their names and members. A deduction added is one row here and
// one of labels in the view (ansicht/Ergebniszeilen.cpp), which shows every
// amount in the display pattern of amounts.
#pragma once

#include <array>
#include <string_view>

#include "engine/Lohnfall.h"

namespace kalvora {

// Which deduction a row is: the key of its steps in an Abrechnungsweg and of
// its Rechenweg.
enum class Abzugsart {
  Lohnsteuer,
  Kirchensteuer,
  Krankenversicherung,
  Rentenversicherung,
  Arbeitslosenversicherung,
  Pflegeversicherung,
  Arbeitskammer
};

struct Abzug {
  Abzugsart art;
  std::string_view name;     // the deduction in words, also the chart's legend
  std::string_view spalte;   // the member's name: the batch tool's column, the web answer's key
  double Lohnfall::*betrag;  // the member of the case that holds it
};

// In the order of the panel, below the gross wage. (The labels of the panel,
// the print-out and the comparison are the view's, ansicht/Ergebniszeilen.cpp.)
inline constexpr std::array<Abzug, 7> kAbzuege{{
    {Abzugsart::Lohnsteuer, "Lohnsteuer", "Lohnsteuer", &Lohnfall::Lohnsteuer},
    {Abzugsart::Kirchensteuer, "Kirchensteuer", "Kirchensteuer", &Lohnfall::Kirchensteuer},
    {Abzugsart::Krankenversicherung, "Krankenversicherung", "KVBeitrag", &Lohnfall::KVBeitrag},
    {Abzugsart::Rentenversicherung, "Rentenversicherung", "RVBeitrag", &Lohnfall::RVBeitrag},
    {Abzugsart::Arbeitslosenversicherung, "Arbeitslosenversicherung", "AVBeitrag",
     &Lohnfall::AVBeitrag},
    {Abzugsart::Pflegeversicherung, "Pflegeversicherung", "PVBeitrag", &Lohnfall::PVBeitrag},
    {Abzugsart::Arbeitskammer, "Arbeitskammer", "AKBeitrag", &Lohnfall::AKBeitrag},
}};

}  // namespace kalvora
