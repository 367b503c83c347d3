#include "web/TabellenSchirm.h"

#include <gtest/gtest.h>

namespace kalvora {
namespace {

// Rows of `kalvora-rechner tabelle 1 3000 3000` and `tabelle 9 30000 30000`:
// each amount grouped, with a decimal comma, ending where it ended.
TEST(TabellenSchirm, AmountsInGermanInTheirPlace) {
  const struct {
    const char* gedruckt;
    const char* schirm;
  } faelle[] = {
      {"   3001.65 I,IV     441.50    I     398.33", "  3.001,65 I,IV     441,50    I     398,33"},
      {"        29970               30023             5354",
       "       29.970              30.023            5.354"},
      {"  36019.99 I,IV    5844.00    I", " 36.019,99 I,IV   5.844,00    I"},
      // No blank to spare: the row grows, one blank kept between columns.
      {"1234567.5 1000", "1.234.567,5 1.000"},
      {"x 1000", "x 1.000"},
      // The header's lines and what is no amount stay.
      {"│  Monat  │ Kl.│  Steuer  ║ Kl.│   0,5    │",
       "│  Monat  │ Kl.│  Steuer  ║ Kl.│   0,5    │"},
      {"Tabelle '94  1.2.3  12.", "Tabelle '94  1.2.3  12."},
      {"", ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(TabelleFuerDenSchirm(f.gedruckt), f.schirm) << f.gedruckt;
  EXPECT_EQ(TabelleFuerDenSchirm("  1000\n\n  2000.5\n"), " 1.000\n\n 2.000,5\n");
}

}  // namespace
}  // namespace kalvora
