// The tax tables by number as the table screen lists them and the page
// offers them (engine/TabellenStufen.h computes them).
#pragma once

#include <array>
#include <string_view>

#include "engine/TabellenStufen.h"

namespace kalvora {

inline constexpr std::array<std::string_view, kTabellenAnzahl> kTabellenMenue = {
    "<1>............ allgemeine Monatslohnsteuertabelle",
    "<2>............ allgemeine Tageslohnsteuertabelle",
    "<3>............ allgemeine Wochenlohnsteuertabelle",
    "<4>............ allgemeine Jahreslohnsteuertabelle",
    "<5>............ besondere  Monatslohnsteuertabelle",
    "<6>............ besondere  Tageslohnsteuertabelle",
    "<7>............ besondere  Wochenlohnsteuertabelle",
    "<8>............ besondere  Jahreslohnsteuertabelle",
    "<9>............ Einkommensteuer Grundtabelle",
    "<10>........... Einkommensteuer Splittingtabelle",
};

}  // namespace kalvora
