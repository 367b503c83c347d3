// Writing a printed line to a file descriptor and waiting for a printer
// command, shared by the device and the command destinations of the printer;
// the screen watches beside every wait.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace kalvora {

// How long a printer may take no byte at all before it counts as not answering.
inline constexpr std::chrono::milliseconds DruckerWartezeit{30000};

// What watches while the printer waits for its destination (the screen: the
// keyboard, Ctrl-C, the message that the program waits for the printer).
class Druckeraufsicht {
 public:
  virtual ~Druckeraufsicht() = default;
  // A descriptor watched together with the printer (the keyboard); -1: none.
  virtual int Fd() const noexcept = 0;
  // Called while the printer waits: when Fd has input, when a signal
  // interrupted the wait, and at least every 100 ms; `dauer` is how long the
  // printer has taken nothing. Returns true when the wait was paused by the
  // user (the time-out then starts anew). May throw to give up the wait; what
  // the printer did not take then stays unsent.
  virtual bool Zwischendurch(std::chrono::milliseconds dauer) = 0;
  // The wait that Zwischendurch was called for is over.
  virtual void Vorbei() noexcept = 0;
};

// One wait of the printer: its time-out, restarted by every byte taken, and
// the watch beside it.
class Druckerwarten {
 public:
  Druckerwarten(Druckeraufsicht* aufsicht, std::chrono::milliseconds wartezeit) noexcept;
  ~Druckerwarten();
  Druckerwarten(const Druckerwarten&) = delete;
  Druckerwarten& operator=(const Druckerwarten&) = delete;

  // The printer took bytes: the time-out starts anew.
  void Fortschritt() noexcept;
  bool Abgelaufen() const noexcept;
  // Waits at most `hoechstens` (less when the time-out comes sooner) for `fd`
  // to be ready for `ereignis` (POLLOUT; -1 and 0 wait for the watch alone),
  // then lets the watch look. True when `fd` is ready.
  bool Warten(int fd, short ereignis,
              std::chrono::milliseconds hoechstens = std::chrono::milliseconds(100));

 private:
  using Uhr = std::chrono::steady_clock;
  Druckeraufsicht* aufsicht_;
  std::chrono::milliseconds wartezeit_;
  Uhr::time_point seit_;
  bool gemeldet_ = false;
};

// Writes all bytes to a descriptor opened non-blocking, waiting while it takes
// nothing. Returns 0, the errno of a failed write, or ETIMEDOUT when no byte was
// taken for `wartezeit`; `bytes` keeps what was not written (also when the
// watch throws). A reader that has gone away gives EPIPE and never raises
// SIGPIPE, whatever the program does with that signal.
int AllesSchreiben(int fd, std::string_view& bytes, std::chrono::milliseconds wartezeit,
                   Druckeraufsicht* aufsicht = nullptr);

// Keeps count of the bytes of a line only partly written: `angefangen` is
// their number after `geschrieben` went out behind them.
void Vermerken(std::size_t& angefangen, std::string_view geschrieben) noexcept;

// The bytes of a line for a destination whose last line was cut (`angefangen`
// bytes of it went out): CR LF ends the cut line first, so nothing is glued
// to it.
std::string_view NachAngefangenerZeile(std::size_t angefangen, std::string_view bytes,
                                       std::string& puffer);

}  // namespace kalvora
