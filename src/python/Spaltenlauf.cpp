#include "python/Spaltenlauf.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <thread>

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

// The checks of the numbers of one column that were seen last: a cell's
// check depends on its value alone, and codes, counts and many amounts
// repeat from row to row.
class Zahlenpruefung {
 public:
  explicit Zahlenpruefung(const EingabeSpalte& spalte) : spalte_(spalte) {}

  // ZellePruefen of the number's cell text.
  const std::string& Pruefen(double zahl, double& wert, bool& gegeben) {
    const auto bits = std::bit_cast<std::uint64_t>(zahl);
    Eintrag& e = eintraege_[(bits ^ (bits >> 29) ^ (bits >> 47)) % eintraege_.size()];
    if (!e.belegt || e.bits != bits) {
      e.belegt = true;
      e.bits = bits;
      e.gegeben = false;
      e.fehler = ZellePruefen(Zellentext(zahl), spalte_, e.wert, e.gegeben);
    }
    if (e.gegeben) {
      wert = e.wert;
      gegeben = true;
    }
    return e.fehler;
  }

 private:
  struct Eintrag {
    bool belegt = false;
    std::uint64_t bits = 0;
    bool gegeben = false;
    double wert = 0;
    std::string fehler;
  };
  const EingabeSpalte& spalte_;
  std::array<Eintrag, 1021> eintraege_;
};

// Rows `von` to `bis` of the run into `e` (its values; the faults in order).
void Teil(CsvAuftrag& auftrag, std::span<const Spaltendaten> spalten, std::size_t zeilen,
          std::size_t von, std::size_t bis, double* ergebnis,
          std::vector<std::pair<std::size_t, std::string>>& fehlerZeilen) {
  const auto eingaben = auftrag.Eingaben();
  const auto ausgaben = auftrag.Ausgaben();
  const std::size_t k = ausgaben.size();
  std::vector<std::unique_ptr<Zahlenpruefung>> pruefungen;
  for (const Spaltendaten& s : spalten)
    pruefungen.push_back(s.zahlen ? std::make_unique<Zahlenpruefung>(eingaben[s.eingabe])
                                  : nullptr);
  std::vector<double> werte(eingaben.size());
  const std::unique_ptr<bool[]> gegeben(new bool[eingaben.size()]);
  std::vector<double> zeile(k);
  std::string fehler;
  for (std::size_t i = von; i < bis; ++i) {
    std::fill(gegeben.get(), gegeben.get() + eingaben.size(), false);
    fehler.clear();
    for (std::size_t c = 0; c < spalten.size() && fehler.empty(); ++c) {
      const Spaltendaten& s = spalten[c];
      double& wert = werte[s.eingabe];
      bool& da = gegeben[s.eingabe];
      if (s.zahlen != nullptr) {
        if (!std::isnan(s.zahlen[i])) fehler = pruefungen[c]->Pruefen(s.zahlen[i], wert, da);
      } else if (const std::optional<std::string>& text = (*s.texte)[i]) {
        fehler = ZellePruefen(*text, eingaben[s.eingabe], wert, da);
      }
    }
    if (fehler.empty() &&
        ZeileRechnen(auftrag, werte.data(), gegeben.get(), zeile.data(), fehler)) {
      for (std::size_t c = 0; c < k; ++c)
        ergebnis[c * zeilen + i] = ZahlGerundetWert(zeile[c], ausgaben[c].nachkommastellen);
    } else {
      fehlerZeilen.emplace_back(i, fehler);
    }
  }
}

}  // namespace

Spaltenergebnis SpaltenRechnen(const Auftragsquelle& auftrag, std::span<const Spaltendaten> spalten,
                               std::size_t zeilen, unsigned faeden) {
  // A thread pays from about ten thousand rows on.
  const std::size_t teile =
      std::clamp<std::size_t>(std::min<std::size_t>(faeden, zeilen / 10000), 1, 256);
  std::vector<std::unique_ptr<CsvAuftrag>> auftraege;
  for (std::size_t t = 0; t < teile; ++t) auftraege.push_back(auftrag());
  Spaltenergebnis e;
  e.ergebnis.assign(auftraege[0]->Ausgaben().size() * zeilen,
                    std::numeric_limits<double>::quiet_NaN());
  std::vector<std::vector<std::pair<std::size_t, std::string>>> fehler(teile);
  auto teil = [&](std::size_t t) {
    Teil(*auftraege[t], spalten, zeilen, zeilen * t / teile, zeilen * (t + 1) / teile,
         e.ergebnis.data(), fehler[t]);
  };
  std::vector<std::jthread> faedenListe;
  for (std::size_t t = 1; t < teile; ++t) faedenListe.emplace_back(teil, t);
  teil(0);
  faedenListe.clear();  // joins them
  for (auto& f : fehler)
    e.fehler.insert(e.fehler.end(), std::make_move_iterator(f.begin()),
                    std::make_move_iterator(f.end()));
  return e;
}

}  // namespace kalvora
