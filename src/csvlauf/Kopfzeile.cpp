#include "csvlauf/Kopfzeile.h"

#include <algorithm>
#include <string_view>

#include "common/Zitat.h"
#include "csvlauf/Eingabefeld.h"

namespace kalvora {
namespace {

char Klein(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Edits (a letter inserted, removed or changed, two neighbours swapped)
// between the two names, case ignored; more than `grenze` counts as
// grenze + 1.
size_t Abstand(std::string_view a, std::string_view b, size_t grenze) {
  if (std::max(a.size(), b.size()) - std::min(a.size(), b.size()) > grenze) return grenze + 1;
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t anders = Klein(a[i - 1]) == Klein(b[j - 1]) ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + anders});
      if (i > 1 && j > 1 && Klein(a[i - 1]) == Klein(b[j - 2]) &&
          Klein(a[i - 2]) == Klein(b[j - 1]))
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return std::min(d[a.size()][b.size()], grenze + 1);
}

// How far a name may be from an input's to count as a slip: another case,
// or one edit (two for names of eight letters or more).
size_t Grenze(std::string_view soll) {
  return soll.size() >= 8 ? 2 : 1;
}

// The input name that `name` is only a slip away from, the nearest one;
// nullptr when there is none.
const char* Gemeint(std::string_view name, std::span<const EingabeSpalte> eingaben) {
  const char* gemeint = nullptr;
  size_t bester = static_cast<size_t>(-1);
  for (const EingabeSpalte& e : eingaben) {
    for (const char* soll : {e.name, e.alterName}) {
      if (soll == nullptr) continue;
      const size_t abstand = Abstand(name, soll, Grenze(soll));
      if (abstand <= Grenze(soll) && abstand < bester) {
        gemeint = soll;
        bester = abstand;
      }
    }
  }
  return gemeint;
}

std::string Bekannt(std::span<const EingabeSpalte> eingaben) {
  std::string bekannt;
  for (const EingabeSpalte& e : eingaben)
    bekannt += std::string(bekannt.empty() ? "" : ",") + e.name;
  return bekannt;
}

}  // namespace

std::string UmlauteUmschreiben(std::string_view name) {
  // The UTF-8 sequence (C3 and one byte) or the Windows-1252 byte of each.
  struct Umlaut {
    unsigned char utf8;
    unsigned char cp1252;
    const char* text;
  };
  static constexpr Umlaut kUmlaute[] = {
      {0xA4, 0xE4, "ae"}, {0xB6, 0xF6, "oe"}, {0xBC, 0xFC, "ue"}, {0x84, 0xC4, "Ae"},
      {0x96, 0xD6, "Oe"}, {0x9C, 0xDC, "Ue"}, {0x9F, 0xDF, "ss"},
  };
  std::string text;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    const auto n = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
    const Umlaut* gefunden = nullptr;
    for (const Umlaut& u : kUmlaute) {
      if ((c == 0xC3 && n == u.utf8) || c == u.cp1252) gefunden = &u;
      if (gefunden) break;
    }
    if (gefunden == nullptr) {
      text += name[i];
      continue;
    }
    text += gefunden->text;
    if (c == 0xC3 && n == gefunden->utf8) ++i;
  }
  return text;
}

std::string SpaltenZuordnen(const CsvSatz& kopf, std::span<const EingabeSpalte> eingaben,
                            std::vector<size_t>& zuordnung) {
  std::vector<std::string_view> namen(kopf.Anzahl());
  for (size_t i = 0; i < kopf.Anzahl(); ++i) namen[i] = kopf[i];
  return SpaltenZuordnen(namen, eingaben, zuordnung);
}

std::string SpaltenZuordnen(std::span<const std::string_view> kopf,
                            std::span<const EingabeSpalte> eingaben,
                            std::vector<size_t>& zuordnung) {
  zuordnung.clear();
  std::vector<bool> vergeben(eingaben.size(), false);
  bool eingabeDa = false;
  for (size_t i = 0; i < kopf.size(); ++i) {
    std::string_view roh = OhneBlanks(kopf[i]);
    if (i == 0 && roh.starts_with("\xEF\xBB\xBF")) roh.remove_prefix(3);  // UTF-8 BOM
    const std::string name = UmlauteUmschreiben(roh);
    size_t feld = kDurchgereicht;
    for (size_t k = 0; k < eingaben.size() && feld == kDurchgereicht; ++k) {
      const EingabeSpalte& e = eingaben[k];
      if (name == e.name || (e.alterName != nullptr && name == e.alterName)) feld = k;
    }
    if (feld == kDurchgereicht) {
      if (const char* gemeint = Gemeint(name, eingaben))
        return "Kopfzeile: Spalte " + Zitat(kopf[i]) + " ist wohl ein Tippfehler für " + gemeint +
               " (nur Spalten, deren Name keiner Eingabe ähnelt, werden durchgereicht)";
    } else {
      if (vergeben[feld])
        return "Kopfzeile: Spalte " + std::string(eingaben[feld].name) + " doppelt";
      vergeben[feld] = true;
      eingabeDa = true;
    }
    zuordnung.push_back(feld);
  }
  if (!eingabeDa)
    return "Kopfzeile: keine Spalte ist eine Eingabe (bekannt: " + Bekannt(eingaben) + ")";
  return "";
}

std::optional<size_t> EingabeNamens(std::string_view name,
                                    std::span<const EingabeSpalte> eingaben) {
  const std::string geschrieben = UmlauteUmschreiben(name);
  auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  for (size_t i = 0; i < eingaben.size(); ++i) {
    const std::string_view e = eingaben[i].name;
    if (e.size() != geschrieben.size()) continue;
    size_t j = 0;
    while (j < e.size() && klein(e[j]) == klein(geschrieben[j])) ++j;
    if (j == e.size()) return i;
  }
  return std::nullopt;
}

}  // namespace kalvora
