#include "common/Muster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace kalvora {
namespace {

struct MusterFall {
  double wert;
  const char* muster;
  const char* text;
};

TEST(Muster, RoundsAlignsAndMarksOverflow) {
  const MusterFall faelle[] = {
      {441.5, "#######.##", "    441.50"},
      {0, "#######.##", "      0.00"},
      {0.5, "##.##", " 0.50"},
      {-0.5, "##.##", "-0.50"},
      {-12.345, "#######.##", "    -12.35"},  // -12.3450000000000006...
      // Ties decided on the exact binary value, half away from zero.
      {0.125, "##.##", " 0.13"},
      {-0.125, "##.##", "-0.13"},
      {2.5, "#", "3"},
      {-2.5, "##", "-3"},
      {1.005, "##.##", " 1.00"},  // 1.00499999999999989...
      {2.675, "##.##", " 2.67"},  // 2.67499999999999982...
      {0.15, "##.#", " 0.1"},     // 0.14999999999999999444...
      {0.25, "##.#", " 0.3"},
      // No minus sign for a value that rounds to zero.
      {-0.004, "##.##", " 0.00"},
      {-0.0, "#", "0"},
      {-1e-300, "#######.##", "      0.00"},
      // Widths: exactly full, then one character too many.
      {9999999.99, "#######.##", "9999999.99"},
      {-999999.99, "#######.##", "-999999.99"},
      {9999999.995, "#######.##", "9999999.99"},  // 9999999.99499999918...
      // Too wide: the mark and the leading characters that fit, the width kept.
      {9999999.996, "#######.##", "%10000000."},
      {-1000000, "#######.##", "%-1000000."},
      {14224111.84, "#######.##", "%14224111."},
      {12345, "###.##", "%12345"},
      {10, "#", "%"},
      {-10, "##", "%-"},
      {1e20, "#############", "%100000000000"},
      {123456789012.4, "############", "123456789012"},
      {22168, "############", "       22168"},
      {20087, "#############", "        20087"},
      {98.765, "####.##", "  98.77"},  // 98.7650000000000005...
      {4200, "######.##", "  4200.00"},
      {1234567.891, "#########.##", "  1234567.89"},
      {-5.55, "##########.#", "        -5.5"},  // -5.54999999999999982...
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(MitMuster(f.wert, f.muster), f.text) << f.wert << " in " << f.muster;
  }
}

TEST(Muster, AppendsAfterExistingText) {
  std::string zeile = "AB";
  MitMusterAnhaengen(zeile, 3.456, "###.##");
  MitMusterAnhaengen(zeile, -7, "##");
  EXPECT_EQ(zeile, "AB  3.46-7");
}

// Files read back as numbers: at least the pattern's width, an amount too
// wide written in full.
TEST(Muster, AtLeastThePatternsWidth) {
  const MusterFall faelle[] = {
      {441.5, "#######.##", "    441.50"},
      {9999999.99, "#######.##", "9999999.99"},
      {9999999.996, "#######.##", "10000000.00"},
      {-1000000, "#######.##", "-1000000.00"},
  };
  for (const auto& f : faelle) {
    std::string text = "X";
    MindestensMusterbreiteAnhaengen(text, f.wert, f.muster);
    EXPECT_EQ(text, std::string("X") + f.text) << f.wert;
  }
}

TEST(Muster, RoundedNumberWithoutPadding) {
  EXPECT_EQ(ZahlGerundet(1912.77, 2), "1912.77");
  EXPECT_EQ(ZahlGerundet(-0.001, 2), "0.00");
  EXPECT_EQ(ZahlGerundet(0.0625, 3), "0.063");
  EXPECT_EQ(ZahlGerundet(12.5, 0), "13");
  EXPECT_EQ(ZahlGerundet(5e-5, 3), "0.000");
  // From 2^52 on every double is whole: its exact digits, zeros behind the
  // point. 2^52 = 4503599627370496, 2^70 = 1180591620717411303424.
  EXPECT_EQ(ZahlGerundet(4503599627370496.0, 2), "4503599627370496.00");
  EXPECT_EQ(ZahlGerundet(-1e20, 1), "-100000000000000000000.0");
  EXPECT_EQ(ZahlGerundet(std::ldexp(1.0, 70), 3), "1180591620717411303424.000");
  EXPECT_EQ(ZahlGerundet(std::ldexp(1.0, 70), 0), "1180591620717411303424");
}

// Each count of digits before the point, at each count of places: the
// places keep their leading zeros, the digits change count at each power of
// ten, and a whole part beyond 32 bits (2^32 = 4294967296) is written whole.
// A value, its count of places and its text.
struct Gerundet {
  double wert;
  int stellen;
  const char* text;
};

TEST(Muster, EveryCountOfDigitsAndPlacesIsWrittenWhole) {
  const Gerundet faelle[] = {
      {0, 0, "0"},
      {0, 2, "0.00"},
      {0.05, 2, "0.05"},    // 0.05000000000000000277...
      {0.007, 3, "0.007"},  // 0.00700000000000000015...
      {-7.25, 1, "-7.3"},   // exact, half away from zero
      {9.99, 2, "9.99"},
      {10, 2, "10.00"},
      {99, 0, "99"},
      {100, 0, "100"},
      {999.5, 0, "1000"},  // exact, half away from zero
      {42949672.96, 2, "42949672.96"},
      {4294967296.5, 1, "4294967296.5"},
      {12345678901234.5, 3, "12345678901234.500"},
      {999999999999999, 0, "999999999999999"},
      {1e15, 2, "1000000000000000.00"},
  };
  for (const auto& f : faelle) EXPECT_EQ(ZahlGerundet(f.wert, f.stellen), f.text) << f.text;
}

// The number a rounded text stands for is the double that text reads back
// as: the decision is taken on the exact binary value, as for the text.
TEST(Muster, RoundedValueIsTheDoubleOfItsText) {
  const struct {
    double wert;
    int stellen;
    double erwartet;
  } faelle[] = {
      {0.125, 2, 0.13},                // exactly a half: away from zero
      {1.005, 2, 1.0},                 // stored a hair below 1.005
      {-3.456, 2, -3.46},              //
      {12 * 0.010000000001, 2, 0.12},  // a chamber levy a hair above 0.12
      {4000 - 0.1 - 0.2, 2, 3999.7},   // a net wage with the noise of its subtractions
      {999.9951, 2, 1000.0},           // the rounding carries into a new digit
      {12.5, 0, 13},                   //
      {0.0625, 3, 0.063},              //
      {1e17 + 0.5, 2, 1e17},           // from 2^52 on the double itself
  };
  for (const auto& f : faelle) EXPECT_EQ(ZahlGerundetWert(f.wert, f.stellen), f.erwartet) << f.wert;
  // No negative zero: the text has no minus sign either.
  EXPECT_FALSE(std::signbit(ZahlGerundetWert(-0.001, 2)));
  EXPECT_THROW(ZahlGerundetWert(1, 4), std::invalid_argument);
}

TEST(Muster, GermanNumbersGroupThousandsWithPointsAndTakeAComma) {
  const Gerundet faelle[] = {
      {0, 0, "0"},
      {100, 0, "100"},
      {999.5, 0, "1.000"},  // rounded first, then grouped
      {12345.5, 1, "12.345,5"},
      {-1234567.891, 2, "-1.234.567,89"},
      {-999, 0, "-999"},
      {-0.004, 2, "0,00"},  // no minus before a zero
  };
  for (const auto& f : faelle) EXPECT_EQ(DeutscheZahl(f.wert, f.stellen), f.text) << f.wert;
}

TEST(Muster, RefusesUnknownPatterns) {
  for (const char* muster : {"", ".", "#,##", "##.#.#", "#.####", "X"}) {
    EXPECT_THROW(MitMuster(1, muster), std::invalid_argument) << muster;
  }
}

}  // namespace
}  // namespace kalvora
