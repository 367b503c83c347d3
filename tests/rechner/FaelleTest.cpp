// The cross-face table of cases (tests/faelle/faelle.csv) through
// kalvora-rechner.
#include <gtest/gtest.h>

#include "RechnerLauf.h"
#include "faelle/Faelle.h"

namespace kalvora {
namespace {

// Turns each case marked for "datei" into CSV text, runs netto or lohn on it, and checks status,
// output and messages together.
TEST(RechnerFaelle, EachCaseOfTheTableGivesItsFiguresOrItsRefusal) {
  std::size_t gerechnet = 0;
  for (const faelle::Fall& f : faelle::Lesen()) {
    if (!f.Fuer("datei")) continue;
    const Lauf l =
        RechnerLauf({"--stamm", kDistStamm, f.netto ? "netto" : "lohn"}, faelle::DateiText(f));
    EXPECT_EQ(faelle::DateiPruefen(f, l.status, l.aus, l.meldungen), "");
    ++gerechnet;
  }
  // Without this floor, an empty table or a filter that skips every case would pass unnoticed.
  EXPECT_GE(gerechnet, 30u);
}

}  // namespace
}  // namespace kalvora
