// The printer as a command: KALVORA_DRUCKER "|lp -o raw" sends each print-out
// to the standard input of a new "lp -o raw", started without a command shell.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

#include "common/Prozess.h"
#include "printer/Drucker.h"
#include "printer/DruckerSchreiben.h"

namespace kalvora {

class BefehlsDrucker final : public Drucker {
 public:
  explicit BefehlsDrucker(std::string befehl,
                          std::chrono::milliseconds wartezeit = DruckerWartezeit);
  ~BefehlsDrucker() override;

 protected:
  // The command starts with the first line of a print-out. A command that cannot
  // start or that stops reading is a device error; it is waited for, so the
  // next attempt starts it anew.
  void Senden(std::string_view bytes) override;
  // Ends the command's input and waits for it: a command that fails is a
  // device error, one that does not end within the waiting time a time-out
  // (it is stopped).
  void Schliessen() override;
  void Verwerfen() noexcept override;

 private:
  void Starten();
  // Closes the command's input and waits for it.
  Ausgang Trennen() noexcept;

  std::string befehl_;
  std::chrono::milliseconds wartezeit_;
  int fd_ = -1;
  pid_t pid_ = -1;
};

}  // namespace kalvora
