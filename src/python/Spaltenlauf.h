// A job of the batch calculator over the columns of a data frame: the same
// header rules, field checks and results as the CSV pass, row for row, without
// text in between.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "csvlauf/CsvDurchlauf.h"

namespace kalvora {

// The cells of one input column: numbers (NaN: the cell is empty) or texts
// (nothing: the cell is empty).
struct Spaltendaten {
  std::size_t eingabe = 0;  // index in the job's Eingaben()
  const double* zahlen = nullptr;
  const std::vector<std::optional<std::string>>* texte = nullptr;
};

// The results of a run: ergebnis[k * zeilen + i] is output column k of row i
// (NaN for a row with a fault), rounded to the column's places as the CSV
// writes it; fehler[i] is 0 for a row computed, else 1 + the index of why
// it has no result in `meldungen` (each text once: a fault that repeats
// costs a row no more than a result does). Each thread writes its own rows
// only, so the pages of the arrays are first touched by the thread that
// fills them.
struct Spaltenergebnis {
  std::unique_ptr<double[]> ergebnis;
  std::unique_ptr<std::uint32_t[]> fehler;
  std::vector<std::string> meldungen;
};

// Which column feeds which input, as the CSV header would (the names as
// given, matched like header names): kDurchgereicht for a column passed
// through. Empty `fehler` when the names are usable.
std::vector<std::size_t> SpaltenZuordnung(std::span<const std::string> namen,
                                          const CsvAuftrag& auftrag, std::string& fehler);

// A number as its cell in a CSV file would hold it: the shortest text that
// reads back as the same value, which the field checks then take as typed.
std::string Zellentext(double wert);

// Makes the job anew: each thread computes with its own.
using Auftragsquelle = std::function<std::unique_ptr<CsvAuftrag>()>;

// Computes `zeilen` rows, on up to `faeden` threads (parts of the rows one
// after the other). Every cell is checked as a CSV cell of the same text; a
// number as Zellentext writes it. Once `abbrechen` is set the threads stop
// within a few thousand rows and the result is incomplete.
//
// With `grenzSchritt` (pfennigs; lohn only) each row's result is one value
// instead of the job's columns: the marginal burden of the step from the
// row's gross wage to that gross wage plus `grenzSchritt`, as kurve's column
// Grenzbelastung gives it for the step, the taxable and insurable wage
// following the gross wage.
Spaltenergebnis SpaltenRechnen(const Auftragsquelle& auftrag, std::span<const Spaltendaten> spalten,
                               std::size_t zeilen, unsigned faeden,
                               const std::atomic<bool>& abbrechen,
                               std::optional<std::int64_t> grenzSchritt = std::nullopt);

}  // namespace kalvora
