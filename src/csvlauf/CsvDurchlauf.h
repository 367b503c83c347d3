// One pass of a CSV job: header, then one output row for every input row.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "csvlauf/Csv.h"
#include "csvlauf/Fortschrittsanzeige.h"
#include "csvlauf/Zeilenleser.h"

namespace kalvora {

// The header name of an output column and the decimals its values are written
// with (rounded as the display patterns round).
struct AusgabeSpalte {
  const char* name;
  int nachkommastellen;
};

// What a job computes from the checked values of one row.
class CsvAuftrag {
 public:
  virtual ~CsvAuftrag() = default;
  virtual std::span<const EingabeSpalte> Eingaben() const = 0;
  virtual std::span<const AusgabeSpalte> Ausgaben() const = 0;
  // Whether the inputs are those of a payroll case (kLohnEingaben), read by
  // the case's reader in this mode; nothing for any other job.
  virtual std::optional<Fallmodus> Fall() const { return std::nullopt; }
  // `werte` and `gegeben` are indexed like Eingaben(); a column that is
  // missing or empty is not given. Fills `ergebnis` (indexed like
  // Ausgaben()) and returns true, or sets `fehler` to why the row has no
  // result and returns false.
  virtual bool Rechnen(const double* werte, const bool* gegeben, double* ergebnis,
                       std::string& fehler) = 0;
  // For a job whose inputs are a payroll case (Fall()): the same from the case
  // its reader read, as LohnfallAusZeile would make it of the inputs' values.
  // By default through Rechnen, every input given as the case holds it.
  virtual bool FallRechnen(const Lohnfall& fall, double* ergebnis, std::string& fehler);
};

// One output column of a job whose row result is an `Ergebnis`: its name, its
// decimals and how its value is read from the result. A job's columns are one
// table of these, so a column cannot come without its value.
// A column is written with all three; one without its value does not compile.
// (The value is not checked against null in a constant expression: where it
// is a function of a template, a sanitizing build cannot tell that there.)
template <class Ergebnis>
struct Ausgabe {
  using Wert = double (*)(const Ergebnis&);
  const char* name = nullptr;
  int nachkommastellen = 0;
  Wert wert = nullptr;

  constexpr Ausgabe() = default;  // an empty slot, filled before use
  constexpr Ausgabe(const char* n, int stellen, Wert w)
      : name(n), nachkommastellen(stellen), wert(w) {}
  Ausgabe(const char*, int, std::nullptr_t) = delete;
};

// What a table of columns must be: every column named (not "Fehler", the
// column the pass adds), each name once, with 0 to 2 decimals.
// `spalten`: an array of Ausgabe.
template <class Spalten>
constexpr bool AusgabenStimmig(const Spalten& spalten) {
  for (std::size_t i = 0; i < std::size(spalten); ++i) {
    const auto& a = spalten[i];
    if (a.name == nullptr) return false;
    const std::string_view name = a.name;
    if (name.empty() || name == "Fehler") return false;
    if (a.nachkommastellen < 0 || a.nachkommastellen > 2) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (name == spalten[j].name) return false;
  }
  return true;
}

// The tables `teile` one after the other, as one table.
template <class Ergebnis, std::size_t... N>
constexpr std::array<Ausgabe<Ergebnis>, (N + ...)> Verketten(
    const std::array<Ausgabe<Ergebnis>, N>&... teile) {
  std::array<Ausgabe<Ergebnis>, (N + ...)> alle{};
  std::size_t k = 0;
  (
      [&] {
        for (const Ausgabe<Ergebnis>& a : teile) alle[k++] = a;
      }(),
      ...);
  return alle;
}

// A job whose output columns come from one table: it computes its `Ergebnis`
// of a row in Berechnen, and each column's value is read from that.
template <class Ergebnis>
class SpaltenAuftrag : public CsvAuftrag {
 public:
  std::span<const AusgabeSpalte> Ausgaben() const final { return koepfe_; }
  bool Rechnen(const double* werte, const bool* gegeben, double* ergebnis,
               std::string& fehler) final {
    Ergebnis e{};
    if (!Berechnen(werte, gegeben, e, fehler)) return false;
    Spaltenwerte(e, ergebnis);
    return true;
  }

 protected:
  explicit SpaltenAuftrag(std::span<const Ausgabe<Ergebnis>> spalten) : spalten_(spalten) {
    for (const Ausgabe<Ergebnis>& a : spalten) koepfe_.push_back({a.name, a.nachkommastellen});
  }
  // Each column's value of `e` into `ergebnis`.
  void Spaltenwerte(const Ergebnis& e, double* ergebnis) const {
    for (std::size_t i = 0; i < spalten_.size(); ++i) ergebnis[i] = spalten_[i].wert(e);
  }
  // `e` starts value-initialised; false with `fehler` set when the row has no result.
  virtual bool Berechnen(const double* werte, const bool* gegeben, Ergebnis& e,
                         std::string& fehler) = 0;

