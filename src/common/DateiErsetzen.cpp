#include "common/DateiErsetzen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "common/Laufzeitfehler.h"

namespace kalvora {
namespace {

[[noreturn]] void SystemFehler(const std::string& was, const std::string& pfad, int err) {
  throw Laufzeitfehler(FehlercodeAusErrno(err), pfad + ": " + was + ": " + SystemGrund(err));
}

// Closes the descriptor and removes the temporary file unless it was renamed.
class TempDatei {
 public:
  explicit TempDatei(const std::string& ziel) {
    std::random_device zufall;
    for (int versuch = 0; versuch < 100; ++versuch) {
      pfad_ = ziel + ".tmp" + std::to_string(zufall() % 1000000);
      fd_ = ::open(pfad_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0 || errno != EEXIST) break;
    }
    if (fd_ < 0) SystemFehler("temporäre Datei anlegen", pfad_, errno);
  }
  TempDatei(const TempDatei&) = delete;
  TempDatei& operator=(const TempDatei&) = delete;
  ~TempDatei() {
    if (fd_ >= 0) ::close(fd_);
    if (!umbenannt_) ::unlink(pfad_.c_str());
  }

  int fd() const { return fd_; }
  const std::string& pfad() const { return pfad_; }

  void Schliessen() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) SystemFehler("schliessen", pfad_, errno);
  }
  void Umbenannt() { umbenannt_ = true; }

 private:
  std::string pfad_;
  int fd_ = -1;
  bool umbenannt_ = false;
};

std::string Ordner(const std::string& pfad) {
  const size_t schraeg = pfad.rfind('/');
  if (schraeg == std::string::npos) return ".";
  return schraeg == 0 ? "/" : pfad.substr(0, schraeg);
}

}  // namespace

void DateiErsetzen(const std::string& pfad, std::string_view inhalt,
                   const Schreibaufruf& schreiben) {
  // A file that may not be written stays as it is, as when it is opened for writing.
  if (::access(pfad.c_str(), W_OK) != 0 && errno != ENOENT) SystemFehler("schreiben", pfad, errno);
  TempDatei temp(pfad);
  struct stat alt {};
  if (::stat(pfad.c_str(), &alt) == 0 && ::fchmod(temp.fd(), alt.st_mode & 07777) != 0)
    SystemFehler("Rechte setzen", temp.pfad(), errno);

  while (!inhalt.empty()) {
    const ssize_t n = schreiben ? schreiben(temp.fd(), inhalt.data(), inhalt.size())
                                : ::write(temp.fd(), inhalt.data(), inhalt.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      SystemFehler("schreiben", temp.pfad(), errno);
    }
    inhalt.remove_prefix(static_cast<size_t>(n));
  }
  if (::fsync(temp.fd()) != 0) SystemFehler("auf die Platte bringen", temp.pfad(), errno);
  temp.Schliessen();
  if (::rename(temp.pfad().c_str(), pfad.c_str()) != 0) SystemFehler("umbenennen", pfad, errno);
  temp.Umbenannt();

  // Make the rename itself durable; a failure here no longer endangers data.
  const int ordner = ::open(Ordner(pfad).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (ordner >= 0) {
    ::fsync(ordner);
    ::close(ordner);
  }
}

namespace {

// Refuses what is no regular file, from the status of the path (a FIFO or a
// device is never opened) or of the opened file.
void NurGewoehnlicheDatei(const std::string& pfad, const struct stat& info) {
  if (S_ISREG(info.st_mode)) return;
  throw Laufzeitfehler(DateiendeUeberschritten,
                       pfad + (S_ISDIR(info.st_mode) ? ": ein Ordner, keine Datei"
                                                     : ": keine gewöhnliche Datei"));
}

}  // namespace

std::string DateiLesen(const std::string& pfad, std::size_t hoechstens) {
  struct stat info {};
  if (::stat(pfad.c_str(), &info) != 0) {
    const int err = errno;
    SystemFehler("öffnen", pfad, err);
  }
  NurGewoehnlicheDatei(pfad, info);
  // Not blocking: should the path have become a FIFO since, open must not wait.
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    SystemFehler("öffnen", pfad, err);
  }
  std::string inhalt;
  try {
    if (::fstat(fd, &info) != 0) {
      const int err = errno;
      SystemFehler("lesen", pfad, err);
    }
    NurGewoehnlicheDatei(pfad, info);
    char puffer[4096];
    for (;;) {
      const ssize_t n = ::read(fd, puffer, sizeof puffer);
      if (n == 0) break;
      if (n < 0) {
        const int err = errno;
        if (err == EINTR) continue;
        SystemFehler("lesen", pfad, err);
      }
      if (inhalt.size() + static_cast<size_t>(n) > hoechstens)
        throw Laufzeitfehler(DateiendeUeberschritten, pfad + ": länger als " +
                                                          std::to_string(hoechstens) + " Bytes");
      inhalt.append(puffer, static_cast<size_t>(n));
    }
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  return inhalt;
}

}  // namespace kalvora
