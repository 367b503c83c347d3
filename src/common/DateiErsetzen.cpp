#include "common/DateiErsetzen.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>

#include "common/Laufzeitfehler.h"

namespace kalvora {
namespace {

[[noreturn]] void SystemFehler(const std::string& was, const std::string& pfad, int err) {
  throw Laufzeitfehler(FehlercodeAusErrno(err), pfad + ": " + was + ": " + SystemGrund(err));
}

// The name of a save's temporary file: the target's name, the marker and
// the process id, e.g. "Stamm.dat.speichern.4711".
constexpr std::string_view kTempMarke = ".speichern.";

std::string TempName(const std::string& ziel, pid_t pid) {
  return ziel + std::string(kTempMarke) + std::to_string(pid);
}

// Closes the descriptor and removes the temporary file unless it was renamed.
class TempDatei {
 public:
  explicit TempDatei(const std::string& ziel) : pfad_(TempName(ziel, ::getpid())) {
    for (int versuch = 0; versuch < 2; ++versuch) {
      fd_ = ::open(pfad_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      // Our own process id: left by an earlier process that had it.
      if (fd_ >= 0 || errno != EEXIST) break;
      ::unlink(pfad_.c_str());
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
void RechteUebernehmen(const TempDatei& temp, const struct stat& alt) {
  if (::fchown(temp.fd(), alt.st_uid, alt.st_gid) != 0) {
    [[maybe_unused]] const int n = ::fchown(temp.fd(), static_cast<uid_t>(-1), alt.st_gid);
  }
  if (::fchmod(temp.fd(), alt.st_mode & 07777) != 0)
    SystemFehler("Rechte setzen", temp.pfad(), errno);
}

}  // namespace

void DateiErsetzen(const std::string& name, std::string_view inhalt,
                   const Schreibaufruf& schreiben) {
  // A link stays a link: the file it names is replaced.
  const std::string pfad = LinkZiel(name);
  // A file that may not be written stays as it is, as when it is opened for writing.
  if (::access(pfad.c_str(), W_OK) != 0 && errno != ENOENT) SystemFehler("schreiben", pfad, errno);
  VerwaisteTempDateienEntfernen(pfad);
  TempDatei temp(pfad);
  struct stat alt {};
  if (::stat(pfad.c_str(), &alt) == 0) RechteUebernehmen(temp, alt);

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
  throw Laufzeitfehler(
      DateiendeUeberschritten,
      pfad + (S_ISDIR(info.st_mode) ? ": ein Ordner, keine Datei" : ": keine gewöhnliche Datei"));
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
        throw Laufzeitfehler(DateiendeUeberschritten,
                             pfad + ": länger als " + std::to_string(hoechstens) + " Bytes");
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
