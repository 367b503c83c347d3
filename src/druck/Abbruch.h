// Ending kalvora-druck by a signal (Ctrl-C, SIGTERM, a closed terminal)
// without leaving anything behind: the handlers only note the signal; the
// program then drops the half-written PDF, stops lp and ends with the signal.
#pragma once

namespace kalvora {

// Catches SIGINT, SIGTERM and SIGHUP. Blocking reads and writes are not
// restarted after them, so a wait notices the signal at once.
void AbbruchSignaleFangen() noexcept;

// The signal that asked the program to end, 0 while none came.
int AbbruchSignal() noexcept;

// Ends the program with the noted signal, as if it had not been caught.
[[noreturn]] void MitAbbruchSignalEnden() noexcept;

}  // namespace kalvora
