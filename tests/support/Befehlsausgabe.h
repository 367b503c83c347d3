// What a command of the shell writes to standard output, for the tests that
// read back a file with a tool (pdftotext, pdftoppm, xmllint). Header only.
#pragma once

#include <stdio.h>

#include <cstdio>
#include <string>

namespace kalvora {

// The output of `befehl` (run under a time-out of 60 s), and whether it
// succeeded.
inline std::string Befehlsausgabe(const std::string& befehl, bool& erfolg) {
  FILE* rohr = ::popen(("timeout 60 " + befehl).c_str(), "r");
  std::string text;
  if (rohr == nullptr) {
    erfolg = false;
    return text;
  }
  char puffer[4096];
  for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;) text.append(puffer, n);
  erfolg = ::pclose(rohr) == 0;
  return text;
}

}  // namespace kalvora
