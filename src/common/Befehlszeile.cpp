#include "common/Befehlszeile.h"

namespace kalvora {

std::optional<std::string> Befehlszeile::Wert(const std::string& wort) {
  const size_t gleich = wort.find('=');
  if (gleich != std::string::npos) return wort.substr(gleich + 1);
  if (!Weiter()) return std::nullopt;
  return Naechstes();
}

bool Befehlszeile::IstOption(std::string_view wort) {
  if (wort.size() < 2 || wort[0] != '-') return false;
  const char c = wort[1];
  return !((c >= '0' && c <= '9') || c == '.' || c == ',');
}

}  // namespace kalvora
