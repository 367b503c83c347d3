// The net wage input form: the seventeen inputs of the payroll case as a field
// table, the frame it draws in the left half of the main frame, and the field
// display that the direct insurance comparison returns to.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LohnEingaben.h"
#include "netwage/Rechenmodus.h"
#include "shell/Formular.h"

namespace kalvora {

struct Sitzung;

// The fields are indexed like kLohnEingaben; the wage field (row 16) is the
// one the result screen returns to.
inline constexpr int kLohnfeld = EingabeBruttolohn;

// The form's fields for the mode; they refer to `s` and fill the case `f`.
// Their editors refuse a wrong key or number silently.
std::vector<Formularfeld> NettoFelder(Sitzung& s, Lohnfall& f, Rechenmodus modus);

// Full entry: the frame cleared, the title of the mode, the separator at row
// 3, the column divider and a blank help line.
void NettoRahmenZeichnen(Sitzung& s, Rechenmodus modus);

// Field display: every label at column 3 with its value, and the day or week
// count beside Steuertabelle for the day and week tables.
void NettoFelderZeigen(Sitzung& s, const Lohnfall& f, std::span<const Formularfeld> felder,
                       Rechenmodus modus);

// The key help of the result screen for the mode (76 characters, code page 437).
std::string HilfeErgebnis(Rechenmodus modus);

// The key help after a search that did not meet the wanted net wage (76
// characters, code page 437), and what the print-out of its last trial
// says in place of the headline.
std::string HilfeNichtErreicht();
std::string_view NichtErreichtText();

}  // namespace kalvora
