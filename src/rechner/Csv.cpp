#include "rechner/Csv.h"

#include <algorithm>
#include <array>

namespace kalvora {
namespace {

// The bytes that end an unquoted field or make a field need quotes.
constexpr std::array<bool, 256> kBesonders = [] {
  std::array<bool, 256> t{};
  for (unsigned char c : {',', '"', '\r', '\n'}) t[c] = true;
  return t;
}();

}  // namespace

CsvLeser::CsvLeser(std::istream& ein, size_t puffergroesse)
    : ein_(ein), puffer_(std::max<size_t>(puffergroesse, 1)) {}

bool CsvLeser::Fuellen() {
  if (pos_ < ende_) return true;
  ein_.read(puffer_.data(), static_cast<std::streamsize>(puffer_.size()));
  pos_ = 0;
  ende_ = static_cast<size_t>(ein_.gcount());
  return ende_ > 0;
}

int CsvLeser::Zeichen() {
  if (!Fuellen()) return -1;
  return static_cast<unsigned char>(puffer_[pos_++]);
}

int CsvLeser::Vorschau() {
  if (!Fuellen()) return -1;
  return static_cast<unsigned char>(puffer_[pos_]);
}

bool CsvLeser::Lesen(CsvSatz& satz) {
  if (Vorschau() < 0) return false;
  satz.anzahl_ = 0;
  satz.zeile_ = zeile_;
  satz.fehler_.clear();
  auto fehler = [&](const char* was) {
    if (satz.fehler_.empty()) satz.fehler_ = was;
  };

  for (;;) {  // one field per round
    if (satz.anzahl_ == satz.felder_.size()) satz.felder_.emplace_back();
    std::string& feld = satz.felder_[satz.anzahl_++];
    feld.clear();

    if (Vorschau() == '"') {
      ++pos_;
      for (;;) {  // inside the quotes
        int c = Zeichen();
        if (c < 0) {
          fehler("Anführungszeichen nicht geschlossen");
          return true;
        }
        if (c == '"') {
          if (Vorschau() != '"') break;
          ++pos_;
        } else if (c == '\n') {
          ++zeile_;
        }
        feld += static_cast<char>(c);
      }
      // After the closing quote only a separator may follow.
      const int c = Vorschau();
      if (c != ',' && c != '\n' && c != '\r' && c >= 0)
        fehler("Text nach dem schliessenden Anführungszeichen");
    }

    // Unquoted text (or what follows a closing quote) up to the separator.
    for (;;) {
      if (!Fuellen()) return true;  // the last record without a line end
      const char* anfang = puffer_.data() + pos_;
      const char* stop = anfang;
      const char* const grenze = puffer_.data() + ende_;
      while (stop < grenze && !kBesonders[static_cast<unsigned char>(*stop)]) ++stop;
      feld.append(anfang, static_cast<size_t>(stop - anfang));
      pos_ += static_cast<size_t>(stop - anfang);
      if (stop == grenze) continue;
      const char c = *stop;
      ++pos_;
      if (c == ',') break;
      if (c == '\n') {
        ++zeile_;
        return true;
      }
      if (c == '\r') {
        if (Vorschau() == '\n') {
          ++pos_;
          ++zeile_;
          return true;
        }
        feld += '\r';  // a lone CR is data
        continue;
      }
      fehler("Anführungszeichen mitten im Feld");
      feld += '"';
    }
  }
}

CsvSchreiber::CsvSchreiber(std::ostream& aus) : aus_(aus) {
  puffer_.reserve(kVoll + 4096);
}

CsvSchreiber::~CsvSchreiber() {
  Leeren();
}

void CsvSchreiber::Feld(std::string_view text) {
  Trenner();
  bool quoten = false;
  for (char c : text) quoten |= kBesonders[static_cast<unsigned char>(c)];
  if (!quoten) {
    puffer_ += text;
    return;
  }
  puffer_ += '"';
  for (char c : text) {
    if (c == '"') puffer_ += '"';
    puffer_ += c;
  }
  puffer_ += '"';
}

void CsvSchreiber::Leeren() {
  if (puffer_.empty()) return;
  aus_.write(puffer_.data(), static_cast<std::streamsize>(puffer_.size()));
  puffer_.clear();
}

}  // namespace kalvora
