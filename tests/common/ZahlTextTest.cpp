#include "common/ZahlText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

namespace kalvora {
namespace {

TEST(ZahlText, SchreibtKuerzesteFormOhneNullVorDemPunkt) {
  const struct {
    double wert;
    const char* text;
  } faelle[] = {
      {0, "0"},
      {-0.0, "0"},
      {4200, "4200"},
      {13.5, "13.5"},
      {0.85, ".85"},
      {0.5, ".5"},
      {-0.5, "-.5"},
      {-2, "-2"},
      {100000, "100000"},
      {13.125, "13.125"},
      {0.1 + 0.2, ".30000000000000004"},
      {1e-7, ".0000001"},
      {1e21, "1000000000000000000000"},
      {8.55, "8.55"},
      {-1234567.89, "-1234567.89"},
  };
  for (const auto& f : faelle) EXPECT_EQ(ZahlText(f.wert), f.text) << f.wert;
}

TEST(ZahlText, LiestSichAlsDerselbeWertZurueck) {
  std::mt19937_64 zufall(1994);
  std::uniform_int_distribution<int> exponent(-320, 308);
  std::uniform_real_distribution<double> mantisse(-10, 10);
  for (int i = 0; i < 20000; ++i) {
    const double wert = std::ldexp(mantisse(zufall), exponent(zufall) / 3);
    const std::string text = ZahlText(wert);
    ASSERT_EQ(std::strtod(text.c_str(), nullptr), wert) << text;
    ASSERT_EQ(text.find_first_of("eE "), std::string::npos) << text;
  }
  EXPECT_EQ(std::strtod(ZahlText(std::numeric_limits<double>::denorm_min()).c_str(), nullptr),
            std::numeric_limits<double>::denorm_min());
}

TEST(ZahlFrei, BlankOderMinusDavorUndEinBlankDahinter) {
  EXPECT_EQ(ZahlFrei(3), " 3 ");
  EXPECT_EQ(ZahlFrei(1.5), " 1.5 ");
  EXPECT_EQ(ZahlFrei(0.5), " .5 ");
  EXPECT_EQ(ZahlFrei(-2), "-2 ");
  EXPECT_EQ(ZahlFrei(0), " 0 ");
}

}  // namespace
}  // namespace kalvora
