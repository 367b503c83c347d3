#include "common/DateiErsetzen.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <utility>

#include "common/Laufzeitfehler.h"
#include "common/Zitat.h"

namespace kalvora {
namespace {

[[noreturn]] void SystemFehler(const std::string& was, const std::string& pfad, int err) {
  throw Laufzeitfehler(FehlercodeAusErrno(err), Lesbar(pfad) + ": " + was + ": " + SystemGrund(err),
                       err);
}

// The name of a save's temporary file: the target's name, the marker and
// the process id, e.g. "Stamm.dat.speichern.4711".
constexpr std::string_view kTempMarke = ".speichern.";

std::string TempName(const std::string& ziel, pid_t pid) {
  return ziel + std::string(kTempMarke) + std::to_string(pid);
}

std::string Ordner(const std::string& pfad) {
  const size_t schraeg = pfad.rfind('/');
  if (schraeg == std::string::npos) return ".";
  return schraeg == 0 ? "/" : pfad.substr(0, schraeg);
}

// The file a path names in the end: symbolic links are followed (a relative
// one from the folder it lies in); the last file need not exist.
std::string LinkZiel(std::string pfad) {
  for (int schritt = 0; schritt < 40; ++schritt) {
    struct stat info {};
    if (::lstat(pfad.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return pfad;
    std::string ziel(static_cast<size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlink(pfad.c_str(), ziel.data(), ziel.size());
    if (n < 0 || static_cast<size_t>(n) >= ziel.size()) return pfad;  // let open report it
    ziel.resize(static_cast<size_t>(n));
    pfad = ziel.front() == '/' || pfad.find('/') == std::string::npos ? ziel
                                                                      : Ordner(pfad) + "/" + ziel;
  }
  SystemFehler("öffnen", pfad, ELOOP);
}

// Removes the temporary files of saves of `ziel` whose process no longer
// runs (killed or crashed during a save); one of a running process stays.
void VerwaisteTempDateienEntfernen(const std::string& ziel) {
  const size_t schraeg = ziel.rfind('/');
  const std::string ordner = Ordner(ziel);
  const std::string anfang =
      (schraeg == std::string::npos ? ziel : ziel.substr(schraeg + 1)) + std::string(kTempMarke);
  DIR* d = ::opendir(ordner.c_str());
  if (d == nullptr) return;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (!name.starts_with(anfang)) continue;
    const std::string_view zahl = name.substr(anfang.size());
    pid_t pid = 0;
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), pid);
    if (fehler != std::errc() || pid <= 0 || std::to_string(pid) != zahl) continue;
    if (pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH))
      ::unlinkat(::dirfd(d), e->d_name, 0);
  }
  ::closedir(d);
}

// Gives the new file the owner, group and permissions of the old one, as
// far as the system lets this process (the owner only for root; the group
// when the process belongs to it). The owner before the permissions, since
// changing it clears the set-id bits.
void RechteUebernehmen(int fd, const std::string& ziel, const struct stat& alt) {
  if (::fchown(fd, alt.st_uid, alt.st_gid) != 0) {
    [[maybe_unused]] const int n = ::fchown(fd, static_cast<uid_t>(-1), alt.st_gid);
  }
  if (::fchmod(fd, alt.st_mode & 07777) != 0) SystemFehler("Rechte setzen", ziel, errno);
}

// What is no regular file is never replaced: renaming over a device or a FIFO
// would put a file in place of the system's node, and over a folder it fails.
void NurGewoehnlicheDatei(const std::string& pfad, const struct stat& info, int code) {
  if (S_ISREG(info.st_mode)) return;
  // A folder is what opening it to read or write would say: EISDIR.
  const bool ordner = S_ISDIR(info.st_mode);
  throw Laufzeitfehler(
      code, Lesbar(pfad) + (ordner ? ": ein Ordner, keine Datei" : ": keine gewöhnliche Datei"),
      ordner ? EISDIR : 0);
}

int TempOeffnen(const std::string& ziel, const std::string& temp) {
  int fd = -1;
  for (int versuch = 0; versuch < 2; ++versuch) {
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Our own process id: left by an earlier process that had it.
    if (fd >= 0 || errno != EEXIST) break;
    ::unlink(temp.c_str());
  }
  if (fd < 0) SystemFehler("anlegen", ziel, errno);
  return fd;
}

}  // namespace

Dateiersetzung::Dateiersetzung(const std::string& pfad, Schreibaufruf schreiben)
    : ziel_(LinkZiel(pfad)),  // a link stays a link: the file it names is replaced
      temp_(TempName(ziel_, ::getpid())),
      schreiben_(std::move(schreiben)) {
  struct stat alt {};
  const bool vorhanden = ::stat(ziel_.c_str(), &alt) == 0;
  if (vorhanden) NurGewoehnlicheDatei(ziel_, alt, DateizugriffFehler);
  // A file that may not be written stays as it is, as when it is opened for writing.
  if (::access(ziel_.c_str(), W_OK) != 0 && errno != ENOENT)
    SystemFehler("schreiben", ziel_, errno);
  VerwaisteTempDateienEntfernen(ziel_);
  fd_ = TempOeffnen(ziel_, temp_);
  if (!vorhanden) return;
  try {
    RechteUebernehmen(fd_, ziel_, alt);
  } catch (...) {
    ::close(fd_);
    ::unlink(temp_.c_str());
    throw;
  }
}

Dateiersetzung::~Dateiersetzung() {
  if (fd_ >= 0) ::close(fd_);
  if (!fertig_) ::unlink(temp_.c_str());
}

void Dateiersetzung::Schreiben(std::string_view inhalt) {
  while (!inhalt.empty()) {
    const ssize_t n = schreiben_ ? schreiben_(fd_, inhalt.data(), inhalt.size())
                                 : ::write(fd_, inhalt.data(), inhalt.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      SystemFehler("schreiben", ziel_, errno);
    }
    inhalt.remove_prefix(static_cast<size_t>(n));
  }
}

void Dateiersetzung::Abschliessen() {
  if (::fsync(fd_) != 0) SystemFehler("auf die Platte bringen", ziel_, errno);
  if (::close(std::exchange(fd_, -1)) != 0) SystemFehler("schreiben", ziel_, errno);
  if (::rename(temp_.c_str(), ziel_.c_str()) != 0) SystemFehler("umbenennen", ziel_, errno);
  fertig_ = true;

  // Make the rename itself durable; a failure here no longer endangers data.
  const int ordner = ::open(Ordner(ziel_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (ordner >= 0) {
    ::fsync(ordner);
    ::close(ordner);
  }
}

void DateiErsetzen(const std::string& pfad, std::string_view inhalt,
                   const Schreibaufruf& schreiben) {
  Dateiersetzung ersetzung(pfad, schreiben);
  ersetzung.Schreiben(inhalt);
  ersetzung.Abschliessen();
}

std::string DateiLesen(const std::string& pfad, std::size_t hoechstens) {
  struct stat info {};
  if (::stat(pfad.c_str(), &info) != 0) {
    const int err = errno;
    SystemFehler("öffnen", pfad, err);
  }
  NurGewoehnlicheDatei(pfad, info, DateiendeUeberschritten);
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
    NurGewoehnlicheDatei(pfad, info, DateiendeUeberschritten);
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
        throw Laufzeitfehler(DateiendeUeberschritten, Lesbar(pfad) + ": länger als " +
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
