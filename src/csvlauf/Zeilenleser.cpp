/*
 * Reads a CSV job's header and then its rows, one record at a time in `satz_`. KopfLesen must come
 * first and leave no message: it sets the separator, the column mapping, the field count and, for
 * a payroll case, the reader that Pruefen needs. After that, each Naechste is followed by Pruefen,
 * which checks either cell by cell against the input table or the whole row through the case
 * reader. EinenFallLesen runs this sequence for an input that may hold just one case.
 */
#include "csvlauf/Zeilenleser.h"

#include <array>
#include <string_view>
#include <utility>

#include "common/Textform.h"
#include "csvlauf/Eingabefeld.h"
#include "csvlauf/Kopfzeile.h"
#include "engine/Fallleser.h"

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
                         std::optional<char> trenner, std::optional<Fallmodus> fall)
    : eingaben_(eingaben), trenner_(trenner), fall_(fall), leser_(std::move(quelle)) {}

// True means only that a header line was found; the caller must still look at `fehler`.
bool Zeilenleser::KopfLesen(std::string& fehler) {
  if (trenner_)
    leser_.TrennerSetzen(*trenner_);
  else
    leser_.TrennerErkennen();
  if (!Naechste()) return false;
  // A broken record is reported before its names are looked at, since a message about an unknown
  // column would hide the real cause.
  if (!satz_.Fehler().empty()) {
    fehler = "Kopfzeile: " + satz_.Fehler();
  } else if (EnthaeltCr(satz_)) {
    fehler =
        "Kopfzeile: die Zeilenenden werden nicht erkannt (nur CR); erwartet wird LF oder CR LF";
  } else if (fall_) {
    fehler = FallSpaltenZuordnen(satz_, *fall_, zuordnung_);
  } else {
    fehler = SpaltenZuordnen(satz_, eingaben_, zuordnung_);
  }
  // Set from the header, and the measure for each later row.
  spalten_ = satz_.Anzahl();
  // Made only for a usable header, when the mapping is complete. The reader is told which inputs
  // have a column and how numbers are written, which follows from the separator.
  if (fall_ && fehler.empty()) {
    std::array<bool, kLohnEingabenZahl> gegeben{};
    for (const size_t feld : zuordnung_)
      if (feld != kDurchgereicht) gegeben[feld] = true;
    fallleser_.emplace(gegeben, *fall_, Zahlen());
  }
  // Taken now because the next Naechste overwrites `satz_`.
  crlf_ = satz_.Crlf();
  // Naechste has looked at the header itself.
  windows1252_ = vorgegeben_ ? windows1252_ || *vorgegeben_
                             : windows1252_ || IstWindows1252Anfang(leser_.Vorausgelesen());
  return true;
}

bool Zeilenleser::Naechste() {
  while (leser_.Lesen(satz_)) {
    if (satz_.Leer()) continue;
    // Once set, the flag stays set: a later row in plain ASCII says nothing against Windows-1252.
    windows1252_ = windows1252_ || IstWindows1252(satz_.Roh());
    return true;
  }
  return false;
}

// Reads the names from `satz_`, so it must be called after KopfLesen and before the next Naechste;
// later it would return cells of a row.
std::vector<std::string_view> Zeilenleser::Durchgereicht() const {
  std::vector<std::string_view> namen;
  for (size_t i = 0; i < zuordnung_.size(); ++i)
    if (zuordnung_[i] == kDurchgereicht) namen.push_back(satz_[i]);
  return namen;
}

std::string Zeilenleser::FallPruefen(double* werte, bool* gegeben) {
  for (size_t i = 0; i < spalten_; ++i) {
    const size_t feld = zuordnung_[i];
    if (feld == kDurchgereicht) continue;
    const std::string_view text = satz_[i];
    // Each input with a column is set anew for every row, so no value is carried over from the row
    // before.
    Eingabewert& e = fallwerte_[feld];
    if (OhneBlanks(text).empty()) {
      e.art = Eingabewert::Art::Leer;
    } else {
      e.art = Eingabewert::Art::Text;
      e.text = text;
    }
  }
  const Fallurteil& urteil = fallleser_->Lesen(fallwerte_);
  if (werte == nullptr) return FallFehler(urteil, *fall_);
  return FallUebernehmen(urteil, *fall_, werte, gegeben);
}

std::string FallFehler(const Fallurteil& u, Fallmodus modus) {
  if (u.gueltig) return "";
  // Goes by the order of kLohnEingaben, not of the columns: with several refused cells, the
  // message may name one further right in the file.
  for (size_t i = 0; i < kLohnEingabenZahl; ++i) {
    const Feldurteil& f = u.felder[i];
    if (f.stand == Feldstand::Abgelehnt)
      return "Spalte " + std::string(EingabeName(i, modus)) + ": " +
             VerstossText(f.verstoss, f.text, f.art, f.hoechstens);
  }
  return "";
}

std::string FallUebernehmen(const Fallurteil& u, Fallmodus modus, double* werte, bool* gegeben) {
  std::string fehler = FallFehler(u, modus);
  if (!fehler.empty()) return fehler;
  for (size_t i = 0; i < kLohnEingabenZahl; ++i) {
    werte[i] = u.fall.*kLohnEingaben[i].ziel;
    // An input that follows another counts as not given, so that LohnfallAusZeile does the
    // takeover itself.
    gegeben[i] = u.felder[i].stand != Feldstand::Folgt;
  }
  return "";
}

std::string Zeilenleser::Pruefen(double* werte, bool* gegeben) {
  if (!satz_.Fehler().empty()) return satz_.Fehler();
  // Must precede the loops over `spalten_`, which index the row's fields up to the header's count.
  // A row of 3 under a header of 4 gives "3 Felder statt 4".
  if (satz_.Anzahl() != spalten_)
    return Felder(satz_.Anzahl()) + " statt " + std::to_string(spalten_);
  if (fall_) return FallPruefen(werte, gegeben);
  for (size_t i = 0; i < spalten_; ++i) {
    const size_t feld = zuordnung_[i];
    if (feld == kDurchgereicht) continue;
    std::string fehler = ZellePruefen(satz_[i], eingaben_[feld], werte[feld], gegeben[feld]);
    // Cells checked before the refused one have already written their values, so `werte` is not to
    // be used after a message.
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
  // Relies on the exact beginning "Spalte " that ZellePruefen and FallFehler give their messages.
  return "Zeile " + std::to_string(zeile) + (fehler.starts_with("Spalte ") ? ", " : ": ") + fehler;
}

std::string EinenFallLesen(Zeilenleser& zeilen, double* werte, bool* gegeben,
                           std::string_view befehl, std::string_view nachsatz) {
  std::string fehler;
  if (!zeilen.KopfLesen(fehler))
    return "die Eingabe ist leer; der Fall kommt als Kopfzeile und eine Zeile oder als Optionen";
  if (!fehler.empty()) return fehler;
  if (!zeilen.Naechste()) return "unter der Kopfzeile fehlt die Zeile mit dem Fall";
  fehler = zeilen.Pruefen(werte, gegeben);
  if (!fehler.empty()) return MitZeile(zeilen.Satz().Zeile(), fehler);
  // Looked for only after the first row has passed, so a fault there is reported first. `Satz()`
  // now holds the second row, whose line number goes into the message.
  if (zeilen.Naechste())
    return std::string(befehl) + ", die Eingabe hat eine zweite Zeile (" +
           std::to_string(zeilen.Satz().Zeile()) + ")" + std::string(nachsatz);
  return "";
}

}  // namespace kalvora
