// The printer as a command: KALVORA_DRUCKER "|lp -o raw" sends each print-out
// to the standard input of a new "lp -o raw", started without a command shell.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "common/Prozess.h"
#include "printer/Drucker.h"
#include "printer/DruckerSchreiben.h"

namespace kalvora {

class BefehlsDrucker final : public Drucker {
 public:
  explicit BefehlsDrucker(std::string befehl,
                          std::chrono::milliseconds wartezeit = DruckerWartezeit);
  // Commands still finishing an abandoned print-out are left to do so.
  ~BefehlsDrucker() override;

  // Drops the lines the command has not read yet (it finishes the line it
  // has begun); from now on until the print-out ends, what the command
  // cannot take at once is dropped. So the page end of an abandoned print-out
  // reaches even a slow printer.
  void Fallenlassen() noexcept override;
  void Stoppen() noexcept override;

 protected:
  // The command starts with the first line of a print-out. A command that cannot
  // start or that stops reading is a device error; it is waited for, so the
  // next attempt starts it anew.
  void Senden(std::string_view bytes) override;
  // Waits until the command has taken every byte, ends its input and waits for
  // it: a command that fails or ends before it took everything is a device
  // error, one that takes nothing or does not end within the waiting time a
  // time-out (it is stopped). Abwarten::Nein ends the input and leaves the
  // command to finish what it has.
  void Schliessen(Abwarten abwarten) override;
  void Verwerfen() noexcept override;

 private:
  void Starten();
  // Waits until the command took all bytes of its input, or ended.
  Ausgang Leerlaufen();
  // Closes the command's input and waits for it.
  Ausgang Trennen();
  // Closes the command's input and leaves it running; it is reaped later.
  void Loslassen() noexcept;
  void NachzueglerAbholen() noexcept;
  // Takes back what waits unread in the command's input; false when there
  // is none or it cannot be reached.
  bool Zuruecknehmen(std::string& ungelesen) noexcept;
  // Keeps the bytes the command got, as far back as its input can hold.
  void Merken(std::string_view geschrieben);

  std::string befehl_;
  std::chrono::milliseconds wartezeit_;
  int fd_ = -1;
  pid_t pid_ = -1;
  std::size_t angefangen_ = 0;      // bytes of a cut line the command got
  bool fallengelassen_ = false;     // the print-out is abandoned
  std::vector<pid_t> nachzuegler_;  // commands finishing an abandoned print-out
  std::string gesendet_;            // the last bytes written to the command
  std::size_t rohrGroesse_ = 0;     // how much the command's input holds
};

}  // namespace kalvora
