// A whole monthly wage tax table (table 1 from 0 to 100000 DM, 22,222 rows)
// printed to LPT1.PRN through the table screen on the real terminal, F3
// watched between every two printer outputs, against generating the same rows
// without printing.
#include <benchmark/benchmark.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "ansicht/TabellenZeilen.h"
#include "printer/Drucker.h"
#include "printer/DruckerSteuerung.h"
#include "shell/Farben.h"
#include "shell/Konsole.h"
#include "shell/NcursesTerminal.h"
#include "shell/Sitzung.h"
#include "taxtables/Tabellenschirm.h"

namespace kalvora {
namespace {

namespace fs = std::filesystem;

void ZeilenErzeugen(benchmark::State& state) {
  std::string zeile;
  for (auto _ : state) {
    TabellenZeilen tabelle(1, 0, 100000);
    long zeilen = 0;
    while (tabelle.Naechste(zeile)) ++zeilen;
    benchmark::DoNotOptimize(zeilen);
  }
}
BENCHMARK(ZeilenErzeugen)->Unit(benchmark::kMillisecond);

// Runs in a folder of its own, removed at the end.
class Arbeitsordner {
 public:
  Arbeitsordner() : vorher_(fs::current_path()) {
    std::string muster = fs::temp_directory_path() / "kalvora_benchXXXXXX";
    if (::mkdtemp(muster.data()) == nullptr) throw std::runtime_error("mkdtemp");
    ordner_ = muster;
    fs::current_path(ordner_);
  }
  ~Arbeitsordner() {
    fs::current_path(vorher_);
    fs::remove_all(ordner_);
  }

 private:
  fs::path vorher_;
  fs::path ordner_;
};

// In the child on the pseudo-terminal: says it is ready on `meldung`, runs the
// table screen with the keys the parent types and reports the seconds it took.
[[noreturn]] void ImTerminal(int meldung) {
  ::setenv("TERM", "xterm-256color", 1);
  double sekunden = -1;
  {
    const std::unique_ptr<Drucker> drucker = DruckerFuerZiel("");
    NcursesTerminal terminal;
    Konsole konsole(terminal);
    Sitzung s(konsole, *drucker);
    s.stammdaten.Monitortyp = 2;
    s.stammdaten.Druckertyp = 1;
    FarbenWaehlen(s);
    DruckerSteuerung(s.stammdaten.Druckertyp, s.steuerung);
    TabellendruckZustand zustand;
    const char bereit = 1;
    if (::write(meldung, &bereit, 1) != 1) ::_exit(1);
    const auto anfang = std::chrono::steady_clock::now();
    TabellenDrucken(s, zustand);
    sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    terminal.Beenden(konsole.Inhalt(), false);
  }
  ::_exit(::write(meldung, &sekunden, sizeof sekunden) == sizeof sekunden ? 0 : 1);
}

void TabelleAmTerminalDrucken(benchmark::State& state) {
  Arbeitsordner ordner;
  for (auto _ : state) {
    int meldung[2];
    if (::pipe(meldung) != 0) throw std::runtime_error("pipe");
    int pty = -1;
    winsize groesse{25, 80, 0, 0};
    const pid_t kind = ::forkpty(&pty, nullptr, nullptr, &groesse);
    if (kind < 0) throw std::runtime_error("forkpty");
    if (kind == 0) {
      ::close(meldung[0]);
      ImTerminal(meldung[1]);
    }
    ::close(meldung[1]);
    char bereit = 0;
    if (::read(meldung[0], &bereit, 1) != 1) throw std::runtime_error("child not ready");
    const std::string tasten = "1\r0\r100000\rD";
    if (::write(pty, tasten.data(), tasten.size()) != static_cast<ssize_t>(tasten.size()))
      throw std::runtime_error("keys");
    char anzeige[4096];
    while (::read(pty, anzeige, sizeof anzeige) > 0) {
    }
    double sekunden = -1;
    const bool gelesen = ::read(meldung[0], &sekunden, sizeof sekunden) == sizeof sekunden;
    int status = 0;
    ::waitpid(kind, &status, 0);
    ::close(pty);
    ::close(meldung[0]);
    if (!gelesen || sekunden < 0) throw std::runtime_error("no time from the child");
    state.SetIterationTime(sekunden);
    state.counters["Bytes"] = static_cast<double>(fs::file_size("LPT1.PRN"));
    fs::remove("LPT1.PRN");
  }
}
BENCHMARK(TabelleAmTerminalDrucken)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvora
