// The installer's run from the first screen to the closing box.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "installer/Tastatur.h"

namespace kalvora::installer {

// The target folder: "kalvora" in the user's home folder (`home`, normally
// $HOME; when that is unset or empty, the home folder of the password
// database). Nothing when no home folder is known.
std::optional<std::filesystem::path> ZielVerzeichnis(const char* home);

// The text a user types to change to `ordner` in a POSIX shell: the path as
// it stands when that is safe, otherwise in single quotes.
std::string CdBefehl(const std::filesystem::path& ordner);

// Shows the first screen and waits for a key. ESC (or the end of the input)
// clears the screen and ends with nothing copied. Any other key shows the
// copying box, creates `ziel` unless it holds a file already, copies every
// regular file of `quelle` into it and shows the closing box, followed by one
// line naming the folder to change to. The screens go to `aus` as UTF-8
// lines. Failures do not stop it: what cannot be done is left undone.
void Installieren(std::ostream& aus, Tastatur& tastatur, const std::filesystem::path& quelle,
                  const std::optional<std::filesystem::path>& ziel);

}  // namespace kalvora::installer
