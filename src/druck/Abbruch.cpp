#include "druck/Abbruch.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace kalvora {
namespace {

// All the handler may touch.
volatile std::sig_atomic_t gSignal = 0;

extern "C" void BeiAbbruch(int sig) {
  gSignal = sig;
}

}  // namespace

void AbbruchSignaleFangen() noexcept {
  struct sigaction aktion {};
  aktion.sa_handler = BeiAbbruch;
  sigemptyset(&aktion.sa_mask);
  aktion.sa_flags = 0;  // no SA_RESTART: a blocked read or write returns EINTR
  for (const int sig : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(sig, &aktion, nullptr);
}

int AbbruchSignal() noexcept {
  return gSignal;
}

void MitAbbruchSignalEnden() noexcept {
  const int sig = gSignal;
  ::signal(sig, SIG_DFL);
  ::raise(sig);
  ::_exit(128 + sig);  // should the signal be blocked
}

}  // namespace kalvora
