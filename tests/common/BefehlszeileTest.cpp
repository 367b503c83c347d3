#include "common/Befehlszeile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvora {
namespace {

// Each word taken in turn: an option's name with its value ("" for none,
// "?" where the value is missing), an operand as it stands.
std::vector<std::string> Gelesen(const std::vector<std::string>& argumente) {
  Befehlszeile zeile(argumente);
  std::vector<std::string> gelesen;
  while (zeile.Weiter()) {
    const std::string& wort = zeile.Naechstes();
    if (!Befehlszeile::IstOption(wort)) {
      gelesen.push_back(wort);
      continue;
    }
    const auto wert = zeile.Wert(wort);
    gelesen.push_back(std::string(Befehlszeile::Name(wort)) + "=" + (wert ? *wert : "?"));
  }
  return gelesen;
}

TEST(Befehlszeile, OptionsTakeTheirValueAfterTheSignOrAsTheNextWord) {
  using W = std::vector<std::string>;
  const struct {
    W argumente;
    W gelesen;
  } faelle[] = {
      {{"--von", "100", "lohn"}, {"--von=100", "lohn"}},
      {{"--von=100", "lohn"}, {"--von=100", "lohn"}},
      {{"--stamm=a=b.dat"}, {"--stamm=a=b.dat"}},  // only the first '=' separates
      {{"--stamm="}, {"--stamm="}},                // an empty value is a value
      {{"-o", "--csv"}, {"-o=--csv"}},             // the next word, whatever it is
      {{"--bis"}, {"--bis=?"}},
      // A minus before a digit, a point or a comma is a negative amount.
      {{"-5", "-.5", "-,5", "-", "--x", "-x"}, {"-5", "-.5", "-,5", "-", "--x=-x"}},
  };
  for (const auto& f : faelle) EXPECT_EQ(Gelesen(f.argumente), f.gelesen) << f.argumente[0];
}

}  // namespace
}  // namespace kalvora
