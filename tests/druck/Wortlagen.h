// Where pdftotext -bbox finds each word of a PDF, for the tests that check
// where the lines stand on the sheet.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace kalvora {

// A word's page (from 1), the top and the bottom of its box in points from
// the top of the sheet (the font's height: a little more than the line's
// cell, its accents and descenders), and its text.
struct Wortlage {
  int seite;
  double oben;
  double unten;
  std::string wort;
};

inline std::vector<Wortlage> Woerter(const std::string& pdf) {
  FILE* rohr = ::popen(("pdftotext -bbox '" + pdf + "' -").c_str(), "r");
  EXPECT_NE(rohr, nullptr);
  std::string text;
  char puffer[4096];
  for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;) text.append(puffer, n);
  EXPECT_EQ(::pclose(rohr), 0);
  std::vector<Wortlage> woerter;
  int seite = 0;
  for (std::size_t pos = 0; (pos = text.find('<', pos)) != std::string::npos; ++pos) {
    if (text.compare(pos, 6, "<page ") == 0) ++seite;
    if (text.compare(pos, 6, "<word ") != 0) continue;
    const std::size_t oben = text.find("yMin=\"", pos) + 6;
    const std::size_t unten = text.find("yMax=\"", pos) + 6;
    const std::size_t anfang = text.find('>', pos) + 1;
    woerter.push_back({seite, std::stod(text.substr(oben)), std::stod(text.substr(unten)),
                       text.substr(anfang, text.find('<', anfang) - anfang)});
  }
  return woerter;
}

}  // namespace kalvora
