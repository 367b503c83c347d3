/*
 * Runs a CSV job over its input: Anfangen reads the header and writes the output's, Weiter fetches
 * records and has Zeile handle each, and Beenden empties the writer and gives the status. Zeile
 * checks the cells, computes through ZeileRechnen or FallZeileRechnen, then writes the input
 * columns, the results and the error cell. At each of these stages an empty `fehler` marks the row
 * as good. The writer exists only once Anfangen has accepted the header, so Weiter must not be
 * called before that.
 */
#include "csvlauf/CsvDurchlauf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Textform.h"
#include "common/Zitat.h"
#include "csvlauf/Formel.h"

namespace kalvora {

// The job is held by reference and must outlive the run. `gegeben_` is a plain bool array because
// Rechnen takes a `const bool*`, which a std::vector<bool> cannot supply.
CsvLauf::CsvLauf(CsvQuelle ein, CsvZiel aus, CsvZiel meldungen, CsvAuftrag& auftrag,
                 const CsvOptionen& optionen)
    : meldungen_(std::move(meldungen)),
      auftrag_(auftrag),
      optionen_(optionen),
      zeilen_(std::move(ein), auftrag.Eingaben(), optionen.trenner, auftrag.Fall()),
      aus_(std::move(aus)),
      werte_(auftrag.Eingaben().size()),
      gegeben_(new bool[auftrag.Eingaben().size()]()),
      ergebnis_(auftrag.Ausgaben().size()),
      fall_(auftrag.Fall().has_value()) {
  for (const AusgabeSpalte& a : auftrag.Ausgaben()) stellen_.push_back(a.nachkommastellen);
  if (optionen.windows1252) zeilen_.KodierungVorgeben(*optionen.windows1252);
}

// Reads the case through the member pointers of kLohnEingaben, so `werte` follows that table's
// order, and a job relying on this default must list its Eingaben in the same order. Since every
// flag is true, Rechnen cannot tell a zero from an input left out.
bool CsvAuftrag::FallRechnen(const Lohnfall& fall, double* ergebnis, std::string& fehler) {
  std::array<double, kLohnEingabenZahl> werte{};
  std::array<bool, kLohnEingabenZahl> gegeben{};
  for (size_t i = 0; i < kLohnEingabenZahl; ++i) {
    werte[i] = fall.*kLohnEingaben[i].ziel;
    gegeben[i] = true;
  }
  return Rechnen(werte.data(), gegeben.data(), ergebnis, fehler);
}

namespace {

// A result that is not a finite number (from master data that make no
// sense) is a fault of the row too.
bool Endlich(const CsvAuftrag& auftrag, const double* ergebnis, std::string& fehler) {
  const size_t n = auftrag.Ausgaben().size();
  if (std::all_of(ergebnis, ergebnis + n, [](double x) { return std::isfinite(x); })) return true;
  fehler = "das Ergebnis ist keine endliche Zahl (Stammdaten prüfen)";
  return false;
}

}  // namespace

bool ZeileRechnen(CsvAuftrag& auftrag, const double* werte, const bool* gegeben, double* ergebnis,
                  std::string& fehler) {
  // The results are looked at only after Rechnen succeeded; after a failure the buffer may still
  // hold an earlier row's numbers.
  return auftrag.Rechnen(werte, gegeben, ergebnis, fehler) && Endlich(auftrag, ergebnis, fehler);
}

bool FallZeileRechnen(CsvAuftrag& auftrag, const Lohnfall& fall, double* ergebnis,
                      std::string& fehler) {
  return auftrag.FallRechnen(fall, ergebnis, fehler) && Endlich(auftrag, ergebnis, fehler);
}

namespace {

std::string NulSichtbar(std::string_view zelle) {
  std::string text;
  for (const char c : zelle) {
    if (c == '\0') {
      // The view is given its length of 1; built from a C string it would end at the NUL and be
      // empty.
      text += Lesbar(std::string_view(&c, 1));
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace

void CsvLauf::EingabeFeld(std::string_view text) {
  if (optionen_.formelnEntschaerfen && IstFormelzelle(text)) {
    schreiber_->Feld(FormelEntschaerft(text));
  } else {
    schreiber_->Feld(text);
  }
}

void CsvLauf::Melden(const std::string& text) {
  meldungen_(optionen_.meldungsVorsatz + text + "\n");
}

std::string CsvLauf::Ausgabetext(std::string_view utf8) const {
  // Asked anew for each text, since the reader may meet Windows-1252 only in a later row.
  return zeilen_.Windows1252() ? NachWindows1252(utf8) : std::string(utf8);
}

bool CsvLauf::Anfangen() {
  const auto ausgaben = auftrag_.Ausgaben();
  auto unbrauchbar = [&](const std::string& text) {
    Melden(text);
    // Makes Beenden return before it touches the writer, which does not exist yet on this path.
    beendigung_ = Unbrauchbar;
    return false;
  };
  std::string kopfFehler;
  // Two failures are kept apart: false means there was no header at all, true with a text in
  // `kopfFehler` means one was read but refused.
  if (!zeilen_.KopfLesen(kopfFehler))
    return unbrauchbar("die Eingabe ist leer, es fehlt die Kopfzeile");
  if (!kopfFehler.empty()) return unbrauchbar(kopfFehler);

  const std::vector<std::string_view> durch = zeilen_.Durchgereicht();
  // Once for a run: the parts of one file (without their header lines) do
  // not repeat it.
  if (!durch.empty() && optionen_.kopfzeile) {
    std::string namen;
    for (std::string_view n : durch) namen += (namen.empty() ? "" : ", ") + Zitat(n);
    Melden((durch.size() == 1 ? "keine Eingabe, unverändert durchgereicht: Spalte "
                              : "keine Eingaben, unverändert durchgereicht: Spalten ") +
           namen);
  }

  // Built only here because separator and line end are known once the header is read. `aus_` is
  // moved from and must not be used afterwards.
  schreiber_.emplace(std::move(aus_), zeilen_.Trenner());
  schreiber_->CrlfSetzen(zeilen_.Crlf());
  if (optionen_.kopfzeile) {
    const CsvSatz& kopf = zeilen_.Satz();
    for (size_t i = 0; i < kopf.Anzahl(); ++i) EingabeFeld(kopf[i]);
    for (const AusgabeSpalte& a : ausgaben) schreiber_->Feld(Ausgabetext(a.name));
    schreiber_->Feld(Ausgabetext("Fehler"));
    schreiber_->ZeileEnde();
  }
  return true;
}

// True means only that the count was reached, not that more rows follow: with 3 rows left,
// Weiter(3) returns true and the next call false.
bool CsvLauf::Weiter(long zeilen) {
  for (long i = 0; i < zeilen; ++i) {
    if (!zeilen_.Naechste()) return false;
    Zeile();
  }
  return true;
}

void CsvLauf::Zeile() {
  const auto ausgaben = auftrag_.Ausgaben();
  const CsvSatz& satz = zeilen_.Satz();
  const size_t spalten = zeilen_.Spalten();
  CsvSchreiber& schreiber = *schreiber_;
  std::string fehler;
  if (fall_) {
    fehler = zeilen_.Pruefen(nullptr, nullptr);
  } else {
    // Flags of the row before must not carry over. `werte_` is not reset here, so a value counts
    // only where its flag is set.
    std::fill(gegeben_.get(), gegeben_.get() + werte_.size(), false);
    fehler = zeilen_.Pruefen(werte_.data(), gegeben_.get());
  }
  // Also keeps the row from being computed, as `fehler` is no longer empty.
  if (satz.ZuLang()) fehler += ", übergangen";  // the run goes on with the next row
  if (fehler.empty() && fall_) {
    FallZeileRechnen(auftrag_, zeilen_.GelesenerFall(), ergebnis_.data(), fehler);
  } else if (fehler.empty()) {
    ZeileRechnen(auftrag_, werte_.data(), gegeben_.get(), ergebnis_.data(), fehler);
  }

  // The input columns as given; field by field, quoted as needed, where the
  // record is damaged or holds a lone CR or a NUL byte, or where formula
  // cells are neutralised.
  const std::string_view roh = satz.Roh();
  if (satz.Fehler().empty() && satz.Anzahl() == spalten && !optionen_.formelnEntschaerfen &&
      std::memchr(roh.data(), '\r', roh.size()) == nullptr &&
      std::memchr(roh.data(), '\0', roh.size()) == nullptr) {
    // The whole record goes out in one piece, its separators and quotes included, and so stands
    // for all `spalten` fields.
    schreiber.RohFeld(roh);
  } else if (fehler.empty()) {
    // A short row is filled up with empty fields so that the results stay under their headings:
    // with 4 columns and 3 cells, i = 3 writes an empty one.
    for (size_t i = 0; i < spalten; ++i) EingabeFeld(i < satz.Anzahl() ? satz[i] : "");
  } else {
    // A refused row comes back to be mended: a NUL byte, which no field of
    // the output holds, stands in it as the message shows it.
    for (size_t i = 0; i < spalten; ++i) EingabeFeld(NulSichtbar(i < satz.Anzahl() ? satz[i] : ""));
  }
  if (fehler.empty()) {
    schreiber.Zahlen(ergebnis_, stellen_);
    // The empty `Fehler` cell keeps a good row as wide as the header.
    schreiber.RohFeld();
  } else {
    fehler = MitZeile(satz.Zeile() + optionen_.zeilenVersatz, fehler);
    // `ergebnis_` may hold values of an earlier row, so empty cells are written instead.
    for (size_t k = 0; k < ausgaben.size(); ++k) schreiber.RohFeld();
    schreiber.Feld(Ausgabetext(fehler));
    if (optionen_.fortschritt)
      optionen_.fortschritt->Beenden();  // the message on a line of its own
    Melden(fehler);
    // Stays set for the rest of the run; later good rows do not reset it.
    beendigung_ = ZeilenFehlerhaft;
  }
  schreiber.ZeileEnde();
  if (optionen_.fortschritt) {
    // The share is -1 when the size is unknown or zero, which also avoids dividing by zero; 500 of
    // 2000 bytes give 0.25.
    const double anteil = optionen_.eingabeGroesse && *optionen_.eingabeGroesse > 0
                              ? static_cast<double>(zeilen_.Verbraucht()) /
                                    static_cast<double>(*optionen_.eingabeGroesse)
                              : -1;
    // Failed rows count as done too.
    optionen_.fortschritt->Melden(++gerechnet_, anteil);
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
  // The body is empty because Weiter does the work; a second turn comes only after the largest
  // possible count of rows.
  while (lauf.Weiter(std::numeric_limits<long>::max())) {
  }
  const Beendigung beendigung = lauf.Beenden();
  aus.flush();
  return beendigung;
}

}  // namespace kalvora
