// The input columns of a payroll case: the inputs of the net wage form, read
// from the shared table with their names and field rules.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "csvlauf/CsvDurchlauf.h"
#include "engine/LohnEingaben.h"
#include "engine/Lohnfall.h"

namespace kalvora {

// Indexed like kLohnEingaben.
inline constexpr std::array<EingabeSpalte, kLohnEingabenZahl> kLohnSpalten = [] {
  std::array<EingabeSpalte, kLohnEingabenZahl> spalten{};
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i)
    spalten[i] = {kLohnEingaben[i].name, kLohnEingaben[i].art};
  return spalten;
}();

// The same for the net-to-gross search, where the wage field holds the
// wanted net wage: its column is Nettolohn (Bruttolohn, as earlier
// versions called it, is taken too).
inline constexpr std::array<EingabeSpalte, kLohnEingabenZahl> kNettoSpalten = [] {
  std::array<EingabeSpalte, kLohnEingabenZahl> spalten = kLohnSpalten;
  spalten[EingabeBruttolohn].alterName = spalten[EingabeBruttolohn].name;
  spalten[EingabeBruttolohn].name = "Nettolohn";
  return spalten;
}();

// Makes `fall`, a case with the form's start values, the case a row
// describes: the given values, and what Enter on the untouched fields does
// (the takeover fields take their source, a day or week count of 0 becomes
// 1). False, with `fehler` saying why, for a value the form takes but no
// case can mean: a negative day or week count.
bool LohnfallAusZeile(const double* werte, const bool* gegeben, Lohnfall& fall,
                      std::string& fehler);

}  // namespace kalvora
