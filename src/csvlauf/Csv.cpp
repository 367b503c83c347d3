/*
 * Splits CSV input into records and writes fields back out, both through callbacks, so streams and
 * in-memory text work alike. Lesen builds one record from rounds of AngefuehrtLesen and
 * BisZumTrennerLesen, all drawing bytes through Fuellen, which may move or enlarge the buffer;
 * positions inside a record are therefore kept as offsets from satzAnfang_. A record beyond the
 * size limit is handed to Uebergehen, which discards it up to its line end. The writer collects
 * output in its own buffer and passes it on in blocks, at the latest in its destructor.
 * TrennerErkennen has to run before the first Lesen to judge the header line.
 */
#include "csvlauf/Csv.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>
#include <utility>

#include "common/Muster.h"

namespace kalvora {
namespace {

// What makes a field need quotes, for each separator.
// Beside the separator, the bytes that end an unquoted field.
constexpr char kBesondere[] = {'"', '\r', '\n'};

// Shared by both directions: the bytes that make the writer quote a field are the same ones at
// which the reader stops in an unquoted field.
bool BrauchtAnfuehrung(unsigned char c, char trenner) {
  if (c == static_cast<unsigned char>(trenner)) return true;
  for (const char b : kBesondere)
    if (c == static_cast<unsigned char>(b)) return true;
  return false;
}

// The bytes of `w` equal to `c`: the high bit of the lowest of them is set
// (of higher ones maybe not), in a little-endian word.
std::uint64_t Gleiche(std::uint64_t w, char c) {
  constexpr std::uint64_t kEins = 0x0101010101010101u;
  const std::uint64_t x = w ^ (kEins * static_cast<unsigned char>(c));
  // A matching byte of x is zero, and subtracting 1 from it sets its high bit. The borrow runs
  // only upward, so a false mark can appear only above a true match and the lowest mark is
  // reliable.
  return (x - kEins) & ~x & (kEins << 7);
}

}  // namespace

const char* CsvLeser::FeldendeSuchen(const char* anfang, const char* grenze) const {
  const char* stop = anfang;
  // Eight bytes at a time while there are eight: the first that ends the field.
  if constexpr (std::endian::native == std::endian::little) {
    for (; grenze - stop >= 8; stop += 8) {
      std::uint64_t w = 0;
      std::memcpy(&w, stop, 8);
      std::uint64_t ende = Gleiche(w, trenner_);
      for (const char b : kBesondere) ende |= Gleiche(w, b);
      // The mark is the top bit of its byte: a match in byte 2 sets bit 23, and 23 / 8 = 2. Or-ing
      // the masks keeps this right, since the lowest mark in each is a true match.
      if (ende != 0) return stop + std::countr_zero(ende) / 8;
    }
  }
  while (stop < grenze && !besonders_[static_cast<unsigned char>(*stop)]) ++stop;
  return stop;
}

CsvQuelle QuelleAus(std::istream& ein) {
  return [&ein](char* ziel, size_t n) {
    ein.read(ziel, static_cast<std::streamsize>(n));
    // The last block is usually short, so gcount gives the real number; a read after the end
    // yields 0, which the reader takes as the end of input.
    return static_cast<size_t>(ein.gcount());
  };
}

CsvQuelle QuelleAus(std::string_view text) {
  // The view is the lambda's own copy and shrinks with each call, so it remembers how far the text
  // has been read.
  return [text](char* ziel, size_t n) mutable {
    const size_t anzahl = std::min(n, text.size());
    std::memcpy(ziel, text.data(), anzahl);
    text.remove_prefix(anzahl);
    return anzahl;
  };
}

CsvZiel ZielAus(std::ostream& aus) {
  return [&aus](std::string_view bytes) {
    aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  };
}

CsvZiel ZielAus(std::string& text) {
  // Holds a reference: the string must outlive the writer, whose destructor may still append to
  // it.
  return [&text](std::string_view bytes) { text += bytes; };
}

CsvLeser::CsvLeser(CsvQuelle quelle, size_t lesegroesse, size_t hoechstens)
    : quelle_(std::move(quelle)),
      lesegroesse_(std::max<size_t>(lesegroesse, 1)),
      hoechstens_(hoechstens) {
  TrennerSetzen(',');
}

// Sets the separator and its lookup table together; FeldendeSuchen uses both and they must agree.
void CsvLeser::TrennerSetzen(char trenner) {
  trenner_ = trenner;
  for (int c = 0; c < 256; ++c)
    besonders_[c] = BrauchtAnfuehrung(static_cast<unsigned char>(c), trenner);
}

void CsvLeser::TrennerErkennen() {
  // Reads ahead until the first line is in the buffer; nothing is consumed.
  satzAnfang_ = pos_;
  size_t weiter = 0;  // the next byte to look at, counted from satzAnfang_
  bool inAnfuehrung = false;
  std::array<long, 3> anzahl{};  // ',' ';' tab
  for (;;) {
    if (satzAnfang_ + weiter == ende_) {
      if (weiter > hoechstens_) break;
      // Fuellen reads only when pos_ has reached ende_, so pos_ is moved there for the call and
      // then put back. Fuellen may shift the data, but weiter stays valid because it counts from
      // satzAnfang_.
      pos_ = ende_;
      const bool mehr = Fuellen();
      pos_ = satzAnfang_;
      if (!mehr) break;
      continue;
    }
    const char c = puffer_[satzAnfang_ + weiter++];
    // A doubled quote flips the state twice and so changes nothing.
    if (c == '"') inAnfuehrung = !inAnfuehrung;
    if (inAnfuehrung) continue;
    if (c == '\n') break;
    if (c == ',') ++anzahl[0];
    if (c == ';') ++anzahl[1];
    if (c == '\t') ++anzahl[2];
  }
  constexpr char kKandidaten[] = {',', ';', '\t'};
  size_t beste = 0;
  // Only a strictly higher count wins, so a tie goes to the earlier candidate. "a;b;c,d" counts
  // one comma and two semicolons and gives ';'.
  for (size_t i = 1; i < anzahl.size(); ++i)
    if (anzahl[i] > anzahl[beste]) beste = i;
  TrennerSetzen(kKandidaten[beste]);
}

bool CsvLeser::Fuellen() {
  if (pos_ < ende_) return true;
  if (eingabeEnde_) return false;
  // Everything before the current record is dropped here, which invalidates pointers into the
  // buffer and the texts of the previous record.
  if (satzAnfang_ > 0) {
    std::memmove(puffer_.data(), puffer_.data() + satzAnfang_, ende_ - satzAnfang_);
    pos_ -= satzAnfang_;
    ende_ -= satzAnfang_;
    satzAnfang_ = 0;
  }
  if (puffer_.size() < ende_ + lesegroesse_) puffer_.resize(ende_ + lesegroesse_);
  const size_t gelesen = quelle_(puffer_.data() + ende_, lesegroesse_);
  ende_ += gelesen;
  gelesen_ += gelesen;
  // An empty read is final: the source is not asked again.
  eingabeEnde_ = gelesen == 0;
  return gelesen > 0;
}

std::string CsvLeser::OffenesAnfuehrungszeichen(const CsvSatz& satz, char letztes) const {
  // The line ends inside the quotes; a last one at the very end starts no line.
  long zeilen = zeile_ - satz.zeile_;
  if (letztes == '\n') --zeilen;
  std::string text = "Anführungszeichen nicht geschlossen";
  if (zeilen == 1) text += ", es verschluckt die folgende Zeile bis zum Ende der Eingabe";
  if (zeilen > 1)
    text += ", es verschluckt die " + std::to_string(zeilen) +
            " folgenden Zeilen bis zum Ende der Eingabe";
  return text;
}

void CsvLeser::Uebergehen(CsvSatz& satz, bool inAnfuehrung) {
  bool feldAnfang = false;
  char letztes = 0;
  for (;;) {
    // With the start moved along, Fuellen has next to nothing to keep, so the buffer does not grow
    // however long the record is.
    satzAnfang_ = pos_;  // nothing of the record is kept
    if (!Fuellen()) break;
    const char c = puffer_[pos_++];
    letztes = c;
    if (c == '"') {
      if (!inAnfuehrung) {
        inAnfuehrung = feldAnfang;  // a quote inside an unquoted field is text
      } else if (Fuellen() && puffer_[pos_] == '"') {
        ++pos_;  // a doubled quote
      } else {
        inAnfuehrung = false;
      }
    } else if (c == '\n') {
      ++zeile_;
      if (!inAnfuehrung) break;
    }
    feldAnfang = !inAnfuehrung && c == trenner_;
  }
  satzAnfang_ = pos_;
  satz.anzahl_ = 0;
  satz.eigeneAnzahl_ = 0;
  // Roh() must not point into the buffer, whose bytes have been overwritten or released.
  satz.basis_ = "";
  satz.rohLaenge_ = 0;
  const std::string grenze = hoechstens_ % (size_t{1} << 20) == 0
                                 ? std::to_string(hoechstens_ >> 20) + " MiB"
                                 : std::to_string(hoechstens_) + " Bytes";
  // Still inside quotes here means the input ended; the open quote is then reported instead of the
  // length.
  satz.zuLang_ = !inAnfuehrung;
  satz.offen_ = inAnfuehrung;
  satz.fehler_ =
      inAnfuehrung ? OffenesAnfuehrungszeichen(satz, letztes) : "Datensatz länger als " + grenze;
}

CsvLeser::Schritt CsvLeser::AngefuehrtLesen(CsvSatz& satz, std::string& eigen) {
  ++pos_;  // the opening quote
  for (;;) {
    if (Relativ() > hoechstens_) {
      Uebergehen(satz, true);
      return Schritt::Uebergangen;
    }
    if (!Fuellen()) {
      // The record is still in the buffer, up to its last byte.
      if (satz.fehler_.empty()) satz.fehler_ = OffenesAnfuehrungszeichen(satz, puffer_[ende_ - 1]);
      satz.offen_ = true;
      break;
    }
    const char c = puffer_[pos_++];
    if (c == '"') {
      // The byte after a quote decides: a second quote is data, anything else or the end of input
      // closes the field.
      if (!Fuellen() || puffer_[pos_] != '"') break;
      ++pos_;
    } else if (c == '\n') {
      ++zeile_;
    }
    eigen += c;
  }
  // After the closing quote only a separator may follow.
  if (Fuellen() && !besonders_[static_cast<unsigned char>(puffer_[pos_])] && satz.fehler_.empty())
    satz.fehler_ = "Text nach dem schließenden Anführungszeichen";
  return Schritt::Feldende;
}

CsvLeser::Schritt CsvLeser::BisZumTrennerLesen(CsvSatz& satz, CsvSatz::Feld& feld,
                                               std::string* eigen, size_t& rohEnde) {
  for (;;) {
    if (Relativ() > hoechstens_) {
      Uebergehen(satz, false);
      return Schritt::Uebergangen;
    }
    if (!Fuellen()) {  // the last record without a line end
      feld.laenge = Relativ() - feld.anfang;
      rohEnde = Relativ();
      return Schritt::Satzende;
    }
    const char* const anfang = puffer_.data() + pos_;
    // One byte past the limit is allowed into the search. With a limit of 10, a line feed at
    // offset 10 still ends a record of 10 bytes; if none is found, pos_ reaches 11 and the check
    // above passes the record over.
    const char* const grenze = puffer_.data() + std::min(ende_, satzAnfang_ + hoechstens_ + 1);
    const char* const stop = FeldendeSuchen(anfang, grenze);
    if (eigen) eigen->append(anfang, static_cast<size_t>(stop - anfang));
    pos_ += static_cast<size_t>(stop - anfang);
    if (stop == grenze) continue;
    // Copied before the next Fuellen, which can invalidate stop.
    const char c = *stop;
    if (c == trenner_ || c == '\n') {
      feld.laenge = Relativ() - feld.anfang;
      ++pos_;
      if (c == '\n') {
        rohEnde = Relativ() - 1;
        ++zeile_;
        return Schritt::Satzende;
      }
      return Schritt::Feldende;
    }
    ++pos_;
    if (c == '\r') {
      // The LF may lie in the next block, hence Fuellen before looking. Both lengths leave out the
      // CR already consumed.
      if (Fuellen() && puffer_[pos_] == '\n') {
        satz.crlf_ = true;
        feld.laenge = Relativ() - 1 - feld.anfang;
        rohEnde = Relativ() - 1;
        ++pos_;
        ++zeile_;
        return Schritt::Satzende;
      }
    } else if (satz.fehler_.empty()) {
      satz.fehler_ = "Anführungszeichen mitten im Feld";
    }
    if (eigen) *eigen += c;  // a lone CR or a stray quote is data
  }
}

bool CsvLeser::Lesen(CsvSatz& satz) {
  // Gives up the previous record's bytes, so its texts are no longer valid from here on.
  satzAnfang_ = pos_;
  if (!Fuellen()) return false;
  satz.anzahl_ = 0;
  satz.eigeneAnzahl_ = 0;
  satz.zeile_ = zeile_;
  satz.fehler_.clear();
  satz.zuLang_ = false;
  satz.crlf_ = false;
  satz.offen_ = false;
  size_t rohEnde = 0;

  // A separator always opens another round, so "a," gives two fields, the second empty.
  for (Schritt schritt = Schritt::Feldende; schritt == Schritt::Feldende;) {  // one field per round
    if (satz.anzahl_ == satz.felder_.size()) satz.felder_.emplace_back();
    CsvSatz::Feld& feld = satz.felder_[satz.anzahl_++];
    feld.anfang = Relativ();
    feld.eigen = -1;
    std::string* eigen = nullptr;
    if (Fuellen() && puffer_[pos_] == '"') {
      if (satz.eigeneAnzahl_ == satz.eigene_.size()) satz.eigene_.emplace_back();
      feld.eigen = static_cast<int>(satz.eigeneAnzahl_);
      eigen = &satz.eigene_[satz.eigeneAnzahl_++];
      eigen->clear();
      if (AngefuehrtLesen(satz, *eigen) == Schritt::Uebergangen) return true;
    }
    // Unquoted text (or what follows a closing quote) up to the separator.
    schritt = BisZumTrennerLesen(satz, feld, eigen, rohEnde);
    if (schritt == Schritt::Uebergangen) return true;
  }
  // Set only now because the buffer may have moved while the fields were read; the field offsets
  // count from this address.
  satz.basis_ = puffer_.data() + satzAnfang_;
  satz.rohLaenge_ = rohEnde;
  return true;
}

CsvSchreiber::CsvSchreiber(CsvZiel ziel, char trenner) : ziel_(std::move(ziel)), trenner_(trenner) {
  // ZeileEnde empties the buffer once it holds kVoll bytes, so the extra 4096 let a row of
  // ordinary length run past that mark without growing it.
  Vergroessern(kVoll + 4096);
}

CsvSchreiber::~CsvSchreiber() {
  Leeren();
}

void CsvSchreiber::Vergroessern(size_t n) {
  // At least doubling keeps repeated copying rare. Pointers obtained from Platz earlier are
  // invalid afterwards.
  const size_t kapazitaet = std::max(groesse_ + n, 2 * kapazitaet_);
  std::unique_ptr<char[]> neu(new char[kapazitaet]);
  if (groesse_ > 0) std::memcpy(neu.get(), puffer_.get(), groesse_);
  puffer_ = std::move(neu);
  kapazitaet_ = kapazitaet;
}

void CsvSchreiber::Feld(std::string_view text) {
  bool quoten = false;
  for (char c : text) quoten |= BrauchtAnfuehrung(static_cast<unsigned char>(c), trenner_);
  // Each quote doubled, and the quotes around it.
  char* p = Trenner(Platz(2 * text.size() + 3));
  if (quoten) *p++ = '"';
  for (char c : text) {
    if (c == '\0') continue;
    if (c == '"') *p++ = '"';
    *p++ = c;
  }
  if (quoten) *p++ = '"';
  groesse_ = static_cast<size_t>(p - puffer_.get());
}

void CsvSchreiber::Zahl(double wert, int nachkommastellen) {
  Zahlen({&wert, 1}, {&nachkommastellen, 1});
}

void CsvSchreiber::Zahlen(std::span<const double> werte, std::span<const int> nachkommastellen) {
  // Must come before Trenner, which would otherwise write a separator for a field that does not
  // exist.
  if (werte.empty()) return;
  // Room for each number at its longest plus one separator; Trenner writes the one before the
  // first number.
  char* const anfang = Trenner(Platz(werte.size() * (kZahlGerundetHoechstens + 1)));
  const char punkt = trenner_ == ';' ? ',' : '.';
  groesse_ = static_cast<size_t>(anfang - puffer_.get()) +
             ZahlenGerundetSchreiben(anfang, werte, nachkommastellen, trenner_, punkt);
}

void CsvSchreiber::Leeren() {
  if (groesse_ == 0) return;
  ziel_(std::string_view(puffer_.get(), groesse_));
  // Reset only after the target has returned. The line state is untouched, so emptying in the
  // middle of a row is allowed.
  groesse_ = 0;
}

}  // namespace kalvora
