#include "common/Schreibgrenze.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace kalvora {

void DateigrenzeAlsSchreibfehler() noexcept {
  std::signal(SIGXFSZ, SIG_IGN);
}

std::streamsize BlockAusgabe::xsputn(const char* daten, std::streamsize anzahl) {
  if (fehler_ != 0) return 0;
  std::streamsize geschrieben = 0;
  while (geschrieben < anzahl) {
    const ssize_t n = ::write(fd_, daten + geschrieben, static_cast<size_t>(anzahl - geschrieben));
    if (n > 0) {
      geschrieben += n;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    fehler_ = n < 0 ? errno : EIO;
    break;
  }
  if (fehler_ == 0) return anzahl;
  // What the block left in a file goes again: the file ends where the last
  // whole block ended (also in a file opened for appending).
  struct stat info {};
  if (geschrieben > 0 && ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode)) {
    const off_t stelle = ::lseek(fd_, 0, SEEK_CUR);
    if (stelle >= geschrieben) {
      const off_t anfang = stelle - static_cast<off_t>(geschrieben);
      if (::ftruncate(fd_, anfang) == 0) ::lseek(fd_, anfang, SEEK_SET);
    }
  }
  return 0;
}

BlockAusgabe::int_type BlockAusgabe::overflow(int_type zeichen) {
  if (traits_type::eq_int_type(zeichen, traits_type::eof())) return traits_type::not_eof(zeichen);
  const char c = traits_type::to_char_type(zeichen);
  return xsputn(&c, 1) == 1 ? zeichen : traits_type::eof();
}

}  // namespace kalvora
