// The printer on a file or a device file: the default LPT1.PRN in the current
// folder, or a printer device such as /dev/usb/lp0 named by KALVORA_DRUCKER.
#pragma once

#include <chrono>
#include <string>

#include "shell/Drucker.h"
#include "shell/DruckerSchreiben.h"

namespace kalvora {

// Whether a missing file is created (LPT1.PRN) or counts as a printer that
// is not there (a named device).
enum class Anlegen { Nein, Ja };

class GeraeteDrucker final : public Drucker {
 public:
  GeraeteDrucker(std::string pfad, Anlegen anlegen,
                 std::chrono::milliseconds wartezeit = DruckerWartezeit);
  ~GeraeteDrucker() override;

 protected:
  void Senden(std::string_view bytes) override;
  void Schliessen() override;
  void Verwerfen() noexcept override;

 private:
  void Oeffnen();
  // The error code of the printer's status where the device reports one, else 0.
  int Zustand() const noexcept;

  std::string pfad_;
  Anlegen anlegen_;
  std::chrono::milliseconds wartezeit_;
  int fd_ = -1;
  bool geraet_ = false;  // a character device, which may report paper and readiness
};

// The error code for the status byte of a parallel printer (the bits of the
// printer port as the system reports them): KeinPapier when the paper is out,
// GeraeteFehler when the printer is not selected or signals an error, else 0.
int FehlerAusDruckerstatus(int status) noexcept;

// The error code for a failed opening of a printer destination.
int FehlerBeimDruckerOeffnen(int err) noexcept;

}  // namespace kalvora
