// The command line of kalvora-druck.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kalvora {

// The most sheets a PDF gets unless --seiten-max says otherwise: far more
// than any print-out of the program, and a bound on time, disk and memory
// (the PDF keeps a few bytes for every sheet until it is complete).
inline constexpr long kSeitenMaxVorgabe = 100000;
inline constexpr long kSeitenMaxHoechstens = 10000000;

struct DruckAufruf {
  bool hilfe = false;
  std::optional<std::string> eingabe;  // none or "-": standard input
  std::optional<std::string> ausgabe;  // -o; none: standard output
  std::optional<int> zeilen;           // --zeilen N: lines per sheet
  long seitenMax = kSeitenMaxVorgabe;  // --seiten-max N: the most sheets
  bool lp = false;
  std::vector<std::string> lpOptionen;  // every argument after --lp
};

// The page lengths --zeilen accepts.
inline constexpr int kZeilenMindestens = 1;
inline constexpr int kZeilenHoechstens = 200;

// Fills `aufruf` from the arguments (without the program name); returns an
// error text in German, empty when the arguments are usable.
std::string AufrufZerlegen(const std::vector<std::string>& argumente, DruckAufruf& aufruf);

// The text of kalvora-druck --help.
extern const char* const kDruckHilfe;

}  // namespace kalvora
