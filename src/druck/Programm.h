// kalvora-druck: the program's print stream as PDF.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace kalvora {

// Exit status of kalvora-druck.
enum DruckStatus : int {
  DruckErfolg = 0,
  NichtsZuDrucken = 1,   // the input holds nothing printed; no PDF is written
  DruckUnbrauchbar = 2,  // arguments, input, output, lp, font or memory
};

// The message when memory runs out (after the program's name).
inline constexpr const char* kSpeicherFehlt = "zu wenig Arbeitsspeicher";

// Runs one command line (without the program name): reads the file or
// standard input, writes the PDF to the -o file, standard output or lp;
// messages go to `meldungen`.
int DruckProgramm(const std::vector<std::string>& argumente, std::ostream& meldungen);

}  // namespace kalvora
