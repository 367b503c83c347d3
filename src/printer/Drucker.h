// The printer LPT1: of the program: a byte stream of code page 437 lines, each
// ended with CR LF, with a line width as on a DOS printer. One object lives for
// the whole run; each print-out opens its destination with its first line and
// closes it at its end.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "printer/DruckerSchreiben.h"

namespace kalvora {

// Whether the end of a print-out waits for the printer to take it all.
enum class Abwarten {
  Ja,    // a fault the printer reports at the end is a fault of the print-out
  Nein,  // an abandoned print-out: a printer command finishes on its own
};

class Drucker {
 public:
  static constexpr int StandardBreite = 80;

  virtual ~Drucker() = default;
  Drucker(const Drucker&) = delete;
  Drucker& operator=(const Drucker&) = delete;

  // The line width of the current print-out; every print-out starts with
  // StandardBreite. Throws Laufzeitfehler UngueltigesArgument below 1.
  void Breite(int zeichen);
  int Breite() const noexcept { return breite_; }

  // Sends one line and its CR LF; the bytes go out unchanged. A failure throws
  // Laufzeitfehler with GeraetZeitueberschreitung, KeinPapier or GeraeteFehler;
  // calling again with the same text sends the whole line again.
  void Zeile(std::string_view cp437 = {});

  // Sends the lines a destination has collected so far (a file takes its lines
  // in blocks); a failure throws as Zeile does, and what was not taken stays
  // to be sent by the next call.
  void Abschicken() { Leeren(); }

  // Ends the print-out: the destination is closed (a printer command is waited
  // for, unless `abwarten` says Nein) and the width goes back to StandardBreite.
  // The print-out is over even when this throws GeraeteFehler for a command
  // that failed at its end or did not take all of it.
  void Beenden(Abwarten abwarten = Abwarten::Ja);

  // Ends an abandoned print-out quietly; does nothing when none is open.
  void Abbrechen() noexcept;

  // What watches the waits for the printer (nullptr: nothing); it stays until
  // changed.
  void Aufsicht(Druckeraufsicht* aufsicht) noexcept { aufsicht_ = aufsicht; }
  Druckeraufsicht* Aufsicht() const noexcept { return aufsicht_; }

  // Drops what the destination holds unsent, at the start of the end of an
  // abandoned print-out; a line a file got only in part is cut off it, so the
  // file ends at a line end.
  virtual void Fallenlassen() noexcept {}

  // Ends a running printer command at once, also one that ignores SIGINT
  // (the program is ending); nothing for the other destinations.
  virtual void Stoppen() noexcept {}

 protected:
  Drucker() = default;

  // Sends the bytes of one line, opening the destination first when needed.
  virtual void Senden(std::string_view bytes) = 0;
  // Sends what the destination has collected; throws Laufzeitfehler.
  virtual void Leeren() {}
  // Sends what was collected and closes the destination if it is open;
  // throws Laufzeitfehler.
  virtual void Schliessen(Abwarten abwarten) = 0;
  // Closes the destination if it is open, without reporting anything.
  virtual void Verwerfen() noexcept = 0;

 private:
  int breite_ = StandardBreite;
  Druckeraufsicht* aufsicht_ = nullptr;
};

// The bytes of one printed line: after every `breite` characters that are
// followed by more, CR LF is inserted; CR LF ends the line. A line of exactly
// `breite` characters therefore takes one printed line, not two.
std::string Umbrechen(std::string_view zeile, int breite);

// Closes its print-out when it is left without Beenden (an abandoned
// print-out), so a printer command gets its end of input at once.
class Druckauftrag {
 public:
  explicit Druckauftrag(Drucker& drucker) noexcept : drucker_(drucker) {}
  ~Druckauftrag() { drucker_.Abbrechen(); }
  Druckauftrag(const Druckauftrag&) = delete;
  Druckauftrag& operator=(const Druckauftrag&) = delete;

 private:
  Drucker& drucker_;
};

// The name of the environment setting that chooses the printer's destination.
inline constexpr const char* DruckerVariable = "KALVORA_DRUCKER";

// The printer for a destination as KALVORA_DRUCKER gives it: empty appends to
// LPT1.PRN in the current folder, "|command args" feeds the command's standard
// input, anything else names a device file.
std::unique_ptr<Drucker> DruckerFuerZiel(std::string_view ziel);

// The printer KALVORA_DRUCKER of the process environment chooses; read once at
// start-up.
std::unique_ptr<Drucker> DruckerAusUmgebung();

}  // namespace kalvora
