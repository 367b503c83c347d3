#include "python/Spaltenlauf.h"

#include <cmath>
#include <limits>
#include <memory>

#include "common/Muster.h"
#include "common/ZahlText.h"
#include "csvlauf/Kopfzeile.h"
#include "csvlauf/Zeilenleser.h"

namespace kalvora {

std::vector<std::size_t> SpaltenZuordnung(std::span<const std::string> namen,
                                          const CsvAuftrag& auftrag, std::string& fehler) {
  std::vector<std::string_view> kopf(namen.begin(), namen.end());
  std::vector<std::size_t> zuordnung;
  fehler = SpaltenZuordnen(kopf, auftrag.Eingaben(), zuordnung);
  return zuordnung;
}

std::string Zellentext(double wert) {
  return std::isnan(wert) ? std::string() : ZahlText(wert);
}

namespace {

// The fault of cell `zeile` of column `s`, empty when it is taken (or empty).
std::string Zelle(const Spaltendaten& s, const EingabeSpalte& spalte, std::size_t zeile,
                  double* werte, bool* gegeben) {
  if (s.zahlen != nullptr) {
    const double zahl = s.zahlen[zeile];
    if (std::isnan(zahl)) return "";
    return ZellePruefen(ZahlText(zahl), spalte, werte[s.eingabe], gegeben[s.eingabe]);
  }
  const std::optional<std::string>& text = (*s.texte)[zeile];
  if (!text) return "";
  return ZellePruefen(*text, spalte, werte[s.eingabe], gegeben[s.eingabe]);
}

}  // namespace

Spaltenergebnis SpaltenRechnen(CsvAuftrag& auftrag, std::span<const Spaltendaten> spalten,
                               std::size_t zeilen) {
  const auto eingaben = auftrag.Eingaben();
  const auto ausgaben = auftrag.Ausgaben();
  const std::size_t k = ausgaben.size();
  Spaltenergebnis e;
  e.ergebnis.assign(k * zeilen, std::numeric_limits<double>::quiet_NaN());
  std::vector<double> werte(eingaben.size());
  const std::unique_ptr<bool[]> gegeben(new bool[eingaben.size()]);
  std::vector<double> zeile(k);
  std::string fehler;
  for (std::size_t i = 0; i < zeilen; ++i) {
    std::fill(werte.begin(), werte.end(), 0.0);
    std::fill(gegeben.get(), gegeben.get() + eingaben.size(), false);
    fehler.clear();
    for (const Spaltendaten& s : spalten) {
      fehler = Zelle(s, eingaben[s.eingabe], i, werte.data(), gegeben.get());
      if (!fehler.empty()) break;
    }
    if (fehler.empty() &&
        ZeileRechnen(auftrag, werte.data(), gegeben.get(), zeile.data(), fehler)) {
      for (std::size_t c = 0; c < k; ++c)
        e.ergebnis[c * zeilen + i] = ZahlGerundetWert(zeile[c], ausgaben[c].nachkommastellen);
    } else {
      e.fehler.emplace_back(i, fehler);
    }
  }
  return e;
}

}  // namespace kalvora
