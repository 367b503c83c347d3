#include "python/Spaltenlauf.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <thread>
#include <unordered_map>

#include "common/FeldLesen.h"
#include "common/Muster.h"
#include "common/ZahlText.h"
#include "csvlauf/Eingabefeld.h"
#include "csvlauf/Kopfzeile.h"
#include "csvlauf/Zeilenleser.h"
#include "engine/Fallleser.h"
#include "engine/LohnEingaben.h"
#include "kurve/KurveRechnen.h"
#include "kurve/KurveStufen.h"

namespace kalvora {

std::vector<std::size_t> SpaltenZuordnung(std::span<const std::string> namen,
                                          const CsvAuftrag& auftrag, std::string& fehler) {
  std::vector<std::string_view> kopf(namen.begin(), namen.end());
  std::vector<std::size_t> zuordnung;
  // A payroll case by the case's reader: any accepted spelling, the inputs
  // that must be given; the other jobs by their columns' names.
  fehler = auftrag.Fall() ? FallSpaltenZuordnen(kopf, *auftrag.Fall(), zuordnung)
                          : SpaltenZuordnen(kopf, auftrag.Eingaben(), zuordnung);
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

// The readings of the numbers of one column of a payroll case seen last
// (FeldLesen of a number depends on the number and the field alone).
class Zahlenlesung {
 public:
  explicit Zahlenlesung(const FeldArt& art) : art_(art) {}

  const Feldlesung& Lesen(double zahl) {
    const auto bits = std::bit_cast<std::uint64_t>(zahl);
    Eintrag& e = eintraege_[(bits ^ (bits >> 29) ^ (bits >> 47)) % eintraege_.size()];
    if (!e.belegt || e.bits != bits) {
      e.belegt = true;
      e.bits = bits;
      e.lesung = FeldLesen(zahl, art_);
    }
    return e.lesung;
  }

 private:
  struct Eintrag {
    bool belegt = false;
    std::uint64_t bits = 0;
    Feldlesung lesung;
  };
  const FeldArt& art_;
  std::array<Eintrag, 1021> eintraege_;
};

// The cells of row `i` of a payroll case through the case's reader into
// `werte` and `gegeben`: a number (NaN or None: given empty), a text (blank:
// empty), a column that is not there: not given. With `folgenLassen` the
// inputs that follow the gross wage stay not given, to follow each step's.
// `eingaben` and `leser` are the thread's, kept from row to row (the inputs
// without a column stay not given).
std::string FallZeile(std::span<const Spaltendaten> spalten, std::size_t i, Fallmodus modus,
                      std::vector<std::unique_ptr<Zahlenlesung>>& lesungen, Eingabewerte& eingaben,
                      Fallleser& leser, double* werte, bool* gegeben, bool folgenLassen) {
  for (std::size_t c = 0; c < spalten.size(); ++c) {
    const Spaltendaten& s = spalten[c];
    Eingabewert& e = eingaben[s.eingabe];
    if (s.zahlen != nullptr) {
      if (std::isnan(s.zahlen[i])) {
        e.art = Eingabewert::Art::Leer;
      } else {
        e.art = Eingabewert::Art::Gelesen;
        e.lesung = lesungen[c]->Lesen(s.zahlen[i]);
      }
    } else if (const std::optional<std::string>& text = (*s.texte)[i];
               text && !OhneBlanks(*text).empty()) {
      e.art = Eingabewert::Art::Text;
      e.text = *text;
    } else {
      e.art = Eingabewert::Art::Leer;
    }
  }
  const Fallurteil& u = leser.Lesen(eingaben);
  std::string fehler = FallUebernehmen(u, modus, werte, gegeben);
  if (folgenLassen)
    for (std::size_t k = 0; k < kLohnEingabenZahl; ++k)
      if (u.felder[k].stand == Feldstand::Folgt) gegeben[k] = false;
  return fehler;
}

// The texts of the faults of one part, each once.
struct Meldungen {
  std::unordered_map<std::string, std::uint32_t> nummer;  // 1 + index in `texte`
  std::vector<std::string> texte;

  std::uint32_t Nummer(const std::string& text) {
    const auto [eintrag, neu] =
        nummer.try_emplace(text, static_cast<std::uint32_t>(texte.size() + 1));
    if (neu) texte.push_back(text);
    return eintrag->second;
  }
};

// The marginal burden of the case of a row (`werte`, `gegeben` of the
// job's inputs) for the step of `schritt` pfennigs above its gross wage, into
// `grenz`; false with `fehler` set when either step has no result.
bool GrenzbelastungRechnen(CsvAuftrag& auftrag, double* werte, bool* gegeben, std::int64_t schritt,
                           std::size_t netto, double* zeile, double& grenz, std::string& fehler) {
  if (!gegeben[EingabeBruttolohn]) {
    fehler = "Spalte Bruttolohn fehlt (die Grenzbelastung gilt einem Bruttolohn)";
    return false;
  }
  // The steps as kurve makes them, from whole pfennigs.
  const auto pfennige = static_cast<std::int64_t>(std::llround(werte[EingabeBruttolohn] * 100));
  const double brutto[2] = {BruttoAusPfennigen(pfennige), BruttoAusPfennigen(pfennige + schritt)};
  double nettolohn[2];
  for (int s = 0; s < 2; ++s) {
    werte[EingabeBruttolohn] = brutto[s];
    if (!ZeileRechnen(auftrag, werte, gegeben, zeile, fehler)) return false;
    nettolohn[s] = ZahlGerundetWert(zeile[netto], 2);
  }
  // As kurve's column from row to row, rounded to its places.
  grenz = ZahlGerundetWert(Grenzbelastung(brutto[0], nettolohn[0], brutto[1], nettolohn[1]),
                           kGrenzbelastungStellen);
  return true;
}

// Rows `von` to `bis` of the run into `ergebnis` and `fehlerNummern` (the
// texts in `meldungen`), every row's values and number; stops early once
// `abbrechen` is set (the rows left are not written).
void Teil(CsvAuftrag& auftrag, std::span<const Spaltendaten> spalten, std::size_t zeilen,
          std::size_t von, std::size_t bis, double* ergebnis, std::uint32_t* fehlerNummern,
          Meldungen& meldungen, const std::atomic<bool>& abbrechen,
          std::optional<std::int64_t> grenzSchritt) {
  const auto eingaben = auftrag.Eingaben();
  const auto ausgaben = auftrag.Ausgaben();
  const std::size_t k = ausgaben.size();
  const std::optional<Fallmodus> fall = auftrag.Fall();
  std::vector<std::unique_ptr<Zahlenpruefung>> pruefungen;
  std::vector<std::unique_ptr<Zahlenlesung>> lesungen;
  for (const Spaltendaten& s : spalten) {
    pruefungen.push_back(s.zahlen && !fall ? std::make_unique<Zahlenpruefung>(eingaben[s.eingabe])
                                           : nullptr);
    lesungen.push_back(s.zahlen && fall ? std::make_unique<Zahlenlesung>(eingaben[s.eingabe].art)
                                        : nullptr);
  }
  Eingabewerte fallwerte;
  std::optional<Fallleser> fallleser;
  if (fall) {
    std::array<bool, kLohnEingabenZahl> mitSpalte{};
    for (const Spaltendaten& s : spalten) mitSpalte[s.eingabe] = true;
    fallleser.emplace(mitSpalte, *fall, Zahlweise::Punkt);
  }
  std::vector<double> werte(eingaben.size());
  const std::unique_ptr<bool[]> gegeben(new bool[eingaben.size()]);
  std::vector<double> zeile(k);
  std::string fehler;
  std::size_t netto = 0;
  while (grenzSchritt && netto < k && std::string_view(ausgaben[netto].name) != "Nettolohn")
    ++netto;
  for (std::size_t i = von; i < bis; ++i) {
    if (i % 4096 == 0 && abbrechen.load(std::memory_order_relaxed)) return;
    std::fill(gegeben.get(), gegeben.get() + eingaben.size(), false);
    fehler.clear();
    if (fall)
      fehler = FallZeile(spalten, i, *fall, lesungen, fallwerte, *fallleser, werte.data(),
                         gegeben.get(), grenzSchritt.has_value());
    for (std::size_t c = 0; c < spalten.size() && fehler.empty() && !fall; ++c) {
      const Spaltendaten& s = spalten[c];
      double& wert = werte[s.eingabe];
      bool& da = gegeben[s.eingabe];
      if (s.zahlen != nullptr) {
        if (!std::isnan(s.zahlen[i])) fehler = pruefungen[c]->Pruefen(s.zahlen[i], wert, da);
      } else if (const std::optional<std::string>& text = (*s.texte)[i]) {
        fehler = ZellePruefen(*text, eingaben[s.eingabe], wert, da);
      }
    }
    if (fehler.empty() && grenzSchritt) {
      if (GrenzbelastungRechnen(auftrag, werte.data(), gegeben.get(), *grenzSchritt, netto,
                                zeile.data(), ergebnis[i], fehler)) {
        fehlerNummern[i] = 0;
        continue;
      }
    } else if (fehler.empty() &&
               ZeileRechnen(auftrag, werte.data(), gegeben.get(), zeile.data(), fehler)) {
      for (std::size_t c = 0; c < k; ++c)
        ergebnis[c * zeilen + i] = ZahlGerundetWert(zeile[c], ausgaben[c].nachkommastellen);
      fehlerNummern[i] = 0;
      continue;
    }
    for (std::size_t c = 0; c < (grenzSchritt ? 1 : k); ++c)
      ergebnis[c * zeilen + i] = std::numeric_limits<double>::quiet_NaN();
    fehlerNummern[i] = meldungen.Nummer(fehler);
  }
}

}  // namespace

Spaltenergebnis SpaltenRechnen(const Auftragsquelle& auftrag, std::span<const Spaltendaten> spalten,
                               std::size_t zeilen, unsigned faeden,
                               const std::atomic<bool>& abbrechen,
                               std::optional<std::int64_t> grenzSchritt) {
  // A thread pays from about ten thousand rows on.
  const std::size_t teile =
      std::clamp<std::size_t>(std::min<std::size_t>(faeden, zeilen / 10000), 1, 256);
  std::vector<std::unique_ptr<CsvAuftrag>> auftraege;
  for (std::size_t t = 0; t < teile; ++t) auftraege.push_back(auftrag());
  Spaltenergebnis e;
  e.ergebnis = std::make_unique_for_overwrite<double[]>(
      (grenzSchritt ? 1 : auftraege[0]->Ausgaben().size()) * zeilen);
  e.fehler = std::make_unique_for_overwrite<std::uint32_t[]>(zeilen);
  std::vector<Meldungen> meldungen(teile);
  auto teil = [&](std::size_t t) {
    Teil(*auftraege[t], spalten, zeilen, zeilen * t / teile, zeilen * (t + 1) / teile,
         e.ergebnis.get(), e.fehler.get(), meldungen[t], abbrechen, grenzSchritt);
  };
  std::vector<std::jthread> faedenListe;
  for (std::size_t t = 1; t < teile; ++t) faedenListe.emplace_back(teil, t);
  teil(0);
  faedenListe.clear();  // joins them
  // One list of texts: the numbers of the later parts move behind the first's.
  Meldungen alle = std::move(meldungen[0]);
  for (std::size_t t = 1; t < teile; ++t) {
    std::vector<std::uint32_t> neu(meldungen[t].texte.size() + 1, 0);
    for (std::size_t m = 0; m < meldungen[t].texte.size(); ++m)
      neu[m + 1] = alle.Nummer(meldungen[t].texte[m]);
    for (std::size_t i = zeilen * t / teile; i < zeilen * (t + 1) / teile; ++i)
      e.fehler[i] = neu[e.fehler[i]];
  }
  e.meldungen = std::move(alle.texte);
  return e;
}

}  // namespace kalvora
