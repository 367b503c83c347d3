// Starting an outside program without a command shell: the printer command,
// the viewer of the operating instructions and kalvora-druck's lp. A command
// line is split at blanks; nothing in it is interpreted.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <string>
#include <string_view>
#include <vector>

namespace kalvora {

// The words of a command line, split at blanks and tabs.
std::vector<std::string> WoerterTrennen(std::string_view befehl);

struct ProzessStart {
  bool pfadSuchen = true;  // look the program up in PATH; else argv[0] is its path
  int eingabe = -1;        // descriptor for its standard input; -1 keeps the program's
  bool stumm = false;      // standard output and error go to /dev/null; else they are shared
  // The signals the program gets with their default action (this program
  // ignores or catches them), and whether it starts with no blocked signals
  // (else it inherits the signal mask of the calling thread).
  std::vector<int> standardSignale{SIGPIPE, SIGXFSZ, SIGINT, SIGQUIT};
  bool signaleFrei = true;
  // NAME=VALUE entries that the program gets in place of this program's
  // variables of the same name; the rest of the environment is passed on.
  std::vector<std::string> umgebung{};
};

// Starts argv[0] with the arguments argv as `start` says. Returns 0 and sets
// `pid`, or the errno of the failure.
int ProgrammStarten(const std::vector<std::string>& argv, const ProzessStart& start, pid_t& pid);

// Waits for the program to end and returns its wait status; -1 when it is no
// child (any more).
int ProgrammStatus(pid_t pid) noexcept;

// Waits for the program to end; true when it exited with status 0.
bool ProgrammErfolgreich(pid_t pid) noexcept;

enum class Ausgang { Erfolg, Fehler, Haengt };

// Waits at most `wartezeit` for the program to end. One still running then is
// stopped (SIGTERM, a second later SIGKILL) and reported as Haengt.
Ausgang ProgrammAbwarten(pid_t pid, std::chrono::milliseconds wartezeit) noexcept;

}  // namespace kalvora
