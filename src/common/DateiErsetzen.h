// Replacing a file as one step: readers see the old file or the new one,
// never a part of it.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace kalvora {

// The call that writes bytes to a file descriptor, with the contract of
// ::write; a test puts one in its place that fails like a full disk.
using Schreibaufruf = std::function<ssize_t(int fd, const void* daten, std::size_t anzahl)>;

// Writes the content to a temporary file beside `pfad`, flushes it to the
// disk and renames it over `pfad` (which need not exist); then flushes the
// folder. When `pfad` is a symbolic link, the file it names is replaced and
// the link stays. Only a regular file is replaced: a folder, a device or a
// FIFO (also at the end of a link) is refused with Laufzeitfehler 75 naming
// its path, before anything is written. The new file keeps the permissions of the old one, and its
// owner and group as far as the system allows; an old file without write
// permission is not replaced. On failure the old file is left as it was, the
// temporary file is removed and Laufzeitfehler is thrown with the code of
// the failing system call. Without `schreiben` the bytes go through ::write.
//
// The temporary file is named `pfad`.speichern.PID. Before it is made, such
// files of processes that no longer run (a save killed half way) are removed;
// those of running processes stay.
void DateiErsetzen(const std::string& pfad, std::string_view inhalt,
                   const Schreibaufruf& schreiben = {});

// The same replacement for content that comes in pieces (a PDF of many
// pages): the constructor checks the target and makes the temporary file,
// Schreiben adds bytes, Abschliessen puts the file in place. An object
// destroyed before Abschliessen removes its temporary file and leaves the
// old file as it was. Every step throws Laufzeitfehler as DateiErsetzen.
class Dateiersetzung {
 public:
  explicit Dateiersetzung(const std::string& pfad, Schreibaufruf schreiben = {});
  ~Dateiersetzung();
  Dateiersetzung(const Dateiersetzung&) = delete;
  Dateiersetzung& operator=(const Dateiersetzung&) = delete;

  void Schreiben(std::string_view bytes);
  void Abschliessen();
  // The temporary file, for a signal handler that removes it before the
  // program ends.
  const std::string& TempPfad() const noexcept { return temp_; }

 private:
  std::string ziel_;
  std::string temp_;
  int fd_ = -1;
  bool fertig_ = false;
  Schreibaufruf schreiben_;
};

// The most a data file of the program is read to: far above the few hundred
// bytes of Stamm.dat or Direkt.dat, small enough to be no danger.
inline constexpr std::size_t kDatendateiHoechstens = 64 * 1024;

// The whole content of a regular file (a link is followed). Laufzeitfehler
// 62 at once, without reading, for anything else (a folder, a device, a
// FIFO), and when the file holds more than `hoechstens` bytes; the mapped
// error code (53 for a missing file) when it cannot be read.
std::string DateiLesen(const std::string& pfad, std::size_t hoechstens = kDatendateiHoechstens);

}  // namespace kalvora
