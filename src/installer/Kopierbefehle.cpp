#include "installer/Kopierbefehle.h"

#include <sys/stat.h>

#include <cerrno>

namespace kalvora::installer {
namespace fs = std::filesystem;
namespace {

// True when the folder lists anything but folders; false also when it cannot
// be read or does not exist.
bool EnthaeltDatei(const fs::path& ordner) {
  std::error_code fehler;
  fs::directory_iterator eintrag(ordner, fehler);
  for (; !fehler && eintrag != fs::directory_iterator(); eintrag.increment(fehler)) {
    std::error_code artFehler;
    if (!eintrag->is_directory(artFehler)) return true;
  }
  return false;
}

// The process's file mode creation mask; reading it means setting it, so it
// is set back at once (the installer runs in one thread).
fs::perms Umask() {
  const mode_t maske = ::umask(0);
  ::umask(maske);
  return static_cast<fs::perms>(maske);
}

// The copy goes to a hidden file beside the target first and replaces the
// target only when complete, so a full disk never leaves half a file and a
// program that is running from the folder can still be replaced.
std::error_code DateiKopieren(const fs::path& von, const fs::path& nach) {
  std::error_code fehler;
  if (fs::equivalent(von, nach, fehler)) return {};  // a file is not copied onto itself
  std::string zwischenName = ".";
  zwischenName += nach.filename().string();
  zwischenName += ".kalvora-install";
  const fs::path zwischen = nach.parent_path() / zwischenName;
  std::error_code egal;
  fs::remove(zwischen, egal);
  if (fs::copy_file(von, zwischen, fs::copy_options::overwrite_existing, fehler)) {
    // The source's permission bits, less what the user's umask takes away,
    // as for any file the user creates.
    const fs::perms rechte = fs::status(von, fehler).permissions() & fs::perms::mask & ~Umask();
    if (!fehler) fs::permissions(zwischen, rechte, fehler);
    if (!fehler) fs::rename(zwischen, nach, fehler);
    if (!fehler) return {};
  }
  fs::remove(zwischen, egal);
  return fehler;
}

// What stands under a target's name and is no regular file is the user's
// own (a link to a shared Stamm.dat, a FIFO, a device): the copy would put
// a file in its place. Says what it is; nothing for a regular file, a
// missing one, or a folder (which the copy cannot replace and reports).
std::optional<std::string> Fremd(const fs::path& nach) {
  std::error_code fehler;
  const fs::file_status art = fs::symlink_status(nach, fehler);
  if (fehler || !fs::exists(art) || fs::is_regular_file(art) || fs::is_directory(art))
    return std::nullopt;
  if (fs::is_symlink(art)) return "ist ein symbolischer Verweis";
  if (fs::is_fifo(art)) return "ist ein FIFO";
  return "ist keine gewöhnliche Datei";
}

}  // namespace

std::string Grund(const std::error_code& fehler) {
  if (fehler.category() == std::generic_category() || fehler.category() == std::system_category()) {
    switch (fehler.value()) {
      case ENOENT:
        return "Ordner oder Datei nicht vorhanden";
      case EEXIST:
        return "eine Datei dieses Namens ist im Weg";
      case EISDIR:
        return "ein Ordner dieses Namens ist im Weg";
      case ENOTDIR:
        return "ein Teil des Pfades ist kein Ordner";
      case EACCES:
      case EPERM:
        return "keine Berechtigung";
      case EROFS:
        return "nur lesbares Dateisystem";
      case ENOSPC:
        return "Festplatte voll";
      case EDQUOT:
        return "Speicherkontingent erschöpft";
      case EIO:
        return "Ein-/Ausgabefehler des Datenträgers";
      case ENAMETOOLONG:
        return "Pfad zu lang";
      default:
        break;
    }
  }
  return "Systemfehler " + std::to_string(fehler.value());
}

std::optional<std::string> VerzeichnisAnlegen(const fs::path& ziel, std::ostream& meldungen) {
  if (EnthaeltDatei(ziel)) return std::nullopt;
  std::error_code fehler;
  if (fs::create_directory(ziel, fehler)) return std::nullopt;
  std::error_code artFehler;
  if (fs::is_directory(ziel, artFehler)) {
    meldungen << kVerzeichnisNichtAngelegt << '\n';
    return std::nullopt;
  }
  if (!fehler) fehler = std::make_error_code(std::errc::file_exists);
  return "Das Verzeichnis " + ziel.string() + " kann nicht angelegt werden: " + Grund(fehler) + ".";
}

std::vector<std::string> DateienKopieren(const fs::path& quelle, const fs::path& ziel) {
  std::vector<std::string> fehlschlaege;
  std::error_code fehler;
  fs::directory_iterator eintrag(quelle, fehler);
  for (; !fehler && eintrag != fs::directory_iterator(); eintrag.increment(fehler)) {
    std::error_code artFehler;
    if (!eintrag->is_regular_file(artFehler)) continue;
    const fs::path name = eintrag->path().filename();
    if (const auto fremd = Fremd(ziel / name)) {
      fehlschlaege.push_back(name.string() + " in " + ziel.string() + " " + *fremd +
                             "; es bleibt, wie es ist, und wird nicht überschrieben.");
      continue;
    }
    if (const std::error_code kopieren = DateiKopieren(eintrag->path(), ziel / name)) {
      fehlschlaege.push_back(name.string() + " kann nicht nach " + ziel.string() +
                             " kopiert werden: " + Grund(kopieren) + ".");
    }
  }
  if (fehler) {
    fehlschlaege.push_back("Der Ordner " + quelle.string() +
                           " kann nicht gelesen werden: " + Grund(fehler) + ".");
  }
  return fehlschlaege;
}

}  // namespace kalvora::installer
