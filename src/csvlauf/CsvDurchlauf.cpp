#include "csvlauf/CsvDurchlauf.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Muster.h"
#include "csvlauf/Formel.h"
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

// Reads the next record that is not a blank line.
bool NaechsterSatz(CsvLeser& leser, CsvSatz& satz) {
  while (leser.Lesen(satz))
    if (!satz.Leer()) return true;
  return false;
}

}  // namespace

CsvLauf::CsvLauf(CsvQuelle ein, CsvZiel aus, CsvZiel meldungen, CsvAuftrag& auftrag,
                 const CsvOptionen& optionen)
    : meldungen_(std::move(meldungen)),
      auftrag_(auftrag),
      optionen_(optionen),
      leser_(std::move(ein)),
      aus_(std::move(aus)),
      werte_(auftrag.Eingaben().size()),
      gegeben_(new bool[auftrag.Eingaben().size()]()),
      ergebnis_(auftrag.Ausgaben().size()) {}

void CsvLauf::EingabeFeld(std::string_view text) {
  if (optionen_.formelnEntschaerfen && IstFormelzelle(text)) {
    schreiber_->Feld(FormelEntschaerft(text));
  } else {
    schreiber_->Feld(text);
  }
}

void CsvLauf::Melden(const std::string& text) {
  meldungen_("kalvora-rechner: " + text + "\n");
}

bool CsvLauf::Anfangen() {
  const auto eingaben = auftrag_.Eingaben();
  const auto ausgaben = auftrag_.Ausgaben();
  if (optionen_.trenner)
    leser_.TrennerSetzen(*optionen_.trenner);
  else
    leser_.TrennerErkennen();
  auto unbrauchbar = [&](const std::string& text) {
    Melden(text);
    beendigung_ = Unbrauchbar;
    return false;
  };
  if (!NaechsterSatz(leser_, satz_))
    return unbrauchbar("die Eingabe ist leer, es fehlt die Kopfzeile");
  if (!satz_.Fehler().empty()) return unbrauchbar("Kopfzeile: " + satz_.Fehler());
  if (EnthaeltCr(satz_))
    return unbrauchbar(
        "Kopfzeile: die Zeilenenden werden nicht erkannt (nur CR); erwartet wird LF oder CR LF");
  const std::string kopfFehler = SpaltenZuordnen(satz_, eingaben, zuordnung_);
  if (!kopfFehler.empty()) return unbrauchbar(kopfFehler);

  const char trenner = leser_.Trenner();
  dezimalKomma_ = trenner == ';';
  schreiber_.emplace(std::move(aus_), trenner);
  spalten_ = satz_.Anzahl();
  if (optionen_.kopfzeile) {
    for (size_t i = 0; i < spalten_; ++i) EingabeFeld(satz_[i]);
    for (const AusgabeSpalte& a : ausgaben) schreiber_->Feld(a.name);
    schreiber_->Feld("Fehler");
    schreiber_->ZeileEnde();
  }
  return true;
}

bool CsvLauf::Weiter(long zeilen) {
  for (long i = 0; i < zeilen; ++i) {
    if (!NaechsterSatz(leser_, satz_)) return false;
    Zeile();
  }
  return true;
}