 private:
  std::span<const Ausgabe<Ergebnis>> spalten_;
  std::vector<AusgabeSpalte> koepfe_;
};

// One row of a job: Rechnen, and a result that is not a finite number (from
// master data that make no sense) is a fault of the row too.
bool ZeileRechnen(CsvAuftrag& auftrag, const double* werte, const bool* gegeben, double* ergebnis,
                  std::string& fehler);
// The same for a payroll case's job with the case its reader read.
bool FallZeileRechnen(CsvAuftrag& auftrag, const Lohnfall& fall, double* ergebnis,
                      std::string& fehler);

// Exit status of a pass: every row computed, some row failed, or the input
// unusable (no header, a repeated column, a column name that looks mistyped).
enum Beendigung : int { AlleGerechnet = 0, ZeilenFehlerhaft = 1, Unbrauchbar = 2 };

struct CsvOptionen {
  // The separator; nothing: taken from the header line (',', ';' or tab).
  std::optional<char> trenner;
  // Shows how far the pass is; with the size of the input in bytes, when it
  // is known, also the share done.
  Fortschrittsanzeige* fortschritt = nullptr;
  std::optional<std::uintmax_t> eingabeGroesse;
  // Whether the output starts with its header line. Without it the results
  // of the parts of one file can be joined behind a single header (and the
  // columns passed through are not named again for each part).
  bool kopfzeile = true;
  // Input cells a spreadsheet would take as a formula get a ' in front
  // (FormelEntschaerft); otherwise they come back byte for byte.
  bool formelnEntschaerfen = false;
  // What each message begins with: the program's name, or nothing where
  // the messages are shown beside the file (the web page).
  const char* meldungsVorsatz = "kalvora-rechner: ";
  // Lines of the whole file that stand between the header and the first
  // row read (a part of a file behind its header line): the messages name
  // the rows by their line in the whole file.
  long zeilenVersatz = 0;
  // Whether the input is in Windows-1252 up to its first row (a part of a
  // file: as the file's earlier part showed); nothing: as its header and
  // the bytes read ahead behind it show.
  std::optional<bool> windows1252 = std::nullopt;
};

// Reads CSV from `ein` and writes CSV to `aus` with the same separator (and
// with ';' decimal commas), line end (CR LF where the header has it) and
// encoding (the messages in Windows-1252 where the input is): the input
// columns as given, then the job's columns and `Fehler`. Columns that are no
// input of the job pass through, named once in `meldungen` before the first
// row. Blank lines are skipped. A bad row keeps its place with empty results and
// `Fehler` naming its line and column; the same message goes to `meldungen`.
Beendigung CsvDurchlauf(std::istream& ein, std::ostream& aus, std::ostream& meldungen,
                        CsvAuftrag& auftrag, const CsvOptionen& optionen = {});

// The same pass in steps, for a caller that shows its progress between them
// (the web page): Anfangen, then Weiter until it returns false, then Beenden.
class CsvLauf {
 public:
  CsvLauf(CsvQuelle ein, CsvZiel aus, CsvZiel meldungen, CsvAuftrag& auftrag,
          const CsvOptionen& optionen = {});
  CsvLauf(const CsvLauf&) = delete;
  CsvLauf& operator=(const CsvLauf&) = delete;

  // Reads, checks and writes the header; false when the input is unusable
  // (the message written, the pass over).
  bool Anfangen();
  // Computes the next rows, at most `zeilen` of them; false once the input
  // is at its end.
  bool Weiter(long zeilen);
  // Bytes of the input taken so far.
  std::uintmax_t Verbraucht() const { return zeilen_.Verbraucht(); }
  // Whether the input has shown Windows-1252 so far, and the record read
  // last (after the end: whether a quote was open there).
  bool Windows1252() const { return zeilen_.Windows1252(); }
  const CsvSatz& LetzterSatz() const { return zeilen_.Satz(); }
  // Writes what is left and gives the exit status.
  Beendigung Beenden();

 private:
  void Zeile();
  void Melden(const std::string& text);
  // A text of ours for the output: in Windows-1252 where the input is.
  std::string Ausgabetext(std::string_view utf8) const;
  // An input cell for the output, neutralised when the options say so.
  void EingabeFeld(std::string_view text);

  CsvZiel meldungen_;
  CsvAuftrag& auftrag_;
  CsvOptionen optionen_;
  Zeilenleser zeilen_;
  std::optional<CsvSchreiber> schreiber_;
  CsvZiel aus_;
  std::vector<double> werte_;
  std::unique_ptr<bool[]> gegeben_;
  std::vector<double> ergebnis_;
  std::vector<int> stellen_;  // the places of each output column
  // The job computes the case the reader read (FallRechnen), without the
  // inputs' values between them.
  bool fall_;
  Beendigung beendigung_ = AlleGerechnet;
  long gerechnet_ = 0;  // rows done, for the progress display
};

}  // namespace kalvora
