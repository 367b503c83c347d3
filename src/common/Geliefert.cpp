/*
 * Asks /proc for the running program's folder and looks for shipped files from there. An empty
 * folder means that it is unknown and ends the search, since the paths would otherwise start at
 * the root.
 */
#include "common/Geliefert.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace kalvora {
namespace {

bool IstDatei(const std::string& pfad) {
  struct stat info {};
  return ::stat(pfad.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::string ProgrammOrdner() {
  char pfad[4096];
  const ssize_t n = ::readlink("/proc/self/exe", pfad, sizeof pfad);
  // readlink cuts a long path without an error, so a result that fills the buffer counts as
  // unknown.
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof pfad) return "";
  const std::string programm(pfad, static_cast<std::size_t>(n));
  const auto schraeg = programm.rfind('/');
  return schraeg == std::string::npos ? "" : programm.substr(0, schraeg);
}

std::optional<std::string> GelieferteDatei(const std::string& programmOrdner,
                                           std::string_view name) {
  if (programmOrdner.empty()) return std::nullopt;
  for (const std::string& ort : {programmOrdner + "/" + std::string(name),
                                programmOrdner + "/../share/kalvora/" + std::string(name)}) {
    // Normalising works on the text alone: /usr/bin/../share/kalvora/Stamm.dat becomes
    // /usr/share/kalvora/Stamm.dat.
    if (IstDatei(ort)) return std::filesystem::path(ort).lexically_normal().string();
  }
  return std::nullopt;
}

}  // namespace kalvora