void CsvLauf::Zeile() {
  const auto eingaben = auftrag_.Eingaben();
  const auto ausgaben = auftrag_.Ausgaben();
  CsvSchreiber& schreiber = *schreiber_;
  std::string& fehler = fehler_;
  fehler.clear();
  std::fill(gegeben_.get(), gegeben_.get() + eingaben.size(), false);
  if (!satz_.Fehler().empty()) {
    fehler = satz_.Fehler();
    if (satz_.ZuLang()) fehler += ", übergangen";  // the run goes on with the next row
  } else if (satz_.Anzahl() != spalten_) {
    fehler = Felder(satz_.Anzahl()) + " statt " + std::to_string(spalten_);
  } else {
    for (size_t i = 0; i < spalten_ && fehler.empty(); ++i) {
      const size_t feld = zuordnung_[i];
      if (feld == kDurchgereicht) continue;
      if (OhneBlanks(satz_[i]).empty()) continue;  // as Enter on the untouched field
      FeldErgebnis geprueft = FeldPruefen(satz_[i], eingaben[feld].art);
      if (!geprueft.fehler.empty()) {
        fehler = std::string("Spalte ") + eingaben[feld].name + ": " + geprueft.fehler;
      } else {
        werte_[feld] = geprueft.wert;
        gegeben_[feld] = true;
      }
    }
    if (fehler.empty() &&
        auftrag_.Rechnen(werte_.data(), gegeben_.get(), ergebnis_.data(), fehler) &&
        !std::all_of(ergebnis_.begin(), ergebnis_.end(), [](double x) { return std::isfinite(x); }))
      fehler = "das Ergebnis ist keine endliche Zahl (Stammdaten prüfen)";
  }

  // The input columns as given; field by field, quoted as needed, where the
  // record is damaged or holds a lone CR or a NUL byte, or where formula
  // cells are neutralised.
  const std::string_view roh = satz_.Roh();
  if (satz_.Fehler().empty() && satz_.Anzahl() == spalten_ && !optionen_.formelnEntschaerfen &&
      std::memchr(roh.data(), '\r', roh.size()) == nullptr &&
      std::memchr(roh.data(), '\0', roh.size()) == nullptr) {
    schreiber.RohFeld() += roh;
  } else {
    for (size_t i = 0; i < spalten_; ++i) EingabeFeld(i < satz_.Anzahl() ? satz_[i] : "");
  }
  if (fehler.empty()) {
    for (size_t k = 0; k < ausgaben.size(); ++k) {
      std::string& puffer = schreiber.RohFeld();
      const size_t anfang = puffer.size();
      ZahlGerundetAnhaengen(puffer, ergebnis_[k], ausgaben[k].nachkommastellen);
      if (dezimalKomma_)
        std::replace(puffer.begin() + static_cast<long>(anfang), puffer.end(), '.', ',');
    }
    schreiber.RohFeld();
  } else {
    fehler = "Zeile " + std::to_string(satz_.Zeile()) +
             (fehler.starts_with("Spalte ") ? ", " : ": ") + fehler;
    for (size_t k = 0; k < ausgaben.size(); ++k) schreiber.RohFeld();
    schreiber.Feld(fehler);
    if (optionen_.fortschritt)
      optionen_.fortschritt->Beenden();  // the message on a line of its own
    Melden(fehler);
    beendigung_ = ZeilenFehlerhaft;
  }
  schreiber.ZeileEnde();
  if (optionen_.fortschritt) {
    const double anteil = optionen_.eingabeGroesse && *optionen_.eingabeGroesse > 0
                              ? static_cast<double>(leser_.Verbraucht()) /
                                    static_cast<double>(*optionen_.eingabeGroesse)
                              : -1;
    optionen_.fortschritt->Melden(++zeilen_, anteil);
  }
}

Beendigung CsvLauf::Beenden() {
  if (beendigung_ == Unbrauchbar) return Unbrauchbar;
  if (optionen_.fortschritt) optionen_.fortschritt->Beenden();
  schreiber_->Leeren();
  return beendigung_;
}

Beendigung CsvDurchlauf(std::istream& ein, std::ostream& aus, std::ostream& meldungen,
                        CsvAuftrag& auftrag, const CsvOptionen& optionen) {
  CsvLauf lauf(QuelleAus(ein), ZielAus(aus), ZielAus(meldungen), auftrag, optionen);
  if (!lauf.Anfangen()) return lauf.Beenden();
  while (lauf.Weiter(std::numeric_limits<long>::max())) {
  }
  const Beendigung beendigung = lauf.Beenden();
  aus.flush();
  return beendigung;
}

}  // namespace kalvora
