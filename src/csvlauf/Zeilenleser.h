// The rows of a job's CSV input: the header, which says which input each
// column feeds, then one row after the other, checked field by field as the
// forms check them. The batch pass and kurve read their rows with it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "csvlauf/Csv.h"
#include "csvlauf/Eingabefeld.h"

namespace kalvora {

// An input column of a job: its header name and the field it is checked as.
struct EingabeSpalte {
  const char* name;
  FeldArt art;
  const char* alterName = nullptr;  // taken as well, from files of older versions
};

class Zeilenleser {
 public:
  // `trenner`: the separator; nothing: taken from the header line.
  Zeilenleser(CsvQuelle quelle, std::span<const EingabeSpalte> eingaben,
              std::optional<char> trenner);

  // Reads the header (the separator first, when it is to be recognised).
  // False when the input holds none; otherwise `fehler`
  // says why the header is unusable, empty when it is usable.
  bool KopfLesen(std::string& fehler);
  // The next row that is not a blank line; false at the end of the input.
  bool Naechste();
  // Checks the fields of the row just read into `werte` and `gegeben`
  // (indexed like the inputs; an empty or blank field leaves both alone).
  // Returns why the row cannot be computed, empty when it can: the
  // record's own fault, its count of fields, or "Spalte <name>: <message>".
  std::string Pruefen(double* werte, bool* gegeben) const;

  const CsvSatz& Satz() const { return satz_; }
  char Trenner() const { return leser_.Trenner(); }
  size_t Spalten() const { return spalten_; }  // the header's count of fields
  std::uintmax_t Verbraucht() const { return leser_.Verbraucht(); }

 private:
  std::span<const EingabeSpalte> eingaben_;
  std::optional<char> trenner_;
  CsvLeser leser_;
  CsvSatz satz_;
  std::vector<size_t> zuordnung_;
  size_t spalten_ = 0;
};

// Checks one cell of input `spalte`: a value into `wert` and `gegeben` set;
// an empty or blank cell leaves both alone (as Enter on the untouched field).
// Returns "Spalte <name>: <message>" when the form would refuse it, empty
// when not.
std::string ZellePruefen(std::string_view text, const EingabeSpalte& spalte, double& wert,
                         bool& gegeben);

// A row's fault as the messages name it: "Zeile 7: <fehler>", or
// "Zeile 7, Spalte <name>: …" for a field's.
std::string MitZeile(long zeile, const std::string& fehler);

}  // namespace kalvora
