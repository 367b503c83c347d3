// The header of a CSV job: which input of the job each column feeds.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "csvlauf/Csv.h"
#include "csvlauf/Zeilenleser.h"
#include "engine/Eingabenamen.h"

namespace kalvora {

// A column that is no input of the job: passed through to the output as it is.
inline constexpr size_t kDurchgereicht = static_cast<size_t>(-1);

// A header name with its umlauts and ß written as the inputs' names write
// them (ae, oe, ue, ss): "Kinderfreibeträge" as the form spells it, in UTF-8
// or in Windows-1252, is the column Kinderfreibetraege. Other bytes stay.
std::string UmlauteUmschreiben(std::string_view name);

// Fills `zuordnung` with the input each column of `kopf` feeds (its index in
// `eingaben`) or kDurchgereicht. Names are matched after the blanks around
// them (and a UTF-8 byte order mark) are dropped and the umlauts written
// out, by an input's name or its older name. Returns why the header is unusable, empty when it is
// usable: a column named twice, no input column at all, or a name that is only a slip away from an
// input's name (another case, a letter missing, added, changed or two letters swapped), which would
// otherwise pass through while its input silently kept its start value.
std::string SpaltenZuordnen(const CsvSatz& kopf, std::span<const EingabeSpalte> eingaben,
                            std::vector<size_t>& zuordnung);
// The same for column names given as they are (the columns of a data frame).
std::string SpaltenZuordnen(std::span<const std::string_view> kopf,
                            std::span<const EingabeSpalte> eingaben,
                            std::vector<size_t>& zuordnung);

// The header of a payroll case (lohn, netto): each column's input (its index
// in kLohnEingaben) by any accepted spelling (Eingabenamen.h), or
// kDurchgereicht. Returns why the header is unusable, empty when it is
// usable: a column named twice, no input column at all, a name that is a
// slip of the keys for an input's name or names one in other words (it
// would otherwise pass through while its input kept its start value), or an
// input that must be given (OhneWert::MussGegeben) without its column.
std::string FallSpaltenZuordnen(std::span<const std::string_view> kopf, Fallmodus modus,
                                std::vector<size_t>& zuordnung);
std::string FallSpaltenZuordnen(const CsvSatz& kopf, Fallmodus modus,
                                std::vector<size_t>& zuordnung);

}  // namespace kalvora
