// The outside viewer of the operating instructions (main menu entry 6). The
// caller hands the terminal over before and takes it back after.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kalvora {

inline constexpr const char* Bedienungsanleitung = "BEDIENUNG.DOC";

// What the choice of the viewer depends on, read once from the environment.
struct BetrachterUmgebung {
  std::string path;                  // PATH
  std::optional<std::string> pager;  // PAGER
};

BetrachterUmgebung BetrachterUmgebungLesen();

// The command line for showing `datei`, its program looked up in `path`:
// LIST when there is such a program, else PAGER (which may carry arguments),
// else less, else more. Throws Laufzeitfehler DateiNichtGefunden when there is
// none of them.
std::vector<std::string> BetrachterBefehl(const BetrachterUmgebung& umgebung,
                                          const std::string& datei);

// Shows `datei` in the viewer and waits until the user leaves it. A viewer
// that cannot start, or that ends with an error, throws Laufzeitfehler.
// Ctrl-C and Ctrl-\ belong to the viewer meanwhile.
void BetrachterZeigen(const BetrachterUmgebung& umgebung,
                      const std::string& datei = Bedienungsanleitung);

// The executable file `name` in the folders of `path` (an empty entry is the
// current folder); a name with a slash is taken as it is.
std::optional<std::string> ProgrammSuchen(const std::string& name, const std::string& path);

}  // namespace kalvora
