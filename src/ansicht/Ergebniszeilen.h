// The rows of a payroll result, top to bottom, as the result panel, the
// print-out, the direct insurance comparison and the web page show them: the
// gross wage, each deduction of kAbzuege, the net wage, the deduction or
// supplement and the payout, with the rules between them. A row added to the
// result is one row here (a deduction: one row of kAbzuege).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Lohnfall.h"

namespace kalvora {

enum class Zeilenart {
  Posten,       // a label and its amount
  Summe,        // a total: its label two places further right
  Strich,       // "──────────" under the amounts
  Doppelstrich  // "==========" under the last total
};

// What a row stands for.
enum class Ergebnisposten { Keiner, Bruttolohn, Abzug, Nettolohn, AbzugZuzahlung, Auszahlung };

struct Abzug;

struct Ergebniszeile {
  Zeilenart art;
  std::string_view tafel;      // label on the result panel (27 characters)
  std::string_view druck;      // label on the print-out (27 characters)
  std::string_view vergleich;  // label in the comparison's left half (24 characters)
  std::string_view name;       // the value's name (batch column, the web answer's key)
  double wert = 0;
  std::string_view muster;  // the amount's display pattern
  std::string_view wort{};  // the row in plain words, as the web page labels it
  Ergebnisposten posten = Ergebnisposten::Keiner;
  const Abzug* abzug = nullptr;  // a deduction's row: its row of kAbzuege

  // The text in the amount column (code page 437): the amount in its
  // pattern, or the rule.
  std::string Betrag() const;
};

// The rows of the case `f`; `brutto` is the gross wage shown (the panel and
// the print-out of a net-to-gross search show the one found).
std::vector<Ergebniszeile> Ergebniszeilen(const Lohnfall& f, double brutto);

}  // namespace kalvora
