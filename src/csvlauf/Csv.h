// CSV as RFC 4180 writes it: separated fields (a comma, or the semicolon or
// tab of other spreadsheet settings), fields with the separator, a double
// quote or a line end in double quotes (a quote doubled inside). Read and
// written record by record, so memory stays flat on any input.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kalvora {

// Where a reader takes its bytes: fills `ziel` with up to `n` bytes and
// returns how many, 0 at the end of the input.
using CsvQuelle = std::function<size_t(char* ziel, size_t n)>;
// Where a writer's bytes go.
using CsvZiel = std::function<void(std::string_view bytes)>;

// The program's streams, and memory: the web page holds a whole file and its
// result. The text read stays where it is until the reader is done.
CsvQuelle QuelleAus(std::istream& ein);
CsvQuelle QuelleAus(std::string_view text);
CsvZiel ZielAus(std::ostream& aus);
CsvZiel ZielAus(std::string& text);

// The longest record that is read; a longer one is passed over.
inline constexpr size_t kCsvSatzHoechstens = size_t{1} << 20;

// One record. Its texts stay valid until the reader reads the next one;
// the storage is reused from record to record.
class CsvSatz {
 public:
  size_t Anzahl() const { return anzahl_; }
  std::string_view operator[](size_t i) const {
    const Feld& f = felder_[i];
    return f.eigen >= 0 ? std::string_view(eigene_[static_cast<size_t>(f.eigen)])
                        : std::string_view(basis_ + f.anfang, f.laenge);
  }
  // The record as it stands in the input, without its line end.
  std::string_view Roh() const { return {basis_, rohLaenge_}; }
  long Zeile() const { return zeile_; }                  // line of the input the record starts on
  const std::string& Fehler() const { return fehler_; }  // empty for a well-formed record
  // The record was longer than the reader keeps and is passed over: no fields.
  bool ZuLang() const { return zuLang_; }
  // The record ended with CR LF.
  bool Crlf() const { return crlf_; }
  // The input ended inside a quoted field of the record.
  bool Offen() const { return offen_; }
  // A line with nothing on it but blanks.
  bool Leer() const {
    return fehler_.empty() && Roh().find_first_not_of(' ') == std::string_view::npos;
  }

 private:
  friend class CsvLeser;
  struct Feld {
    size_t anfang = 0;  // offset in the record's raw text
    size_t laenge = 0;
    int eigen = -1;  // index into eigene_ for a field that was unquoted
  };
  std::vector<Feld> felder_;
  size_t anzahl_ = 0;
  std::vector<std::string> eigene_;
  size_t eigeneAnzahl_ = 0;
  const char* basis_ = "";
  size_t rohLaenge_ = 0;
  long zeile_ = 0;
  std::string fehler_;
  bool zuLang_ = false;
  bool crlf_ = false;
  bool offen_ = false;
};

class CsvLeser {
 public:
  // `lesegroesse`: bytes read from the stream at a time; `hoechstens`: the
  // longest record that is kept.
  explicit CsvLeser(CsvQuelle quelle, size_t lesegroesse = 1 << 16,
                    size_t hoechstens = kCsvSatzHoechstens);
  explicit CsvLeser(std::istream& ein, size_t lesegroesse = 1 << 16,
                    size_t hoechstens = kCsvSatzHoechstens)
      : CsvLeser(QuelleAus(ein), lesegroesse, hoechstens) {}

  // The separator of the records: ',' unless set or recognised.
  char Trenner() const { return trenner_; }
  void TrennerSetzen(char trenner);
  // Takes the separator from the first line (before it is read): the one of
  // ',', ';' and tab that stands most often outside quotes there, ',' when
  // none does.
  void TrennerErkennen();

  // The next record; false at the end of the input. Line ends are LF or
  // CR LF. A malformed record (a quote inside an unquoted field, text after
  // a closing quote, a quote left open at the end) is still returned, its
  // text taken as it stands, with Fehler() saying what is wrong. A record
  // longer than `hoechstens` is returned without fields, its text passed
  // over, with Fehler() saying so.
  bool Lesen(CsvSatz& satz);

  // Bytes of the input taken so far, up to the end of the last record.
  std::uintmax_t Verbraucht() const { return gelesen_ - (ende_ - pos_); }
  // The bytes read ahead behind the last record (valid until the next read).
  std::string_view Vorausgelesen() const { return {puffer_.data() + pos_, ende_ - pos_}; }

