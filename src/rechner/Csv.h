// CSV as RFC 4180 writes it: comma-separated fields, fields with a comma,
// a double quote or a line end in double quotes (a quote doubled inside).
// Read and written record by record, so memory stays flat on any input.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kalvora {

// One record. The strings are reused from record to record.
class CsvSatz {
 public:
  size_t Anzahl() const { return anzahl_; }
  std::string_view operator[](size_t i) const { return felder_[i]; }
  long Zeile() const { return zeile_; }                  // line of the input the record starts on
  const std::string& Fehler() const { return fehler_; }  // empty for a well-formed record

 private:
  friend class CsvLeser;
  std::vector<std::string> felder_;
  size_t anzahl_ = 0;
  long zeile_ = 0;
  std::string fehler_;
};

class CsvLeser {
 public:
  // `puffergroesse`: bytes read from the stream at a time.
  explicit CsvLeser(std::istream& ein, size_t puffergroesse = 1 << 16);

  // The next record; false at the end of the input. Line ends are LF or
  // CR LF. A malformed record (a quote inside an unquoted field, text after
  // a closing quote, a quote left open at the end) is still returned, its
  // text taken as it stands, with Fehler() saying what is wrong.
  bool Lesen(CsvSatz& satz);

 private:
  bool Fuellen();
  int Zeichen();  // the next byte or -1 at the end; consumes it
  int Vorschau();

  std::istream& ein_;
  std::vector<char> puffer_;
  size_t pos_ = 0;
  size_t ende_ = 0;
  long zeile_ = 1;
};

class CsvSchreiber {
 public:
  explicit CsvSchreiber(std::ostream& aus);
  ~CsvSchreiber();
  CsvSchreiber(const CsvSchreiber&) = delete;
  CsvSchreiber& operator=(const CsvSchreiber&) = delete;

  // A field, quoted when it has to be.
  void Feld(std::string_view text);
  // Appends the next field to the returned buffer directly; the caller
  // writes only text that needs no quotes (numbers).
  std::string& RohFeld() {
    Trenner();
    return puffer_;
  }
  void ZeileEnde() {
    puffer_ += '\n';
    zeilenanfang_ = true;
    if (puffer_.size() >= kVoll) Leeren();
  }
  void Leeren();

 private:
  static constexpr size_t kVoll = 1 << 16;
  void Trenner() {
    if (!zeilenanfang_) puffer_ += ',';
    zeilenanfang_ = false;
  }

  std::ostream& aus_;
  std::string puffer_;
  bool zeilenanfang_ = true;
};

}  // namespace kalvora
