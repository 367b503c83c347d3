// The installer's three screens. Every line is a code page 437 text of 77
// characters: two blanks, a double-line frame character, 73 characters of
// content and a frame character.
#pragma once

#include <string>
#include <vector>

namespace kalvora::installer {

// The title box with the warning, then the box asking for a key.
std::vector<std::string> Begruessungsschirm();

// The box shown while the files are copied.
std::vector<std::string> Kopierschirm();

// The closing box that tells the user how to go on.
std::vector<std::string> Abschlussschirm();

}  // namespace kalvora::installer
