// Where the lines of a page stand on the sheet: A4 portrait with the margins
// a laser printer leaves, 72 lines by default (a page of 12-inch continuous
// paper at 6 lines per inch) with the line height scaled to fit them.
#pragma once

#include "druck/Druckseite.h"

namespace kalvora {

inline constexpr double PunkteProZoll = 72;

struct Seitenmass {
  double breite = 595.2756;  // A4, 210 mm x 297 mm, in points
  double hoehe = 841.8898;
  double randSeite = 12;  // 1/6 inch left and right
  double randOben = 36;   // 1/2 inch at the top and at the bottom
  int zeilen = 72;        // lines per sheet

  // `zeilen`, at least 1.
  int ZeilenProSeite() const;
  // The height of a line in points: the printable height shared by the
  // lines (10.69 for 72 lines on A4).
  double Zeilenabstand() const;
  // The width the lines may take, in points.
  double Druckbreite() const;
};

// The factor (0 < f <= 1) by which every line of the page is narrowed so that
// the widest one fits the printable width; 1 when all fit. One factor for the
// whole page keeps the columns of its lines aligned.
double Breitenfaktor(const Druckseite& seite, const Seitenmass& mass);

}  // namespace kalvora
