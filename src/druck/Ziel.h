// Where kalvora-druck puts the PDF: a file, standard output, or the standard
// input of the print command lp. Each is opened (or started) with the first
// bytes, so that an input with nothing to print leaves it untouched. A file
// is replaced as a whole once the PDF is complete (never left half written).
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kalvora {

class Ziel {
 public:
  virtual ~Ziel() = default;
  Ziel(const Ziel&) = delete;
  Ziel& operator=(const Ziel&) = delete;

  // Writes all bytes; false on failure, Fehler() then says why.
  virtual bool Schreiben(std::string_view bytes) = 0;
  // Completes the output: closes the file, or ends lp's input and waits for
  // it. False on failure.
  virtual bool Abschliessen() = 0;
  // Gives up after a failure: the old file stays as it was, lp is stopped
  // before it prints half a document.
  virtual void Verwerfen() noexcept = 0;

  // Why the last call failed, in German.
  const std::string& Fehler() const noexcept { return fehler_; }

 protected:
  Ziel() = default;
  bool Fehlschlag(std::string text);

 private:
  std::string fehler_;
};

// " (reason)" for an errno value, in German for the usual ones.
std::string Grund(int err);

std::unique_ptr<Ziel> DateiZiel(std::string pfad);
std::unique_ptr<Ziel> StandardausgabeZiel();
// How long lp may take no byte, or take to end once it has the whole PDF,
// before it counts as hung: as long as the program waits for its printer.
inline constexpr std::chrono::milliseconds kLpWartezeit{30000};

// Starts "lp" with the options, found through PATH and without a shell. A lp
// that hangs longer than `wartezeit` is a failure, and is stopped.
std::unique_ptr<Ziel> LpZiel(std::vector<std::string> optionen,
                             std::chrono::milliseconds wartezeit = kLpWartezeit);

}  // namespace kalvora
