// Entry point of kalvora-rechner.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "common/Geliefert.h"
#include "common/Laufzeitfehler.h"
#include "common/Schreibgrenze.h"
#include "kurve/KurveZeichenflaeche.h"
#include "rechner/Rechner.h"

namespace {

// A job ended by Ctrl-C (or another signal) leaves no progress line behind.
extern "C" void FortschrittLoeschen(int signal) {
  constexpr char kZeileLoeschen[] = "\r\x1b[K";
  [[maybe_unused]] const auto n = ::write(STDERR_FILENO, kZeileLoeschen, sizeof kZeileLoeschen - 1);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Memory that runs out ends the program with one line, wherever it runs
// out (also where an exception could not pass).
[[noreturn]] void SpeicherFehlt() {
  constexpr char kText[] = "kalvora-rechner: zu wenig Arbeitsspeicher\n";
  [[maybe_unused]] const auto n = ::write(STDERR_FILENO, kText, sizeof kText - 1);
  ::_exit(2);
}

int Rechnen(int argc, char** argv) {
  const std::vector<std::string> argumente(argv + 1, argv + argc);
  kalvora::RechnerUmgebung umgebung;
  umgebung.meldungenAmTerminal = ::isatty(STDERR_FILENO) == 1;
  umgebung.programmOrdner = kalvora::ProgrammOrdner();
  if (umgebung.meldungenAmTerminal) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
      // A signal the caller made us ignore (nohup, a background job) stays ignored.
      if (std::signal(signal, FortschrittLoeschen) == SIG_IGN) std::signal(signal, SIG_IGN);
    }
  }
  umgebung.eingabeGeschlossen = ::fcntl(STDIN_FILENO, F_GETFD) == -1 && errno == EBADF;
  // The next file opened (Stamm.dat) would become the input otherwise.
  if (umgebung.eingabeGeschlossen) [[maybe_unused]]
    const int leer = ::open("/dev/null", O_RDONLY);
  struct stat eingabe {};
  if (::fstat(STDIN_FILENO, &eingabe) == 0 && S_ISREG(eingabe.st_mode)) {
    const off_t stelle = ::lseek(STDIN_FILENO, 0, SEEK_CUR);
    if (stelle >= 0 && stelle <= eingabe.st_size)
      umgebung.eingabeGroesse = static_cast<std::uintmax_t>(eingabe.st_size - stelle);
  }
  // Rows reach standard output whole: one cut by a file-size limit or a full
  // disk is taken back, and the program ends with status 2 saying why.
  kalvora::BlockAusgabe ausgabe(STDOUT_FILENO);
  std::ostream aus(&ausgabe);
  const int status = kalvora::RechnerAusfuehren(argumente, std::cin, aus, std::cerr, umgebung);
  kalvora::ZeichenflaechenFreigeben();
  aus.flush();
  if (!aus) {
    std::cerr << "kalvora-rechner: die Ausgabe konnte nicht geschrieben werden";
    if (ausgabe.Fehler() != 0) std::cerr << ": " << kalvora::SystemGrund(ausgabe.Fehler());
    std::cerr << '\n';
    return 2;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::set_new_handler(SpeicherFehlt);
  kalvora::DateigrenzeAlsSchreibfehler();
  std::ios::sync_with_stdio(false);
  return Rechnen(argc, argv);
}
