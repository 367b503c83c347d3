/*
 * Checks FeldPruefen, which turns the text of one cell into a value or an error message according
 * to the kind of field. One table covers which texts are accepted and with what value, the other
 * the exact wording of the refusals.
 */
#include "csvlauf/Eingabefeld.h"

#include <gtest/gtest.h>

namespace kalvora {
namespace {

// Blanks around a number do not count towards the width: " 3 " fits a field of two. A decimal
// comma is read as a point.
TEST(FeldPruefen, ChecksLikeTheForm) {
  const FeldArt code{2, 1, FeldRegel::Ganz, 0, 6};
  const FeldArt kinder{5, 2, FeldRegel::Halbe, 0, 12};
  // This rule accepts halves only, so 2.5 passes and 2.3 does not; 12.5 is a half but lies above
  // 12.
  const FeldArt betrag{11, 7};
  // A negative entry is accepted here but counts as 0, as "-100" shows.
  const FeldArt freibetrag{11, 7, FeldRegel::NegativNull};
  const FeldArt lohnteil{11, 7, FeldRegel::Hoechstens, 0, 20000000};
  const struct {
    const char* text;
    // The table only refers to the field kinds above, so they must live as long as it does.
    const FeldArt& art;
    bool gut;
    double wert;
  } faelle[] = {
      {"6", code, true, 6},
      {"7", code, false, 0},
      {"1.", code, true, 1},
      {"1.5", code, false, 0},  // three cells in a field of two
      {"-1", code, false, 0},
      {" 3 ", code, true, 3},
      {"x", code, false, 0},
      {"2.5", kinder, true, 2.5},
      {"2,5", kinder, true, 2.5},
      {"2.3", kinder, false, 0},
      {"12.5", kinder, false, 0},
      {"12", kinder, true, 12},
      {"1234567.89", betrag, true, 1234567.89},
      {"-123456.5", betrag, true, -123456.5},
      {"12345678", betrag, false, 0},
      {"1234567.891", betrag, true, 1234567.891},
      {"1234567.8912", betrag, false, 0},  // wider than the field
      {"1e5", betrag, false, 0},
      {"1 2", betrag, false, 0},
      {"-.5", betrag, true, -0.5},
      {",5", kinder, true, 0.5},
      {"-100", freibetrag, true, 0},
      {"9999999.99", lohnteil, true, 9999999.99},
  };
  for (const auto& f : faelle) {
    const Feldpruefung e = FeldPruefen(f.text, f.art);
    EXPECT_EQ(e.fehler.empty(), f.gut) << f.text << ": " << e.fehler;
    // For a refused text the 0 in the table is only a filler and is not compared.
    if (f.gut) {
      EXPECT_EQ(e.wert, f.wert) << f.text;
    }
  }
}

// A batch file has nobody looking at its cells: a cell is a number only when
// the whole cell is one, where the field editor would read the leading number.
TEST(FeldPruefen, OnlyAWholeNumberIsANumber) {
  const FeldArt code{2, 1, FeldRegel::Ganz, 0, 6};
  const FeldArt betrag{11, 7};
  const struct {
    const char* text;
    const FeldArt& art;
    const char* fehler;
  } faelle[] = {
      {"12-3", betrag, "\"12-3\" ist keine Zahl"},
      {"5-", betrag, "\"5-\" ist keine Zahl"},
      {"-", betrag, "\"-\" ist keine Zahl"},
      {".", betrag, "\".\" ist keine Zahl"},
      {"1,000.5", betrag, "\"1,000.5\" ist keine Zahl"},
      {"--5", betrag, "\"--5\" ist keine Zahl"},
      {"abc", code, "\"abc\" ist keine Zahl"},
      {"123", code, "zu lang, das Feld hat 2 Stellen"},
      {"7", code, "\"7\" ist nicht erlaubt (erlaubt: 0 bis 6)"},
  };
  for (const auto& f : faelle) EXPECT_EQ(FeldPruefen(f.text, f.art).fehler, f.fehler) << f.text;
}

}  // namespace
}  // namespace kalvora
