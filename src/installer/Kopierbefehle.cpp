#include "installer/Kopierbefehle.h"

#include <string>
#include <system_error>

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

// The copy goes to a hidden file beside the target first and replaces the
// target only when complete, so a full disk never leaves half a file and a
// program that is running from the folder can still be replaced.
void DateiKopieren(const fs::path& von, const fs::path& nach) {
  std::error_code fehler;
  if (fs::equivalent(von, nach, fehler)) return;  // a file is not copied onto itself
  std::string zwischenName = ".";
  zwischenName += nach.filename().string();
  zwischenName += ".kalvora-install";
  const fs::path zwischen = nach.parent_path() / zwischenName;
  fs::remove(zwischen, fehler);
  if (fs::copy_file(von, zwischen, fs::copy_options::overwrite_existing, fehler)) {
    fs::rename(zwischen, nach, fehler);
    if (!fehler) return;
  }
  fs::remove(zwischen, fehler);
}

}  // namespace

void VerzeichnisAnlegen(const fs::path& ziel, std::ostream& meldungen) {
  if (EnthaeltDatei(ziel)) return;
  std::error_code fehler;
  if (!fs::create_directory(ziel, fehler)) meldungen << kVerzeichnisNichtAngelegt << '\n';
}

void DateienKopieren(const fs::path& quelle, const fs::path& ziel) {
  std::error_code fehler;
  fs::directory_iterator eintrag(quelle, fehler);
  for (; !fehler && eintrag != fs::directory_iterator(); eintrag.increment(fehler)) {
    std::error_code artFehler;
    if (eintrag->is_regular_file(artFehler)) {
      DateiKopieren(eintrag->path(), ziel / eintrag->path().filename());
    }
  }
}

}  // namespace kalvora::installer
