// Compiled by CTest with each compiler of the build, not linked, with TEXT a
// `_cp` literal from the command line: a text the code page lacks, or
// malformed UTF-8, must not compile; a good text compiles in each place a
// screen writes one (a table, a static text built by a lambda or with +).
#include <string>

#include "common/Cp437Literal.h"

namespace kalvora {

[[maybe_unused]] constexpr std::string_view kText = TEXT;

const std::string& DurchLambda() {
  static const std::string text = [] {
    std::string t = TEXT;
    t.resize(77, ' ');
    return t;
  }();
  return text;
}

const std::string& DurchPlus() {
  static const std::string text = std::string(TEXT) + "_";
  return text;
}

}  // namespace kalvora
