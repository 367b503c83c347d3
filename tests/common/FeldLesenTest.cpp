#include "common/FeldLesen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kalvora {
namespace {

const FeldArt kCode{2, 1, FeldRegel::Ganz, 0, 6};
const FeldArt kKinder{5, 2, FeldRegel::Halbe, 0, 12};
const FeldArt kBetrag{11, 7};

TEST(FeldLesen, NumbersAsPeopleWriteThem) {
  const struct {
    const char* text;
    Zahlweise weise;
    Verstoss verstoss;
    double wert;
  } faelle[] = {
      {"4.500,50", Zahlweise::Deutsch, Verstoss::Keiner, 4500.50},
      {"4.500,50", Zahlweise::Punkt, Verstoss::KeineZahl, 0},
      {"1.500", Zahlweise::Deutsch, Verstoss::Keiner, 1500},  // a thousands point
      {"1.500", Zahlweise::Punkt, Verstoss::Keiner, 1.5},
      {"3000.50", Zahlweise::Deutsch, Verstoss::Keiner, 3000.50},  // as the page reads it
      {"1.234.567,89", Zahlweise::Deutsch, Verstoss::Keiner, 1234567.89},
      {"3000,5", Zahlweise::Punkt, Verstoss::Keiner, 3000.5},  // a comma typed as the point
      {"3\xE2\x80\x8B"
       "000",
       Zahlweise::Punkt, Verstoss::Keiner, 3000},  // zero-width space
      {" +3000 ", Zahlweise::Punkt, Verstoss::Keiner, 3000},
      {"", Zahlweise::Punkt, Verstoss::Leer, 0},
      {"   ", Zahlweise::Deutsch, Verstoss::Leer, 0},
      {"12345678", Zahlweise::Punkt, Verstoss::Vorkomma, 0},
      {"9999999.995", Zahlweise::Punkt, Verstoss::ZuGross, 0},
  };
  for (const auto& f : faelle) {
    const Feldlesung l = FeldLesen(f.text, kBetrag, f.weise);
    EXPECT_EQ(l.verstoss, f.verstoss) << f.text;
    EXPECT_EQ(l.wert, f.wert) << f.text;
  }
  // A NUL inside a number is no number (it would read as 30).
  EXPECT_EQ(FeldLesen(std::string("30\0"
                                  "00",
                                  5),
                      kBetrag, Zahlweise::Punkt)
                .verstoss,
            Verstoss::KeineZahl);
  EXPECT_EQ(FeldLesen("7", kCode, Zahlweise::Punkt).verstoss, Verstoss::NichtErlaubt);
  EXPECT_EQ(FeldLesen("1.0", kCode, Zahlweise::Punkt).verstoss, Verstoss::ZuLang);
  EXPECT_EQ(FeldLesen("III", kCode, Zahlweise::Deutsch).verstoss, Verstoss::KeineZahl);
}

// 3000 * 1.1 is 3300.0000000000005 in binary; the field holds three
// decimals, so it is 3300 and some noise. 3300.0001 is a real fourth place
// of a field that has room for it, as typing it would give; 1234567.8912 has
// no room (twelve characters in eleven cells).
TEST(FeldLesen, ANumberIsTakenAtTheFieldsPlacesWhenOnlyBinaryNoiseIsBeyond) {
  const struct {
    double zahl;
    const FeldArt& art;
    Verstoss verstoss;
    double wert;
  } faelle[] = {
      {3000 * 1.1, kBetrag, Verstoss::Keiner, 3300},
      {0.1 + 0.2, kBetrag, Verstoss::Keiner, 0.3},
      {std::nextafter(1234567.89, 2e7), kBetrag, Verstoss::Keiner, 1234567.89},
      {3300.0001, kBetrag, Verstoss::Keiner, 3300.0001},
      {1234567.8912, kBetrag, Verstoss::ZuLang, 0},
      {0.1 * 3 - 0.3, kBetrag, Verstoss::Keiner, 0},
      {2.5000000000000004, kKinder, Verstoss::Keiner, 2.5},
      {1.0000000000000002, kCode, Verstoss::Keiner, 1},
      {1.5, kCode, Verstoss::ZuLang, 0},
      {7, kCode, Verstoss::NichtErlaubt, 0},
      {std::numeric_limits<double>::quiet_NaN(), kCode, Verstoss::KeineZahl, 0},
  };
  for (const auto& f : faelle) {
    const Feldlesung l = FeldLesen(f.zahl, f.art);
    EXPECT_EQ(l.verstoss, f.verstoss) << f.zahl;
    EXPECT_EQ(l.wert, f.wert) << f.zahl;
  }
}

}  // namespace
}  // namespace kalvora
