#include "common/DeutscheEingabe.h"

#include <gtest/gtest.h>

namespace kalvora {
namespace {

TEST(ZahlAusDeutsch, ANumberTypedTheGermanWayAsTheFieldChecksReadIt) {
  const struct {
    const char* getippt;
    const char* gelesen;
  } faelle[] = {
      {"1.000.000", "1000000"},
      {"3.000,50", "3000.50"},
      {"13,4", "13.4"},
      {"1.000", "1000"},
      {"-1.500,5", "-1500.5"},
      {"+12.345,", "+12345."},
      {" 3000 ", "3000"},
      {",5", ".5"},
      {"\xE2\x88\x92"
       "50,5",
       "-50.5"},  // the minus sign U+2212
      {"3000,50", "3000.50"},
      {"1.000.000,5", "1000000.5"},
      // Not German groups: left to the field checks as they stand.
      {"3000.50", "3000.50"},
      {"1.5", "1.5"},
      {"1.0000", "1.0000"},
      {"12-3", "12-3"},
      {"1.000.00", "1.000.00"},
      {"1,000,000", "1,000,000"},
      {".000", ".000"},
      {"", ""},
      {"1.000,5x", "1.000,5x"},
      {"1234.567", "1234.567"},
      {"3.00,5", "3.00,5"},  // points that are no thousands before a comma
  };
  for (const auto& f : faelle) EXPECT_EQ(ZahlAusDeutsch(f.getippt), f.gelesen) << f.getippt;
}

}  // namespace
}  // namespace kalvora
