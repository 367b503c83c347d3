// Display patterns: "#" is a digit position, "." the decimal point, for
// example "####.##". Every amount on screen, on paper and in Direkt.dat
// goes through these functions.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace kalvora {

// The pattern of every amount of the net wage form, the result panel, the
// print-outs, the comparison, the tax tables and Direkt.dat.
inline constexpr std::string_view kBetragsmuster = "#######.##";

// The value rounded to `nachkommastellen` places (0 to 3), half away from zero
// as decided on the exact binary value (0.125 -> "0.13", 1.005 -> "1.00"),
// with a minus directly before the first digit, a digit before the point
// always, and no "-0.00". Appends to `ziel`; allocates only when it grows.
void ZahlGerundetAnhaengen(std::string& ziel, double wert, int nachkommastellen);

// The longest of these texts: the 309 digits of the largest double, a minus,
// a point and three places.
inline constexpr std::size_t kZahlGerundetHoechstens = 320;
// The same text into `ziel`, which has room for kZahlGerundetHoechstens
// bytes (some behind the text may be written too), with `punkt` as the
// decimal point; returns its length.
std::size_t ZahlGerundetSchreiben(char* ziel, double wert, int nachkommastellen, char punkt = '.');
// The values `werte`, each with its count of places, one after the other
// with `trenner` between them, into `ziel`, which has room for
// kZahlGerundetHoechstens + 1 bytes for each; returns the length.
std::size_t ZahlenGerundetSchreiben(char* ziel, std::span<const double> werte,
                                    std::span<const int> nachkommastellen, char trenner,
                                    char punkt);

// The same text as a string: ZahlGerundet(-3.456, 2) is "-3.46".
std::string ZahlGerundet(double wert, int nachkommastellen);

// The number that text stands for, as the double it reads back as:
// ZahlGerundetWert(0.125, 2) is 0.13, ZahlGerundetWert(-0.001, 2) is 0.
// Values that are not finite stay as they are.
double ZahlGerundetWert(double wert, int nachkommastellen);

// The value in a display pattern, always exactly as wide as the pattern:
// rounded as above and right-aligned ("##.##" and 0.5 give " 0.50"). A value
// too wide for the pattern shows the overflow mark "%" followed by the
// leading characters of the rounded number that fit ("%1234" for 12345 in
// "###.##"), so that it never runs over the field's end. Throws
// std::invalid_argument for a pattern of other characters, with two points
// or more than three places after the point.
void MitMusterAnhaengen(std::string& ziel, double wert, std::string_view muster);
std::string MitMuster(double wert, std::string_view muster);

// The value rounded to the pattern's places and right-aligned in at least the
// pattern's width; a value too wide for it is written in full, wider than the
// pattern, without a mark (for files read back as numbers).
void MindestensMusterbreiteAnhaengen(std::string& ziel, double wert, std::string_view muster);

// A number as a German reader writes it: rounded as above, a point between
// thousands, a comma before the places (12345.5 with 1 place: "12.345,5").
std::string DeutscheZahl(double wert, int stellen);

// A decimal text ("3001.65", "13.4", "560") as a German reader writes it,
// with the places it has ("3.001,65", "13,4", "560").
std::string DeutscheZahlWieGeschrieben(std::string_view zahl);

}  // namespace kalvora
