// kalvora-install: copies the distribution that lies beside the program into
// ~/kalvora. It takes no arguments.
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <new>

#include "installer/Installation.h"
#include "installer/Tastatur.h"

namespace {

int Ausfuehren() {
  using namespace kalvora::installer;
  const auto ordner = EigenerOrdner();
  if (!ordner) {
    std::cout << "kalvora-install kann seinen eigenen Ordner nicht bestimmen.\n"
                 "Es wurde nichts kopiert.\n";
    return 1;
  }
  TerminalTastatur tastatur(STDIN_FILENO, STDOUT_FILENO);
  return Installieren(
      std::cout, tastatur,
      {*ordner, ZielVerzeichnis(std::getenv("HOME")), FensterGroesse(STDOUT_FILENO)});
}

}  // namespace

int main() {
  try {
    return Ausfuehren();
  } catch (const std::bad_alloc&) {
    // The keyboard's terminal mode was given back when its scope was left.
    std::cout << std::endl;
    std::cerr << "kalvora-install: zu wenig Arbeitsspeicher" << std::endl;
    return 2;
  }
}
