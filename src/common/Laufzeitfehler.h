// Run-time errors carry the program's standard error codes; the one error
// handler of the program decides from code and location how to go on.
#pragma once

#include <stdexcept>
#include <string>

namespace kalvora {

enum Fehlercode : int {
  UngueltigesArgument = 5,
  Ueberlauf = 6,
  DivisionDurchNull = 11,
  GeraetZeitueberschreitung = 24,
  KeinPapier = 27,
  DateiNichtGefunden = 53,
  GeraeteFehler = 57,
  PlatteVoll = 61,
  DateiendeUeberschritten = 62,
  Schreibschutz = 70,
  LaufwerkNichtBereit = 71,
  Datentraegerfehler = 72,
  DateizugriffFehler = 75,  // any other failure of the file system
};

// A failed step: the code says what went wrong, the text is for logs and
// the batch tool (the screens show the handler's fixed messages instead).
// A failure of a system call also keeps the system's error number.
class Laufzeitfehler : public std::runtime_error {
 public:
  Laufzeitfehler(int code, const std::string& text, int systemFehler = 0)
      : std::runtime_error(text), code_(code), systemFehler_(systemFehler) {}
  int Code() const noexcept { return code_; }
  // errno of the failed system call; 0 where no system call failed (a
  // damaged file, a folder where a file belongs).
  int SystemFehler() const noexcept { return systemFehler_; }

 private:
  int code_;
  int systemFehler_;
};

// What the program says of a file it cannot use (code 62, a damaged
// Stamm.dat): the handler's message, shown by every front end.
inline constexpr const char* kDateienNichtInOrdnung = "Die Dateien sind nicht in Ordnung";

// Maps an operating-system error number (errno) to the program's error code.
int FehlercodeAusErrno(int err) noexcept;

// What an operating-system error number means, in German for the usual
// causes of a failed file access ("Datei nicht gefunden", "keine
// Berechtigung", ...), otherwise the system's own text.
std::string SystemGrund(int err);

}  // namespace kalvora
