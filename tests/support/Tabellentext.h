// Table print-outs as literal text (UTF-8, one string a line, no line end),
// for the tests of every way a table is printed: the lines themselves, the
// table screen, kalvora-druck. The header lines are those of the printed
// tables; the figures of the rows are the worked examples of the tables
// (wage tax of 3000.00 monthly, class I: 441.50; income tax of 20000: 2943).
#pragma once

#include <string>
#include <vector>

#include "common/Cp437.h"

namespace kalvora::tabellentext {

// clang-format off
// Table 1 (general monthly table) from 3000 to 3000: header and one row.
inline const std::vector<std::string> kMonat3000 = {
    "┌─────────┬────┬──────────╥────┬─────────────────────────────────────────────────────────────────┐",
    "│ bis DM  │ St.│  Lohn-   ║ St.│                   Zahl  der  Kinderfreibeträge                  │",
    "│  Monat  │ Kl.│  Steuer  ║ Kl.│   0,5    │    1     │   1,5    │     2    │   2,5    │    3     │   allgemeine Tabelle   Monat   '94",
    "└─────────┴────┴──────────╨────┴──────────┴──────────┴──────────┴──────────┴──────────┴──────────┘",
    "   3001.65 I,IV     441.50    I     398.33     356.16     315.08     275.08     236.16     198.25",
    "            III     260.66   II     285.50     246.25     208.08     171.00     135.00      40.75",
    "              V     760.33  III     158.00      54.00       0.00       0.00       0.00       0.00",
    "             VI     823.16   IV     419.75     398.33     377.08     356.16     335.50     315.08",
    "",
};

// Table 9 (basic table) from 20000 to 20100.
inline const std::vector<std::string> kGrund20000 = {
    "┌────────────────────────────────┬───────────────────┐",
    "│   zu versteuerndes Einkommen   │ Einkommensteuer 94│",
    "│      von               bis     │ Grundtabelle      │",
    "└────────────────────────────────┴───────────────────┘",
    "        19980               20033             2943",
    "        20034               20087             2955",
    "        20088               20141             2968",
    "        20142               20195             2980",
};

// Table 10 (splitting table) from 40000 to 40200.
inline const std::vector<std::string> kSplitting40000 = {
    "┌────────────────────────────────┬───────────────────┐",
    "│   zu versteuerndes Einkommen   │ Einkommensteuer 94│",
    "│      von               bis     │ Splittingtabelle  │",
    "└────────────────────────────────┴───────────────────┘",
    "        39960               40067             5886",
    "        40068               40175             5910",
    "        40176               40283             5936",
    "        40284               40391             5960",
};
// clang-format on

// The lines as the printer gets them: code page 437 bytes.
inline std::vector<std::string> Cp437(const std::vector<std::string>& zeilen) {
  std::vector<std::string> bytes;
  for (const std::string& z : zeilen) bytes.push_back(Utf8NachCp437(z));
  return bytes;
}

}  // namespace kalvora::tabellentext
