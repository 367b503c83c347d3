// The printer on a file or a device file: the default LPT1.PRN in the current
// folder, or a printer device such as /dev/usb/lp0 named by KALVORA_DRUCKER.
#pragma once

#include <chrono>
#include <string>

#include "printer/Drucker.h"
#include "printer/DruckerSchreiben.h"

namespace kalvora {

// Whether a missing file is created (LPT1.PRN) or counts as a printer that
// is not there (a named device).
enum class Anlegen { Nein, Ja };

// A regular file takes its lines in blocks of `block` bytes: a line is
// collected, and the collected lines are written before a line that would make
// the block too large. A failed write keeps the bytes it did not write, so the
// repeat of the failed line writes nothing twice. A device or FIFO takes every
// line at once, so that it reports its state with the line.
class GeraeteDrucker final : public Drucker {
 public:
  static constexpr std::size_t Block = 1 << 16;

  GeraeteDrucker(std::string pfad, Anlegen anlegen,
                 std::chrono::milliseconds wartezeit = DruckerWartezeit, std::size_t block = Block);
  ~GeraeteDrucker() override;

  void Fallenlassen() noexcept override;

 protected:
  void Senden(std::string_view bytes) override;
  void Leeren() override;
  void Schliessen(Abwarten abwarten) override;
  void Verwerfen() noexcept override;

 private:
  void Oeffnen();
  // Writes the bytes, throwing the printer's error code when it fails.
  void Schreiben(std::string_view& bytes);
  // Cuts a line the file got only in part off its end.
  void Abschneiden() noexcept;
  // The error code of the printer's status where the device reports one, else 0.
  int Zustand() const noexcept;

  std::string pfad_;
  Anlegen anlegen_;
  std::chrono::milliseconds wartezeit_;
  std::size_t block_;
  int fd_ = -1;
  bool geraet_ = false;  // a character device, which may report paper and readiness
  bool datei_ = false;   // a regular file, which takes its lines in blocks
  std::string gesammelt_;
  // Bytes of a line written only in part at the end of the destination: an
  // abandoned print-out cuts them off a file, or ends the line elsewhere.
  std::size_t angefangen_ = 0;
};

// The error code for the status byte of a parallel printer (the bits of the
// printer port as the system reports them): KeinPapier when the paper is out,
// GeraeteFehler when the printer is not selected or signals an error, else 0.
int FehlerAusDruckerstatus(int status) noexcept;

// The error code for a failed opening of a printer destination.
int FehlerBeimDruckerOeffnen(int err) noexcept;

}  // namespace kalvora
