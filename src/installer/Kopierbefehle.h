// The installer's work on the file system: what the command interpreter did
// on the original system with "IF NOT EXIST ... MD ..." and "COPY *.* ...",
// but with every failure reported.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace kalvora::installer {

// What the command interpreter says when it cannot create a folder.
inline constexpr char kVerzeichnisNichtAngelegt[] = "Verzeichnis kann nicht angelegt werden";

// Creates the folder `ziel` unless it already holds a file. A folder that
// exists but is empty cannot be created again: that is reported to
// `meldungen` in one line and the folder is used as it is. When `ziel` is no
// folder afterwards (a file of that name is in the way, the parent is
// missing, no permission) the result is the German line that says so and why.
std::optional<std::string> VerzeichnisAnlegen(const std::filesystem::path& ziel,
                                              std::ostream& meldungen);

// Copies every regular file of `quelle` into `ziel`, overwriting files of the
// same name and keeping their permission bits less those the umask clears
// (a file 0755 is copied 0700 under the umask 077). What stands in `ziel`
// under such a name and is no regular file (a symbolic link, also one to a
// shared Stamm.dat, a FIFO, a device) is left as it is and named in a line
// of its own. Each file goes to a hidden
// file beside its target first and replaces it only when complete, so a file
// that cannot be copied leaves the one of that name as it was. Returns one
// German line for every file that could not be copied (or for a `quelle`
// that cannot be read); empty when everything was copied.
std::vector<std::string> DateienKopieren(const std::filesystem::path& quelle,
                                         const std::filesystem::path& ziel);

// The reason of a failed file operation in plain German.
std::string Grund(const std::error_code& fehler);

}  // namespace kalvora::installer
