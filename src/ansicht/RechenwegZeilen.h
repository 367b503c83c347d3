// The lines of a Rechenweg as they are written: amounts, rates and the raw
// values of the engine in German numbers, one step per line.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ansicht/Rechenweg.h"

namespace kalvora::rechenweg {

using Zeilen = std::vector<Rechenwegzeile>;

// An amount as the page writes it: "3.000,00".
std::string Dm(double wert);
// A figure with the places it has ("0,0027777778", "151,94", "5.298"),
// rounded to at most `stellen` places, with "…" when it has more.
std::string Zahl(double wert, int stellen = 12);
// A value that is truncated next: with `stellen` places, but with every
// digit the double has where it lies a hair below a pfennig (8,2999999…),
// so that the truncation can be followed.
std::string VorDemAbschneiden(double wert, int stellen, bool knapp);

// A percentage from the master data: "13,9 %".
std::string Prozent(double satz);

// A step with its amount; a line of words; a step with a figure other than an
// amount (a rate, y, p).
void Betrag(Zeilen& z, std::string text, double wert);
void Wort(Zeilen& z, std::string text);
void Figur(Zeilen& z, std::string text, std::string figur, double wert);

// The steps of a figure the case does not have: one line saying why, 0.
Zeilen Entfaellt(std::string grund);

// The note on a truncation where the double of 1994 lies a hair below the
// pfennig `dezimal` that decimal arithmetic would give; `roh` the value
// truncated (NaN: not shown), `ergebnis` what the truncation gave.
void Abschneidehinweis(Zeilen& z, std::optional<double> dezimal, double roh, double ergebnis);

}  // namespace kalvora::rechenweg

namespace kalvora::rechenweg {

// The wage tax's steps (ansicht/RechenwegLohnsteuer.cpp).
Zeilen Lohnsteuer(const LohnsteuerWeg& w, const Lohnfall& f);

}  // namespace kalvora::rechenweg
