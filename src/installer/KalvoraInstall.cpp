// kalvora-install: copies the distribution that lies beside the program into
// ~/kalvora. It takes no arguments but --help.
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <new>
#include <string_view>

#include "installer/Installation.h"
#include "installer/Tastatur.h"

namespace {

constexpr char kHilfe[] =
    "Aufruf: kalvora-install\n"
    "        kalvora-install --help\n"
    "\n"
    "Richtet den Programmordner ~/kalvora ein. Das Programm zeigt, wohin es\n"
    "installiert, und wartet auf eine Taste: ESC oder das Ende der Eingabe\n"
    "bricht ab, jede andere Taste legt den Ordner an und kopiert die Verteilung\n"
    "hinein (den Ordner, in dem kalvora-install liegt, oder ../share/kalvora von\n"
    "dort aus). Dateien gleichen Namens werden überschrieben, auch eine dort\n"
    "gespeicherte Stamm.dat; ein symbolischer Verweis oder ein FIFO dieses\n"
    "Namens bleibt, wie er ist, und wird genannt.\n"
    "\n"
    "Exit-Status: 0 installiert; 1 nichts oder nicht alles installiert (ESC,\n"
    "Ende der Eingabe, keine Verteilung, Fenster kleiner als 80 x 25, ein\n"
    "Fehler beim Kopieren); 2 unbekanntes Argument.\n";

// Returns the exit status. Without the program's own folder there is no place to look for a
// distribution, so it gives up before the keyboard is touched.
int Ausfuehren() {
  using namespace kalvora::installer;
  const auto ordner = EigenerOrdner();
  if (!ordner) {
    std::cout << "kalvora-install kann seinen eigenen Ordner nicht bestimmen.\n"
                 "Es wurde nichts kopiert.\n";
    return 1;
  }
  TerminalTastatur tastatur(STDIN_FILENO, STDOUT_FILENO);
  // HOME may be unset: ZielVerzeichnis takes the null pointer and asks the password database. With
  // the output redirected to a file FensterGroesse gives nothing, and the run goes on without a
  // window check.
  return Installieren(
      std::cout, tastatur,
      {*ordner, ZielVerzeichnis(std::getenv("HOME")), FensterGroesse(STDOUT_FILENO)});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const std::string_view argument = argv[1];
    // Help is given only when it is the sole argument; "--help x" ends below as too many
    // arguments, "x" as an unknown one.
    if (argc == 2 && (argument == "--help" || argument == "-h")) {
      std::cout << kHilfe;
      std::cout.flush();
      // The stream is tested after the flush because only then has the text been written out; help
      // that could not be delivered, for instance on a full disk, gives 2.
      return std::cout ? 0 : 2;
    }
    std::cerr << "kalvora-install: "
              << (argument == "--help" || argument == "-h" ? "zu viele Argumente"
                                                           : "unbekanntes Argument")
              << "; kalvora-install --help zeigt die Hilfe. Es wurde nichts kopiert.\n";
    return 2;
  }
  try {
    // Catching the exception here makes sure the stack is unwound, which runs the destructor that
    // restores the terminal.
    return Ausfuehren();
  } catch (const std::bad_alloc&) {
    // The keyboard's terminal mode was given back when its scope was left.
    std::cout << std::endl;
    std::cerr << "kalvora-install: zu wenig Arbeitsspeicher" << std::endl;
    return 2;
  }
}
