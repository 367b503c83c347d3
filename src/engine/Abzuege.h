// The seven deductions of a payroll case: one row each, walked by everything
// that shows them (the result panel, the print-out, the direct insurance
// comparison, the batch tool's columns, its chart's legend and the web
// module). A deduction renamed or added is one row here.
#pragma once

#include <array>
#include <string_view>

#include "common/Muster.h"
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
  std::string_view name;       // the deduction in words, also the chart's legend
  std::string_view spalte;     // the member's name: the batch tool's column, the web answer's key
  std::string_view tafel;      // label on the result panel (27 characters)
  std::string_view druck;      // label on the print-out (27 characters)
  std::string_view vergleich;  // label in the comparison's left half (24 characters)
  double Lohnfall::*betrag;    // the member of the case that holds it
  std::string_view muster;     // its display pattern
};

// In the order of the panel, below the gross wage.
inline constexpr std::array<Abzug, 7> kAbzuege{{
    {Abzugsart::Lohnsteuer, "Lohnsteuer", "Lohnsteuer", "- Lohnsteuer...............",
     "- Lohnsteuer...............", "- Lohnsteuer............", &Lohnfall::Lohnsteuer,
     kBetragsmuster},
    {Abzugsart::Kirchensteuer, "Kirchensteuer", "Kirchensteuer", "- Kirchensteuer............",
     "- Kirchensteuer............", "- Kirchensteuer.........", &Lohnfall::Kirchensteuer,
     kBetragsmuster},
    {Abzugsart::Krankenversicherung, "Krankenversicherung", "KVBeitrag",
     "- Krankenversicherung......", "- Krankenversicherung......", "- Krankenversicherung...",
     &Lohnfall::KVBeitrag, kBetragsmuster},
    {Abzugsart::Rentenversicherung, "Rentenversicherung", "RVBeitrag",
     "- Rentenversicherung.......", "- Rentenversicherung.......", "- Rentenversicherung....",
     &Lohnfall::RVBeitrag, kBetragsmuster},
    {Abzugsart::Arbeitslosenversicherung, "Arbeitslosenversicherung", "AVBeitrag",
     "- Arbeitslosenversicherung.", "- Arbeitslosenversicherung.", "- Arbeitsl.versich......",
     &Lohnfall::AVBeitrag, kBetragsmuster},
    {Abzugsart::Pflegeversicherung, "Pflegeversicherung", "PVBeitrag",
     "- Pflegeversicherung.......", "- Pflegeversicherung.......", "- Pflegeversicherung....",
     &Lohnfall::PVBeitrag, kBetragsmuster},
    {Abzugsart::Arbeitskammer, "Arbeitskammer", "AKBeitrag", "- Arbeitskammer............",
     "- Arbeitskammer............", "- Arbeitskammer.........", &Lohnfall::AKBeitrag,
     kBetragsmuster},
}};

}  // namespace kalvora
