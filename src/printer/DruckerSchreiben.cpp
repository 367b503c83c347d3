#include "printer/DruckerSchreiben.h"

#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <thread>

namespace kalvora {

namespace {

using Uhr = std::chrono::steady_clock;

// Blocks SIGPIPE while it lives; a SIGPIPE raised meanwhile is taken back
// before the old signal mask returns, so it is never delivered.
class SigpipeGesperrt {
 public:
  SigpipeGesperrt() noexcept {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t wartend;
    sigemptyset(&wartend);
    sigpending(&wartend);
    schonWartend_ = sigismember(&wartend, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &alt_);
  }
  ~SigpipeGesperrt() {
    if (ausgeloest_ && !schonWartend_) {
      const timespec sofort{0, 0};
      while (sigtimedwait(&pipe_, nullptr, &sofort) == -1 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &alt_, nullptr);
  }
  SigpipeGesperrt(const SigpipeGesperrt&) = delete;
  SigpipeGesperrt& operator=(const SigpipeGesperrt&) = delete;

  void Ausgeloest() noexcept { ausgeloest_ = true; }

 private:
  sigset_t pipe_{};
  sigset_t alt_{};
  bool schonWartend_ = false;
  bool ausgeloest_ = false;
};

}  // namespace

int AllesSchreiben(int fd, std::string_view& bytes, std::chrono::milliseconds wartezeit) noexcept {
  SigpipeGesperrt gesperrt;
  auto frist = Uhr::now() + wartezeit;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::string_view::size_type>(n));
      frist = Uhr::now() + wartezeit;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      const int fehler = errno;
      if (fehler == EPIPE) gesperrt.Ausgeloest();
      return fehler;
    }
    const auto rest = std::chrono::ceil<std::chrono::milliseconds>(frist - Uhr::now());
    if (rest.count() <= 0) return ETIMEDOUT;
    pollfd warten{fd, POLLOUT, 0};
    const int bereit = ::poll(&warten, 1, static_cast<int>(std::min<long long>(rest.count(), 100)));
    if (bereit < 0 && errno != EINTR) return errno;
    // Some printer drivers report "ready" while they still refuse bytes; a short
    // pause keeps that from turning into a busy loop.
    if (bereit > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return 0;
}

}  // namespace kalvora
