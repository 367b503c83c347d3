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

// The folder that holds the running installer program; nothing when the
// system does not tell.
std::optional<std::filesystem::path> EigenerOrdner();

// What is installed: the files of `ordner`.
struct Verteilung {
  std::filesystem::path ordner;
  // Installed by `make install`: `ordner` holds only the data files, the
  // programs stay where they are, on the PATH.
  bool programmeImPfad = false;
};

// The distribution beside the installer in `programmOrdner`: that folder
// when it holds Stamm.dat, else ../share/kalvora when that holds it (the
// layout of `make install`). Nothing when neither does.
std::optional<Verteilung> VerteilungSuchen(const std::filesystem::path& programmOrdner);

struct Fenstergroesse {
  int spalten = 0;
  int zeilen = 0;
};

// The size of the terminal on `fd`; nothing when it is no terminal.
std::optional<Fenstergroesse> FensterGroesse(int fd);

// The text a user types to change to `ordner` in a POSIX shell: the path as
// it stands when that is safe, otherwise in single quotes.
std::string CdBefehl(const std::filesystem::path& ordner);

struct Installationsauftrag {
  std::filesystem::path programmOrdner;       // where the installer program lies
  std::optional<std::filesystem::path> ziel;  // nothing: no home folder known
  std::optional<Fenstergroesse> fenster;      // nothing: the output is no terminal
};

// Refuses at once (exit status 1, nothing shown but the reason) when there
// is no distribution beside the program or the window is smaller than
// 80 x 25. Otherwise shows the first screen and waits for a key. ESC (or the
// end of the input, which is said in a line) clears the screen and ends with
// nothing copied (1). Any
// other key shows the copying box, creates the target unless it holds a file
// already and copies every regular file of the distribution into it. When
// all went well the closing box follows with the lines that say how to
// change to the folder and start the program there (0); otherwise the
// copying box stays with the reasons below it (1). The screens go to `aus`
// as UTF-8 lines.
int Installieren(std::ostream& aus, Tastatur& tastatur, const Installationsauftrag& auftrag);

}  // namespace kalvora::installer
