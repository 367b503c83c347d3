// The installer's work on the file system: what the command interpreter did
// on the original system with "IF NOT EXIST ... MD ..." and "COPY *.* ...".
#pragma once

#include <filesystem>
#include <ostream>

namespace kalvora::installer {

// What the command interpreter says when it cannot create a folder.
inline constexpr char kVerzeichnisNichtAngelegt[] = "Verzeichnis kann nicht angelegt werden";

// Creates the folder `ziel` unless it already holds a file. When that fails
// (the folder exists but is empty, a file of that name is in the way, the
// parent is missing) the report goes to `meldungen`, one line.
void VerzeichnisAnlegen(const std::filesystem::path& ziel, std::ostream& meldungen);

// Copies every regular file of `quelle` into `ziel`, overwriting files of the
// same name and keeping their permission bits. Failures are silent, like
// copy messages sent to nul: a file that cannot be copied is left out and a
// file that was there before stays as it was.
void DateienKopieren(const std::filesystem::path& quelle, const std::filesystem::path& ziel);

}  // namespace kalvora::installer
