// Entry point of kalvora-rechner.
#include <iostream>
#include <string>
#include <vector>

#include "rechner/Rechner.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> argumente(argv + 1, argv + argc);
  const int status = kalvora::RechnerAusfuehren(argumente, std::cin, std::cout, std::cerr);
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "kalvora-rechner: die Ausgabe konnte nicht geschrieben werden\n";
    return 2;
  }
  return status;
}
