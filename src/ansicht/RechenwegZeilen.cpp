/*
 * Writes figures as German text and appends them, with their captions, as lines to a vector the
 * caller owns. Number text comes from Zahl or, for amounts, from SeitenBetrag, and Betrag, Figur
 * and Wort put the result into a line.
 */
#include "ansicht/RechenwegZeilen.h"

#include <cmath>

#include "ansicht/Seitenfelder.h"
#include "common/ZahlText.h"

namespace kalvora::rechenweg {

std::string Dm(double wert) {
  return SeitenBetrag(wert);
}

std::string Zahl(double wert, int stellen) {
  // Shown rounded to its places; "…" when the figure has more.
  // From 15 places on every digit the double has.
  const double skala = std::pow(10.0, stellen);
  // From 15 places on the value stays unrounded, so the difference tested next is 0 and no "…"
  // follows.
  const double gerundet = stellen >= 15 ? wert : std::round(wert * skala) / skala;
  // The tolerance keeps rounding noise from counting as further places; it grows with the value
  // but never drops below 1e-12.
  const bool mehr = std::fabs(wert - gerundet) > 1e-12 * std::fmax(1.0, std::fabs(wert));
  std::string t = ZahlText(gerundet);
  std::string vorzeichen;
  if (!t.empty() && t[0] == '-') {
    vorzeichen = "-";
    t.erase(0, 1);
  }
  if (t.empty() || t[0] == '.') t.insert(0, "0");
  const std::size_t punkt = t.find('.');
  const std::string ganz = t.substr(0, punkt);
  const std::string bruch = punkt == std::string::npos ? "" : t.substr(punkt + 1);
  std::string deutsch = vorzeichen;
  for (std::size_t i = 0; i < ganz.size(); ++i) {
    // Sets a dot where a multiple of three digits remains: "5298" gets it at i = 1, giving
    // "5.298".
    if (i > 0 && (ganz.size() - i) % 3 == 0) deutsch += '.';
    deutsch += ganz[i];
  }
  if (!bruch.empty()) deutsch += ',' + bruch;
  if (mehr) deutsch += "…";
  return deutsch;
}

std::string VorDemAbschneiden(double wert, int stellen, bool knapp) {
  // 17 takes the unrounded path in Zahl.
  return Zahl(wert, knapp ? 17 : stellen);
}

std::string Prozent(double satz) {
  return Zahl(satz, 6) + " %";
}

void Betrag(Zeilen& z, std::string text, double wert) {
  z.push_back({std::move(text), Dm(wert), wert, true});
}

Zeilen Entfaellt(std::string grund) {
  Zeilen z;
  Betrag(z, std::move(grund), 0);
  return z;
}

void Wort(Zeilen& z, std::string text) {
  z.push_back({std::move(text), {}});
}

void Figur(Zeilen& z, std::string text, std::string figur, double wert) {
  z.push_back({std::move(text), std::move(figur), wert});
}

void Abschneidehinweis(Zeilen& z, std::optional<double> dezimal, double roh, double ergebnis) {
  // Without a decimal value there is nothing to explain, and z stays as it was.
  if (!dezimal) return;
  Wort(z,
       "Hinweis: in der Gleitkommarechnung des Programms von 1994 liegt dieser Wert knapp unter " +
           Dm(*dezimal) + (std::isnan(roh) ? std::string() : " (" + Zahl(roh, 17) + ")") +
           "; auf Pfennig abgeschnitten ergibt das " + Dm(ergebnis) +
           ". Dezimal gerechnet wären es " + Dm(*dezimal) +
           "; es gilt der Wert des Programms von 1994.");
}

}  // namespace kalvora::rechenweg
