#include "csvlauf/Zeilenleser.h"

#include <string_view>
#include <utility>

#include "csvlauf/Eingabefeld.h"
#include "csvlauf/Kopfzeile.h"

namespace kalvora {
namespace {

bool EnthaeltCr(const CsvSatz& satz) {
  for (size_t i = 0; i < satz.Anzahl(); ++i)
    if (satz[i].find('\r') != std::string_view::npos) return true;
  return false;
}

std::string Felder(size_t anzahl) {
  return std::to_string(anzahl) + (anzahl == 1 ? " Feld" : " Felder");
}

}  // namespace

Zeilenleser::Zeilenleser(CsvQuelle quelle, std::span<const EingabeSpalte> eingaben,
                         std::optional<char> trenner)
    : eingaben_(eingaben), trenner_(trenner), leser_(std::move(quelle)) {}

bool Zeilenleser::KopfLesen(std::string& fehler) {
  if (trenner_)
    leser_.TrennerSetzen(*trenner_);
  else
    leser_.TrennerErkennen();
  if (!Naechste()) return false;
  if (!satz_.Fehler().empty()) {
    fehler = "Kopfzeile: " + satz_.Fehler();
  } else if (EnthaeltCr(satz_)) {
    fehler =
        "Kopfzeile: die Zeilenenden werden nicht erkannt (nur CR); erwartet wird LF oder CR LF";
  } else {
    fehler = SpaltenZuordnen(satz_, eingaben_, zuordnung_);
  }
  spalten_ = satz_.Anzahl();
  return true;
}

bool Zeilenleser::Naechste() {
  while (leser_.Lesen(satz_))
    if (!satz_.Leer()) return true;
  return false;
}

std::string Zeilenleser::Pruefen(double* werte, bool* gegeben) const {
  if (!satz_.Fehler().empty()) return satz_.Fehler();
  if (satz_.Anzahl() != spalten_)
    return Felder(satz_.Anzahl()) + " statt " + std::to_string(spalten_);
  for (size_t i = 0; i < spalten_; ++i) {
    const size_t feld = zuordnung_[i];
    if (feld == kDurchgereicht) continue;
    std::string fehler = ZellePruefen(satz_[i], eingaben_[feld], werte[feld], gegeben[feld]);
    if (!fehler.empty()) return fehler;
  }
  return "";
}

std::string ZellePruefen(std::string_view text, const EingabeSpalte& spalte, double& wert,
                         bool& gegeben) {
  if (OhneBlanks(text).empty()) return "";  // as Enter on the untouched field
  Feldpruefung geprueft = FeldPruefen(text, spalte.art);
  if (!geprueft.fehler.empty())
    return std::string("Spalte ") + spalte.name + ": " + geprueft.fehler;
  wert = geprueft.wert;
  gegeben = true;
  return "";
}

std::string MitZeile(long zeile, const std::string& fehler) {
  return "Zeile " + std::to_string(zeile) + (fehler.starts_with("Spalte ") ? ", " : ": ") + fehler;
}

}  // namespace kalvora