 private:
  // Makes sure a byte is there at pos_, reading more input behind the
  // record begun so far (moved to the front of the buffer); false at the end.
  bool Fuellen();
  // Passes over the rest of a record that is too long, keeping nothing of
  // it; `inAnfuehrung`: the reader stands inside a quoted field.
  void Uebergehen(CsvSatz& satz, bool inAnfuehrung);
  // The message for a quote that is open at the end of the input; `letztes`
  // is the last byte of the input.
  std::string OffenesAnfuehrungszeichen(const CsvSatz& satz, char letztes) const;
  // Where reading a field stopped: at its end, at the end of the record, or
  // past a record too long (passed over, without fields).
  enum class Schritt { Feldende, Satzende, Uebergangen };
  // A quoted field from its opening quote up to after the closing one, its
  // text into `eigen`.
  Schritt AngefuehrtLesen(CsvSatz& satz, std::string& eigen);
  // The rest of a field up to the separator or the line end; `eigen`, when
  // given, takes the text too. Sets the field's length and, at the record's
  // end, `rohEnde`.
  Schritt BisZumTrennerLesen(CsvSatz& satz, CsvSatz::Feld& feld, std::string* eigen,
                             size_t& rohEnde);
  // The first byte from `anfang` on, before `grenze`, that ends an unquoted
  // field (besonders_), or `grenze`.
  const char* FeldendeSuchen(const char* anfang, const char* grenze) const;
  // Offsets inside the record stay valid when Fuellen moves it.
  size_t Relativ() const { return pos_ - satzAnfang_; }

  CsvQuelle quelle_;
  size_t lesegroesse_;
  size_t hoechstens_;
  char trenner_ = ',';
  bool besonders_[256] = {};  // the bytes that end an unquoted field
  std::vector<char> puffer_;
  size_t satzAnfang_ = 0;  // where the current record begins in the buffer
  size_t pos_ = 0;
  size_t ende_ = 0;
  bool eingabeEnde_ = false;
  long zeile_ = 1;
  std::uintmax_t gelesen_ = 0;
};

class CsvSchreiber {
 public:
  explicit CsvSchreiber(CsvZiel ziel, char trenner = ',');
  explicit CsvSchreiber(std::ostream& aus, char trenner = ',')
      : CsvSchreiber(ZielAus(aus), trenner) {}
  ~CsvSchreiber();
  CsvSchreiber(const CsvSchreiber&) = delete;
  CsvSchreiber& operator=(const CsvSchreiber&) = delete;

  // A field, quoted when it holds the separator, a quote, CR or LF. NUL
  // bytes are left out.
  void Feld(std::string_view text);
  // The next field as it stands (empty: an empty field); the caller writes
  // only text that needs no quotes, such as a record read as it stands.
  void RohFeld(std::string_view text = {}) {
    char* p = Trenner(Platz(text.size() + 1));
    if (!text.empty()) std::memcpy(p, text.data(), text.size());
    groesse_ = static_cast<size_t>(p - puffer_.get()) + text.size();
  }
  // A number rounded to `nachkommastellen` as the display patterns round,
  // with a decimal comma where ';' separates the fields (German
  // spreadsheets), a point otherwise.
  void Zahl(double wert, int nachkommastellen);
  // The same for each of `werte`, with its count of places.
  void Zahlen(std::span<const double> werte, std::span<const int> nachkommastellen);
  // The line end written: LF, or CR LF where the input has it.
  void CrlfSetzen(bool crlf) { zeilenende_ = crlf ? "\r\n" : "\n"; }
  void ZeileEnde() {
    std::memcpy(Platz(2), zeilenende_.data(), zeilenende_.size());
    groesse_ += zeilenende_.size();
    zeilenanfang_ = true;
    if (groesse_ >= kVoll) Leeren();
  }
  void Leeren();

 private:
  static constexpr size_t kVoll = 1 << 16;
  // Room for `n` more bytes behind the text written; where they begin.
  char* Platz(size_t n) {
    if (kapazitaet_ - groesse_ < n) Vergroessern(n);
    return puffer_.get() + groesse_;
  }
  void Vergroessern(size_t n);
  // The separator before a field but the first of a line, at `p`; where the
  // field begins.
  char* Trenner(char* p) {
    if (!zeilenanfang_) *p++ = trenner_;
    zeilenanfang_ = false;
    return p;
  }

  CsvZiel ziel_;
  char trenner_;
  // The bytes not yet handed to the target, kept between rows.
  std::unique_ptr<char[]> puffer_;
  size_t groesse_ = 0;
  size_t kapazitaet_ = 0;
  bool zeilenanfang_ = true;
  std::string_view zeilenende_ = "\n";
};

}  // namespace kalvora
