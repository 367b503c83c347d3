#include "ansicht/TabellenZeilen.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/Cp437.h"
#include "support/Tabellentext.h"

namespace kalvora {
namespace {

std::vector<std::string> Zeilen(int tabelle, double von, double bis) {
  TabellenZeilen tabelle_(tabelle, von, bis);
  std::vector<std::string> zeilen;
  // Naechste has to replace the string's content; if it appended, this text would show up in the
  // first line.
  std::string zeile = "stale text";
  while (tabelle_.Naechste(zeile)) zeilen.push_back(zeile);
  return zeilen;
}

// The header byte for byte and the row with all 28 figures.
TEST(TabellenZeilen, MonthlyTableHeaderAndRowAsPrinted) {
  const auto zeilen = Zeilen(1, 3000, 3000);
  EXPECT_EQ(zeilen, tabellentext::Cp437(tabellentext::kMonat3000));
  // code page 437: the corner DAh, the u umlaut 84h
  EXPECT_EQ(static_cast<unsigned char>(zeilen[0][0]), 0xDA);
  EXPECT_NE(zeilen[1].find("Kinderfreibetr\x84ge"), std::string::npos);
}

TEST(TabellenZeilen, TitleOfASpecialTable) {
  // Converted to UTF-8 so that the frame characters can be compared with a readable literal.
  EXPECT_EQ(Cp437NachUtf8(Zeilen(7, 0, 0)[2]),
            "│  Woche  │ Kl.│  Steuer  ║ Kl.│   0,5    │    1     │   1,5    │     2    │   2,5    "
            "│    3     │   besondere Tabelle   Woche   '94");
}

TEST(TabellenZeilen, FirstRowIsTheNextStepEnd) {
  struct Fall {
    int tabelle;
    double von;
    const char* lohn;
  };
  // The steps of table 1 end 4.50 apart: 1003.65 + 444 * 4.50 = 3001.65.
  const Fall faelle[] = {
      {1, 1000, "   1003.65"},  {2, 100, "    100.04"},     {3, 700, "    700.37"},
      {4, 36000, "  36019.99"}, {1, 0, "      0.15"},       {2, 0, "      0.14"},
      {3, 0, "      0.02"},     {4, 0, "      1.99"},       {5, 1000, "   1003.65"},
      {8, 36000, "  36019.99"}, {1, 3001.65, "   3001.65"},  // a step end stays
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Zeilen(f.tabelle, f.von, 0)[4].substr(0, 10), f.lohn)
        << "table " << f.tabelle << " from " << f.von;
  }
}

TEST(TabellenZeilen, IncomeTaxRowsRunToTheStepAtOrAboveTheEnd) {
  EXPECT_EQ(Zeilen(9, 20000, 20100), tabellentext::Cp437(tabellentext::kGrund20000));
  EXPECT_EQ(Zeilen(10, 40000, 40200), tabellentext::Cp437(tabellentext::kSplitting40000));
  // From 0 the tables start at 5616 and 11232.
  EXPECT_EQ(Zeilen(9, 0, 0).at(4), "         5616                5669                0");
  EXPECT_EQ(Zeilen(10, 0, 0).at(4), "        11232               11339                0");
}

TEST(TabellenZeilen, RowsUntilTheEndOrOneRowWhenTheRangeIsReversed) {
  // 3010 lies between two step ends, so the row that reaches past it is still written.
  EXPECT_EQ(Zeilen(1, 3000, 3010).size(), 4u + 3 * 5);  // 3001.65, 3006.15, 3010.65
  EXPECT_EQ(Zeilen(1, 5000, 1000).size(), 4u + 5);
  EXPECT_EQ(Zeilen(9, 50000, 100).size(), 4u + 1);
}

TEST(TabellenZeilen, PageBreaksRepeatTheHeader) {
  // Wage tax: twelve rows a page, then eight empty lines and the header.
  const auto lohn = Zeilen(1, 4.65, 4.65 + 12 * 4.5);  // 13 rows
  ASSERT_EQ(lohn.size(), 4u + 12 * 5 + 8 + 4 + 5);
  // 4 header lines and 12 * 5 row lines fill 0 to 63, so the gap starts at 64.
  for (int i = 64; i < 72; ++i) EXPECT_EQ(lohn[i], "") << i;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lohn[72 + i], lohn[i]);
  // The thirteenth row: 4.65 + 12 * 4.50 = 58.65.
  EXPECT_EQ(lohn[76].substr(0, 10), "     58.65");

  // Income tax: 59 rows a page, then ten empty lines and the header.
  const auto est = Zeilen(9, 5616, 5616 + 59 * 54);  // 60 rows
  ASSERT_EQ(est.size(), 4u + 59 + 10 + 4 + 1);
  for (int i = 63; i < 73; ++i) EXPECT_EQ(est[i], "") << i;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(est[73 + i], est[i]);
  EXPECT_EQ(est[77].substr(0, 13), "         8802");
}

TEST(TabellenZeilen, RefusesUnknownTables) {
  // The constructor itself throws, before a line is requested; 0 and 11 are the nearest numbers
  // outside 1 to 10.
  EXPECT_THROW(TabellenZeilen(0, 0, 0), std::invalid_argument);
  EXPECT_THROW(TabellenZeilen(11, 0, 0), std::invalid_argument);
}

}  // namespace
}  // namespace kalvora
