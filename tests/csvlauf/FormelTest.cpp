#include "csvlauf/Formel.h"

#include <gtest/gtest.h>

#include <string>

namespace kalvora {
namespace {

// A cell that begins with =, +, -, @, tab or CR and is no number gets a '
// in front; numbers with a sign and every other text stay as they are.
TEST(Formel, FormulaCellsGetAnApostrophe) {
  const struct {
    std::string zelle;
    std::string geschrieben;
  } faelle[] = {
      {"=HYPERLINK(\"http://x\";\"a\")", "'=HYPERLINK(\"http://x\";\"a\")"},
      {"+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0"},
      {"-2+3", "'-2+3"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\t=1", "'\t=1"},
      {"\r=1", "'\r=1"},
      {"-", "'-"},
      {"-12,50", "-12,50"},
      {"+3", "+3"},
      {"-.5", "-.5"},
      {"Maier, Lena", "Maier, Lena"},
      {"a=b", "a=b"},
      {" =1", " =1"},
      {"", ""},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(FormelEntschaerft(f.zelle), f.geschrieben) << f.zelle;
    EXPECT_EQ(IstFormelzelle(f.zelle), f.zelle != f.geschrieben) << f.zelle;
  }
}

}  // namespace
}  // namespace kalvora
