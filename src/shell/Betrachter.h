// The outside viewer of the operating instructions (main menu entry 6). The
// caller hands the terminal over before and takes it back after.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kalvora {

inline constexpr const char* Bedienungsanleitung = "BEDIENUNG.DOC";

// What the choice of the viewer and of the file depends on, read once.
struct BetrachterUmgebung {
  std::string path;                  // PATH
  std::optional<std::string> pager;  // PAGER
  std::string programmOrdner{};      // the folder of the running program; empty: unknown
  bool utf8 = true;                  // the user's locale reads text as UTF-8
};

BetrachterUmgebung BetrachterUmgebungLesen();

// The bottom line of less as the viewer: what is shown, where, and how to
// leave it (a prompt of less: %lb is the line, "?L/%L." adds the number of
// lines once less knows it, "?e (Ende)." marks the end of the file). ASCII
// only, as less shows other bytes of a prompt as control characters, and
// short enough for 80 columns, as less cuts a longer one at its start.
inline constexpr const char* kLessZeile =
    "-PsBedienungshinweise  Zeile %lb?L/%L.?e (Ende).  Leertaste = weiter, q = beenden";

// The command line for showing `datei`, its program looked up in `path`:
// LIST when there is such a program, else PAGER (which may carry arguments),
// else less with kLessZeile, else more. Throws Laufzeitfehler DateiNichtGefunden when there is
// none of them.
std::vector<std::string> BetrachterBefehl(const BetrachterUmgebung& umgebung,
                                          const std::string& datei);

// The operating instructions: BEDIENUNG.DOC in the working folder, else the
// one beside the program, else the one in ../share/kalvora seen from the
// program's folder (the layout of an installation). Throws Laufzeitfehler
// DateiNichtGefunden when there is none.
std::string BedienungsanleitungSuchen(const std::string& programmOrdner);

// A viewer ready to start: its command line and the variables it gets.
struct BetrachterAufruf {
  std::vector<std::string> befehl;
  std::vector<std::string> umgebung;  // NAME=VALUE in place of the program's own
};

// Finds the operating instructions and the viewer, so that nothing is
// handed over when one of them is missing (Laufzeitfehler, as above). The
// file is UTF-8: where the user's locale is not, the viewer gets C.UTF-8.
BetrachterAufruf BetrachterVorbereiten(const BetrachterUmgebung& umgebung);

// Starts the viewer and waits until the user leaves it. A viewer that cannot
// start, or that ends with an error, throws Laufzeitfehler.
// Ctrl-C and Ctrl-\ belong to the viewer meanwhile.
void BetrachterZeigen(const BetrachterAufruf& aufruf);

// The executable file `name` in the folders of `path` (an empty entry is the
// current folder); a name with a slash is taken as it is.
std::optional<std::string> ProgrammSuchen(const std::string& name, const std::string& path);

}  // namespace kalvora
