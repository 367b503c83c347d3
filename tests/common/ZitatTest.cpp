#include "common/Zitat.h"

#include <gtest/gtest.h>

namespace kalvora {
namespace {

// Nothing a terminal takes as a control reaches it raw: C0, DEL and C1, the
// latter as single bytes 80h-9Fh or as UTF-8 (C2 80 to C2 9F). Letters stay,
// in UTF-8 (also those whose bytes hold 80h-9Fh, like € = E2 82 AC) and as
// single Latin-1 bytes.
TEST(Zitat, EscapesEveryControlAndKeepsLetters) {
  const struct {
    std::string ein;
    std::string aus;
  } faelle[] = {
      {"a\x1B[31mb", R"("a\x1B[31mb")"},
      {"a\x7F", R"("a\x7F")"},
      {std::string("\r\n\t\0", 4), R"("\r\n\t\0")"},
      {"a\x85z", R"("a\x85z")"},
      {"\x9B"
       "31m",
       R"("\x9B31m")"},
      {"a\xC2\x85z", R"("a\xC2\x85z")"},
      {"\xC2\x9B"
       "2J",
       R"("\xC2\x9B2J")"},
      {"\xC2\x80", R"("\xC2\x80")"},
      {"\xC2\xA0\xC3\xBC\xE2\x82\xAC", "\"\xC2\xA0\xC3\xBC\xE2\x82\xAC\""},  // NBSP, ü, €
      {"M\xFCller", "\"M\xFCller\""},                                        // Latin-1 ü
      // an overlong form is no character: its lead byte stays, the rest are C1
      {"\xE0\x82\x85",
       "\"\xE0"
       R"(\x82\x85")"},
  };
  for (const auto& f : faelle) EXPECT_EQ(Zitat(f.ein), f.aus) << f.aus;
}

}  // namespace
}  // namespace kalvora
