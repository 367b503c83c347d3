// Writing a printed line to a file descriptor, shared by the device and the
// command destinations of the printer.
#pragma once

#include <chrono>
#include <string_view>

namespace kalvora {

// How long a printer may take no byte at all before it counts as not answering.
inline constexpr std::chrono::milliseconds DruckerWartezeit{30000};

// Writes all bytes to a descriptor opened non-blocking, waiting while it takes
// nothing. Returns 0, the errno of a failed write, or ETIMEDOUT when no byte was
// taken for `wartezeit`; `bytes` keeps what was not written. A reader that has
// gone away gives EPIPE and never raises SIGPIPE, whatever the program does
// with that signal.
int AllesSchreiben(int fd, std::string_view& bytes, std::chrono::milliseconds wartezeit) noexcept;

}  // namespace kalvora
