#include "printer/DruckerSteuerung.h"

#include <gtest/gtest.h>

#include "printer/TestDrucker.h"

namespace kalvora {
namespace {

// All six strings, each sent as a line of its own, in the order of the struct.
std::string AlsZeilen(const Druckerstrings& s) {
  TestDrucker d;
  for (const auto* text : {&s.DruckerInit, &s.DruckerSchmal, &s.DruckerDichte, &s.UnterstrichAn,
                           &s.UnterstrichAus, &s.DruckerEnde}) {
    d.Zeile(*text);
  }
  return d.Bytes();
}

const std::string Epson =
    "\x1b@\r\n"
    "\x1b\x0f\r\n"
    "\r\n"  // no density string: an empty line
    "\x1b-1\r\n"
    "\x1b-0\r\n"
    "\r\n";  // no end string: an empty line
const std::string Laserjet =
    "\r\n"  // no reset string
    "\r\n"
    "\x1b(s16.66H\r\n"
    "\x1b&dD\r\n"
    "\x1b&d@\r\n"
    "\x0c\r\n";

TEST(DruckerSteuerung, EachPrinterTypeSendsItsStringsAsLines) {
  struct Fall {
    double typ;
    std::string zeilen;
  };
  for (const auto& f : {Fall{1, Epson}, Fall{2, Epson}, Fall{3, Laserjet}}) {
    Druckerstrings s;
    DruckerSteuerung(f.typ, s);
    EXPECT_EQ(AlsZeilen(s), f.zeilen) << f.typ;
  }
}

TEST(DruckerSteuerung, OtherTypesLeaveTheStringsAsTheyWere) {
  Druckerstrings s;
  DruckerSteuerung(0, s);
  EXPECT_EQ(AlsZeilen(s), std::string("\r\n\r\n\r\n\r\n\r\n\r\n"));  // empty at the start
  DruckerSteuerung(3, s);
  for (double typ : {0.0, 1.5, 2.5, 4.0, -1.0}) {
    DruckerSteuerung(typ, s);
    EXPECT_EQ(AlsZeilen(s), Laserjet) << typ;
  }
  DruckerSteuerung(1, s);
  EXPECT_EQ(AlsZeilen(s), Epson);
}

}  // namespace
}  // namespace kalvora
