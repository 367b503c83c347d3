#include "installer/Installation.h"

#include <pwd.h>
#include <unistd.h>

#include <string_view>
#include <vector>

#include "installer/Bildschirmtexte.h"
#include "installer/Kopierbefehle.h"
#include "installer/Zeichensatz.h"

namespace kalvora::installer {
namespace fs = std::filesystem;
namespace {

// Cursor to the top left corner, then the whole screen blank. The screen is
// not switched, so the last box stays readable once the installer has ended.
constexpr char kSchirmLoeschen[] = "\x1b[H\x1b[2J";

// What the command interpreter says for a drive that is not there (cp437).
constexpr char kKeinLaufwerk[] = "Ung\x81ltige Laufwerksbezeichnung";

constexpr char kWechselHinweis[] = "Bitte wechseln Sie in das Programmverzeichnis:";

void SchirmLoeschen(std::ostream& aus) {
  aus << kSchirmLoeschen;
}

void SchirmZeigen(std::ostream& aus, const std::vector<std::string>& zeilen) {
  SchirmLoeschen(aus);
  for (const auto& zeile : zeilen) aus << Cp437NachUtf8(zeile) << '\n';
  aus.flush();
}

bool ShellSicher(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("/._-+,:@%").find(c) != std::string_view::npos;
}

}  // namespace

std::optional<fs::path> ZielVerzeichnis(const char* home) {
  if (home != nullptr && *home != '\0') return fs::path(home) / "kalvora";
  if (const passwd* eintrag = ::getpwuid(::getuid());
      eintrag != nullptr && eintrag->pw_dir != nullptr && *eintrag->pw_dir != '\0') {
    return fs::path(eintrag->pw_dir) / "kalvora";
  }
  return std::nullopt;
}

std::string CdBefehl(const fs::path& ordner) {
  const std::string text = ordner.string();
  bool sicher = !text.empty();
  for (char c : text) sicher = sicher && ShellSicher(c);
  if (sicher) return "cd " + text;
  std::string zitiert = "'";
  for (char c : text) zitiert += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return "cd " + zitiert + "'";
}

void Installieren(std::ostream& aus, Tastatur& tastatur, const fs::path& quelle,
                  const std::optional<fs::path>& ziel) {
  SchirmZeigen(aus, Begruessungsschirm());
  const Taste taste = tastatur.Warten();
  if (taste != Taste::Andere) {
    SchirmLoeschen(aus);
    aus.flush();
    return;
  }
  SchirmZeigen(aus, Kopierschirm());
  if (ziel) {
    VerzeichnisAnlegen(*ziel, aus);
    aus.flush();
    DateienKopieren(quelle, *ziel);
  } else {
    aus << Cp437NachUtf8(kKeinLaufwerk) << '\n';
  }
  SchirmZeigen(aus, Abschlussschirm());
  if (ziel) aus << kWechselHinweis << '\n' << CdBefehl(*ziel) << '\n';
  aus.flush();
}

}  // namespace kalvora::installer
