// A printer for tests: keeps every byte it is sent and fails a chosen line with
// a chosen error code, so tests can drive the error handler's repeat.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "printer/Drucker.h"

namespace kalvora {

class TestDrucker final : public Drucker {
 public:
  TestDrucker() = default;

  // Line `zeile` (counted from 1 over all print-outs of this printer, each line
  // counted once however often it is tried) fails with `code`: only its first
  // attempt, or every attempt when `jedesMal`.
  void FehlerBeiZeile(int zeile, int code, bool jedesMal = false);
  void KeinFehler() noexcept { fehler_.reset(); }
  // The next Abschicken (sending what a buffering printer has collected)
  // fails once with `code`.
  void FehlerBeimAbschicken(int code) { abschickFehler_ = code; }

  // Every byte sent, CR LF included.
  const std::string& Bytes() const noexcept { return bytes_; }
  // The sent bytes split at CR LF.
  std::vector<std::string> Zeilen() const;
  int Versuche() const noexcept { return versuche_; }                // attempts to send a line
  int Beendet() const noexcept { return beendet_; }                  // print-outs ended by Beenden
  int NichtAbgewartet() const noexcept { return nichtAbgewartet_; }  // of those, not waited for
  int Abgebrochen() const noexcept { return abgebrochen_; }  // print-outs left open and dropped

 protected:
  void Senden(std::string_view bytes) override;
  void Leeren() override;
  void Schliessen(Abwarten abwarten) override;
  void Verwerfen() noexcept override;

 private:
  struct Fehler {
    int zeile;
    int code;
    bool jedesMal;
  };

  std::optional<Fehler> fehler_;
  std::optional<int> abschickFehler_;
  std::string bytes_;
  int gesendet_ = 0;
  int versuche_ = 0;
  int beendet_ = 0;
  int nichtAbgewartet_ = 0;
  int abgebrochen_ = 0;
  bool offen_ = false;
};

}  // namespace kalvora
