/*
 * Walks a command's arguments once from front to back, sorting them into the input file, switches
 * and options with a value. Wert may consume a further argument, so it has to run right after its
 * option was taken. The first fault ends the walk.
 */
#include "common/Befehlszeile.h"

#include <algorithm>

#include "common/Zitat.h"

namespace kalvora {

std::optional<std::string> Befehlszeile::Wert(const std::string& wort) {
  const size_t gleich = wort.find('=');
  // "--name=" gives an empty value, which still counts as one; "--a=b=c" gives "b=c".
  if (gleich != std::string::npos) return wort.substr(gleich + 1);
  if (!Weiter()) return std::nullopt;
  return Naechstes();
}

bool Befehlszeile::IstOption(std::string_view wort) {
  if (wort.size() < 2 || wort[0] != '-') return false;
  const char c = wort[1];
  return !((c >= '0' && c <= '9') || c == '.' || c == ',');
}

std::string BefehlsargumenteLesen(
    std::span<const std::string> argumente, std::string_view befehl,
    std::span<const std::string_view> schalter, std::string& eingabe,
    const std::function<std::string(const std::string& name, const std::string& wert)>& option) {
  Befehlszeile zeile(argumente);
  while (zeile.Weiter()) {
    const std::string& a = zeile.Naechstes();
    if (!Befehlszeile::IstOption(a)) {
      // A filled eingabe means the operand was already seen, so callers pass it in empty.
      if (!eingabe.empty())
        return std::string(befehl) + " liest eine Eingabedatei, nicht mehrere (" + Lesbar(a) + ")";
      eingabe = a;
      continue;
    }
    const std::string name(Befehlszeile::Name(a));
    std::string wert;
    if (std::find(schalter.begin(), schalter.end(), name) != schalter.end()) {
      // The name differs from the word only where a '=' followed it.
      if (name != a) return name + " nimmt keinen Wert (" + Lesbar(a) + ")";
    } else if (const std::optional<std::string> w = zeile.Wert(a)) {
      wert = *w;
    } else {
      return Lesbar(name) + " braucht einen Wert";
    }
    if (std::string fehler = option(name, wert); !fehler.empty()) return fehler;
  }
  return "";
}

}  // namespace kalvora
