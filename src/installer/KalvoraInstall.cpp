// kalvora-install: copies the program folder it is started from into
// ~/kalvora. It takes no arguments.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "installer/Installation.h"
#include "installer/Tastatur.h"

int main() {
  using namespace kalvora::installer;
  std::error_code fehler;
  const std::filesystem::path quelle = std::filesystem::current_path(fehler);
  TerminalTastatur tastatur(STDIN_FILENO, STDOUT_FILENO);
  Installieren(std::cout, tastatur, fehler ? std::filesystem::path(".") : quelle,
               ZielVerzeichnis(std::getenv("HOME")));
  return 0;
}
