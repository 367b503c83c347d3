// The header of a CSV job: which input of the job each column feeds.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "csvlauf/Csv.h"
#include "csvlauf/Zeilenleser.h"

namespace kalvora {

// A column that is no input of the job: passed through to the output as it is.
inline constexpr size_t kDurchgereicht = static_cast<size_t>(-1);

// A header name with its umlauts and ß written as the inputs' names write
// them (ae, oe, ue, ss): "Kinderfreibeträge" as the form spells it, in UTF-8
// or in Windows-1252, is the column Kinderfreibetraege. Other bytes stay.
std::string UmlauteUmschreiben(std::string_view name);

// The input an option names ("--Kinderfreibetraege", "--kinderfreibeträge"
// without its dashes): its index in `eingaben`, by its name with the umlauts
// written out and regardless of the case of its letters; nothing for none.
std::optional<size_t> EingabeNamens(std::string_view name, std::span<const EingabeSpalte> eingaben);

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

}  // namespace kalvora
