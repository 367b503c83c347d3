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
#include "engine/Eingabenamen.h"
#include "engine/Fallleser.h"

namespace kalvora {

// An input column of a job: its header name and the field it is checked as.
struct EingabeSpalte {
  const char* name;
  FeldArt art;
  const char* alterName = nullptr;  // taken as well, from files of older versions
};

class Zeilenleser {
 public:
  // `trenner`: the separator; nothing: taken from the header line. `fall`:
  // the inputs are those of a payroll case (kLohnEingaben), read by the
  // case's reader in that mode: any accepted spelling, what is not given as
  // the input table says, an empty cell refused where it means nothing.
  Zeilenleser(CsvQuelle quelle, std::span<const EingabeSpalte> eingaben,
              std::optional<char> trenner, std::optional<Fallmodus> fall = std::nullopt);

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
  // For a payroll case every input is the value its reader gave it, given
  // but where it follows another (the takeover of LohnfallAusZeile); with
  // `werte` and `gegeben` null the case is only in GelesenerFall().
  std::string Pruefen(double* werte, bool* gegeben);
  // The payroll case of the row Pruefen checked, when it is to be computed.
  const Lohnfall& GelesenerFall() const { return fallleser_->Urteil().fall; }
  // The names of the header's columns that feed no input, as written.
  std::vector<std::string_view> Durchgereicht() const;
  // How the input writes its numbers: in the German way where ';' separates
  // the fields, as the output writes them there.
  Zahlweise Zahlen() const { return Trenner() == ';' ? Zahlweise::Deutsch : Zahlweise::Punkt; }
  // Whether the header line ended with CR LF, and whether the input is in
  // Windows-1252 (seen so far: the header and the bytes read ahead, then
  // each row).
  bool Crlf() const { return crlf_; }
  bool Windows1252() const { return windows1252_; }
  // Whether the input is in Windows-1252 up to its first row, as the
  // earlier part of a file showed, in place of what the bytes read ahead
  // behind the header show (before KopfLesen).
  void KodierungVorgeben(bool windows1252) { vorgegeben_ = windows1252; }

  const CsvSatz& Satz() const { return satz_; }
  char Trenner() const { return leser_.Trenner(); }
  size_t Spalten() const { return spalten_; }  // the header's count of fields
  std::uintmax_t Verbraucht() const { return leser_.Verbraucht(); }

 private:
  std::string FallPruefen(double* werte, bool* gegeben);

  std::span<const EingabeSpalte> eingaben_;
  std::optional<char> trenner_;
  std::optional<Fallmodus> fall_;
  bool crlf_ = false;
  bool windows1252_ = false;
  std::optional<bool> vorgegeben_;
  CsvLeser leser_;
  CsvSatz satz_;
  std::vector<size_t> zuordnung_;
  size_t spalten_ = 0;
  // A payroll case's inputs and their reader, kept from row to row (made
  // with the header): an input no column feeds stays not given.
  Eingabewerte fallwerte_;
  std::optional<Fallleser> fallleser_;
};

// The case its reader made (`u`, in `modus`) as a job's row: every input
// into `werte` and `gegeben` (indexed like kLohnEingaben), or "Spalte
// <name>: <message>" for the first input refused.
std::string FallUebernehmen(const Fallurteil& u, Fallmodus modus, double* werte, bool* gegeben);
// Only the message: "Spalte <name>: <message>" for the first input refused,
// empty when the case can be computed.
std::string FallFehler(const Fallurteil& u, Fallmodus modus);

// Checks one cell of input `spalte`: a value into `wert` and `gegeben` set;
// an empty or blank cell leaves both alone (as Enter on the untouched field).
// Returns "Spalte <name>: <message>" when the form would refuse it, empty
// when not.
std::string ZellePruefen(std::string_view text, const EingabeSpalte& spalte, double& wert,
                         bool& gegeben);

// A row's fault as the messages name it: "Zeile 7: <fehler>", or
// "Zeile 7, Spalte <name>: …" for a field's.
std::string MitZeile(long zeile, const std::string& fehler);

// One case as one row under the header, as kurve and nachweis take it: the
// header, the row checked into `werte` and `gegeben`, and no second row.
// Returns what is wrong, empty when nothing is; a second row is refused as
// "<befehl>, die Eingabe hat eine zweite Zeile (<line>)<nachsatz>".
std::string EinenFallLesen(Zeilenleser& zeilen, double* werte, bool* gegeben,
                           std::string_view befehl, std::string_view nachsatz = "");

}  // namespace kalvora
