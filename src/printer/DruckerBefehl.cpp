#include "printer/DruckerBefehl.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "common/Laufzeitfehler.h"

namespace kalvora {

namespace {

[[noreturn]] void Melden(int code, const std::string& befehl, const std::string& was) {
  throw Laufzeitfehler(code, "Druckerbefehl \"" + befehl + "\": " + was);
}

}  // namespace

BefehlsDrucker::BefehlsDrucker(std::string befehl, std::chrono::milliseconds wartezeit)
    : befehl_(std::move(befehl)), wartezeit_(wartezeit) {}

BefehlsDrucker::~BefehlsDrucker() {
  Verwerfen();
}

void BefehlsDrucker::Starten() {
  const auto argv = WoerterTrennen(befehl_);
  if (argv.empty()) Melden(GeraeteFehler, befehl_, "kein Befehl");
  int rohr[2];
  if (::pipe2(rohr, O_CLOEXEC) != 0) Melden(GeraeteFehler, befehl_, std::strerror(errno));
  pid_t pid = -1;
  const int err =
      ProgrammStarten(argv, {.pfadSuchen = true, .eingabe = rohr[0], .stumm = true}, pid);
  ::close(rohr[0]);
  if (err != 0) {
    ::close(rohr[1]);
    Melden(GeraeteFehler, befehl_, std::strerror(err));
  }
  ::fcntl(rohr[1], F_SETFL, O_NONBLOCK);
  fd_ = rohr[1];
  pid_ = pid;
}

Ausgang BefehlsDrucker::Trennen() noexcept {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (pid_ < 0) return Ausgang::Erfolg;
  return ProgrammAbwarten(std::exchange(pid_, -1), wartezeit_);
}

void BefehlsDrucker::Senden(std::string_view bytes) {
  if (pid_ < 0) Starten();
  const int err = AllesSchreiben(fd_, bytes, wartezeit_);
  if (err == 0) return;
  if (err == ETIMEDOUT) Melden(GeraetZeitueberschreitung, befehl_, std::strerror(err));
  Trennen();
  Melden(GeraeteFehler, befehl_, std::strerror(err));
}

void BefehlsDrucker::Schliessen() {
  switch (Trennen()) {
    case Ausgang::Erfolg:
      return;
    case Ausgang::Fehler:
      Melden(GeraeteFehler, befehl_, "endete mit Fehler");
    case Ausgang::Haengt:
      Melden(GeraetZeitueberschreitung, befehl_, "endet nicht");
  }
}

void BefehlsDrucker::Verwerfen() noexcept {
  Trennen();
}

}  // namespace kalvora
