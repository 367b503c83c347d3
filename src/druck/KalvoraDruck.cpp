// Entry point of kalvora-druck.
#include <csignal>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "common/Schreibgrenze.h"
#include "druck/Abbruch.h"
#include "druck/Programm.h"
#include "druck/Schrift.h"

int main(int argc, char** argv) {
  // A reader that goes away (lp, a pipe) is a write error, not the end of the program.
  std::signal(SIGPIPE, SIG_IGN);
  kalvora::DateigrenzeAlsSchreibfehler();
  kalvora::AbbruchSignaleFangen();
  try {
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    const int status = kalvora::DruckProgramm(argumente, std::cerr);
    kalvora::SchriftenFreigeben();
    return status;
  } catch (const std::bad_alloc&) {
    std::cerr << "kalvora-druck: " << kalvora::kSpeicherFehlt << std::endl;
    return kalvora::DruckUnbrauchbar;
  }
}
