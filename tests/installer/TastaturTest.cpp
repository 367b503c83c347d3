#include "installer/Tastatur.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <string>

namespace kalvora::installer {
namespace {

// The keyboard reads from a pipe: what the terminal would send for a key, the
// write end left open (the user waits) or closed (the input has ended).
struct Fall {
  const char* name;
  std::string bytes;
  bool offenLassen;
  Taste erwartet;
};

TEST(TerminalTastatur, TellsEscFromExtendedKeysAndEndOfInput) {
  const Fall faelle[] = {
      {"ESC alone", "\x1b", true, Taste::Esc},
      {"ESC, then the input ends", "\x1b", false, Taste::Esc},
      {"F1 (xterm)", "\x1bOP", true, Taste::Andere},
      {"F1 (linux console)", "\x1b[[A", true, Taste::Andere},
      {"cursor up", "\x1b[A", true, Taste::Andere},
      {"letter", "x", true, Taste::Andere},
      {"Enter", "\r", true, Taste::Andere},
      {"nothing, the input ends", "", false, Taste::Ende},
  };
  for (const auto& fall : faelle) {
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const int nichts = ::open("/dev/null", O_WRONLY);
    ASSERT_EQ(::write(rohr[1], fall.bytes.data(), fall.bytes.size()),
              static_cast<ssize_t>(fall.bytes.size()));
    if (!fall.offenLassen) ::close(rohr[1]);
    TerminalTastatur tastatur(rohr[0], nichts);
    EXPECT_EQ(tastatur.Warten(), fall.erwartet) << fall.name;
    // The whole key is consumed: nothing of it is left for the shell.
    pollfd p{rohr[0], POLLIN, 0};
    EXPECT_TRUE(::poll(&p, 1, 0) == 0 || !fall.offenLassen) << fall.name;
    if (fall.offenLassen) ::close(rohr[1]);
    ::close(rohr[0]);
    ::close(nichts);
  }
}

}  // namespace
}  // namespace kalvora::installer
