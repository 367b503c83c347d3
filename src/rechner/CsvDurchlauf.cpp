#include "rechner/CsvDurchlauf.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "common/Muster.h"
#include "rechner/Csv.h"

namespace kalvora {
namespace {

constexpr size_t kNichtGefunden = static_cast<size_t>(-1);

std::string_view OhneBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Maps each input column to the job's field; empty when the header is unusable.
std::string SpaltenZuordnen(const CsvSatz& kopf, std::span<const EingabeSpalte> eingaben,
                            std::vector<size_t>& zuordnung) {
  if (!kopf.Fehler().empty()) return "Kopfzeile: " + kopf.Fehler();
  std::vector<bool> vergeben(eingaben.size(), false);
  for (size_t i = 0; i < kopf.Anzahl(); ++i) {
    std::string_view name = OhneBlanks(kopf[i]);
    if (i == 0 && name.starts_with("\xEF\xBB\xBF")) name.remove_prefix(3);  // UTF-8 BOM
    size_t feld = kNichtGefunden;
    for (size_t k = 0; k < eingaben.size(); ++k)
      if (name == eingaben[k].name) feld = k;
    if (feld == kNichtGefunden) {
      std::string bekannt;
      for (const EingabeSpalte& e : eingaben)
        bekannt += std::string(bekannt.empty() ? "" : ",") + e.name;
      return "Kopfzeile: unbekannte Spalte \"" + std::string(name) + "\" (bekannt: " + bekannt +
             ")";
    }
    if (vergeben[feld]) return "Kopfzeile: Spalte " + std::string(name) + " doppelt";
    vergeben[feld] = true;
    zuordnung.push_back(feld);
  }
  return "";
}

}  // namespace

Beendigung CsvDurchlauf(std::istream& ein, std::ostream& aus, std::ostream& meldungen,
                        CsvAuftrag& auftrag) {
  const auto eingaben = auftrag.Eingaben();
  const auto ausgaben = auftrag.Ausgaben();
  CsvLeser leser(ein);
  CsvSatz satz;
  if (!leser.Lesen(satz)) {
    meldungen << "kalvora-rechner: die Eingabe ist leer, es fehlt die Kopfzeile\n";
    return Unbrauchbar;
  }
  std::vector<size_t> zuordnung;
  const std::string kopfFehler = SpaltenZuordnen(satz, eingaben, zuordnung);
  if (!kopfFehler.empty()) {
    meldungen << "kalvora-rechner: " << kopfFehler << "\n";
    return Unbrauchbar;
  }

  CsvSchreiber schreiber(aus);
  const size_t spalten = satz.Anzahl();
  for (size_t i = 0; i < spalten; ++i) schreiber.Feld(satz[i]);
  for (const AusgabeSpalte& a : ausgaben) schreiber.Feld(a.name);
  schreiber.Feld("Fehler");
  schreiber.ZeileEnde();

  std::vector<double> werte(eingaben.size());
  const std::unique_ptr<bool[]> gegeben(new bool[eingaben.size()]());
  std::vector<double> ergebnis(ausgaben.size());
  std::string fehler;
  Beendigung beendigung = AlleGerechnet;
  while (leser.Lesen(satz)) {
    fehler.clear();
    std::fill(gegeben.get(), gegeben.get() + eingaben.size(), false);
    if (!satz.Fehler().empty()) {
      fehler = satz.Fehler();
    } else if (satz.Anzahl() != spalten) {
      fehler = std::to_string(satz.Anzahl()) + " Felder statt " + std::to_string(spalten);
    } else {
      for (size_t i = 0; i < spalten && fehler.empty(); ++i) {
        if (OhneBlanks(satz[i]).empty()) continue;  // as Enter on the untouched field
        const size_t feld = zuordnung[i];
        FeldErgebnis geprueft = FeldPruefen(satz[i], eingaben[feld].art);
        if (!geprueft.fehler.empty()) {
          fehler = std::string("Spalte ") + eingaben[feld].name + ": " + geprueft.fehler;
        } else {
          werte[feld] = geprueft.wert;
          gegeben[feld] = true;
        }
      }
      if (fehler.empty()) auftrag.Rechnen(werte.data(), gegeben.get(), ergebnis.data(), fehler);
    }

    if (satz.Fehler().empty() && satz.Anzahl() == spalten) {
      schreiber.RohFeld() += satz.Roh();  // the input columns exactly as given
    } else {
      for (size_t i = 0; i < spalten; ++i) schreiber.Feld(i < satz.Anzahl() ? satz[i] : "");
    }
    if (fehler.empty()) {
      for (size_t k = 0; k < ausgaben.size(); ++k)
        ZahlGerundetAnhaengen(schreiber.RohFeld(), ergebnis[k], ausgaben[k].nachkommastellen);
      schreiber.RohFeld();
    } else {
      fehler = "Zeile " + std::to_string(satz.Zeile()) +
               (fehler.starts_with("Spalte ") ? ", " : ": ") + fehler;
      for (size_t k = 0; k < ausgaben.size(); ++k) schreiber.RohFeld();
      schreiber.Feld(fehler);
      meldungen << "kalvora-rechner: " << fehler << "\n";
      beendigung = ZeilenFehlerhaft;
    }
    schreiber.ZeileEnde();
  }
  schreiber.Leeren();
  aus.flush();
  return beendigung;
}

}  // namespace kalvora
