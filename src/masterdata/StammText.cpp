#include "masterdata/StammText.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include <fast_float/fast_float.h>

#include "common/Laufzeitfehler.h"
#include "common/ZahlText.h"
#include "masterdata/StammFelder.h"

namespace kalvora {
namespace {

// Why a name is refused that is longer than its field.
std::string NameZuLang() {
  return "ist länger als " + std::to_string(kKassenNameLaenge) + " Zeichen";
}

bool IstZeilenende(char c) {
  return c == '\r' || c == '\n';
}

// A decimal number: optional sign, digits with an optional point (at least
// one digit), optional exponent. Nothing else, not even "inf" or "nan".
bool IstDezimalzahl(std::string_view s) {
  size_t i = 0;
  auto ziffern = [&] {
    const size_t anfang = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i - anfang;
  };
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t mantisse = ziffern();
  if (i < s.size() && s[i] == '.') {
    ++i;
    mantisse += ziffern();
  }
  if (mantisse == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (ziffern() == 0) return false;
  }
  return i == s.size();
}

// For a decimal number (as IstDezimalzahl accepts it) that a double cannot
// hold: true when it lies below the smallest double, so that it reads as
// zero; false when it lies above the largest. Decided by the power of ten of
// its first significant digit.
bool UnterschreitetDouble(std::string_view s) {
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
  const size_t e = s.find_first_of("eE");
  const std::string_view mantisse = s.substr(0, e);
  long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view ziffern = s.substr(e + 1);
    const bool negativ = ziffern.front() == '-';
    if (ziffern.front() == '+' || negativ) ziffern.remove_prefix(1);
    for (char c : ziffern) exponent = std::min(exponent * 10 + (c - '0'), 1000000L);
    if (negativ) exponent = -exponent;
  }
  const size_t punkt = std::min(mantisse.find('.'), mantisse.size());
  const size_t erste = mantisse.find_first_not_of("0.");
  if (erste == std::string_view::npos) return true;  // zero itself
  const long stelle =
      erste < punkt ? static_cast<long>(punkt - erste) - 1 : -static_cast<long>(erste - punkt);
  return stelle + exponent < 0;
}

// Why a value does not fit its field (a rate outside 0 to 100, a negative
// amount, no finite number); nullptr when it fits.
const char* Unzulaessig(const StammFeld& feld, double wert) {
  if (!std::isfinite(wert)) return "ist keine endliche Zahl";
  if (ImWertebereich(feld.bereich, wert)) return nullptr;
  return feld.bereich == Wertebereich::Prozentsatz ? "liegt nicht zwischen 0 und 100"
                                                   : "ist negativ";
}

class StammLeser {
 public:
  explicit StammLeser(std::string_view text) : text_(text) {}

  std::string Text(const StammFeld& feld) {
    AnfangSuchen(feld);
    std::string wert;
    if (text_[pos_] == '"') {
      const size_t ende = text_.find('"', pos_ + 1);
      if (ende == std::string_view::npos) Beschaedigt(feld, "endet im Namen");
      wert = text_.substr(pos_ + 1, ende - pos_ - 1);
      pos_ = ende + 1;
    } else {
      const size_t anfang = pos_;
      while (pos_ < text_.size() && text_[pos_] != ',' && !IstZeilenende(text_[pos_])) ++pos_;
      wert = text_.substr(anfang, pos_ - anfang);
    }
    if (NameMitSteuerzeichen(wert)) Beschaedigt(feld, "enthält ein Steuerzeichen");
    if (wert.size() > kKassenNameLaenge) Beschaedigt(feld, NameZuLang().c_str());
    TrennerUeberspringen();
    return wert;
  }

  double Zahl(const StammFeld& feld) {
    AnfangSuchen(feld);
    const size_t anfang = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != ' ' &&
           !IstZeilenende(text_[pos_]))
      ++pos_;
    std::string_view item = text_.substr(anfang, pos_ - anfang);
    if (!IstDezimalzahl(item)) Beschaedigt(feld, "ist keine Zahl");
    if (item.front() == '+') item.remove_prefix(1);
    double wert = 0;
    const auto ergebnis = fast_float::from_chars(item.data(), item.data() + item.size(), wert);
    if (ergebnis.ec == std::errc::result_out_of_range && UnterschreitetDouble(item))
      wert = item.front() == '-' ? -0.0 : 0.0;
    else if (ergebnis.ec != std::errc() || !std::isfinite(wert))
      Beschaedigt(feld, "ist zu gross");
    if (const char* grund = Unzulaessig(feld, wert)) Beschaedigt(feld, grund);
    TrennerUeberspringen();
    return wert;
  }

 private:
  // Skips blanks, CR and LF in front of an item; the text must not end here.
  void AnfangSuchen(const StammFeld& feld) {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || IstZeilenende(text_[pos_]))) ++pos_;
    if (pos_ == text_.size()) Beschaedigt(feld, "fehlt, die Datei endet vorher");
  }

  // After an item: blanks, then one comma if there is one. A line end stays
  // and is skipped in front of the next item.
  void TrennerUeberspringen() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
  }

  [[noreturn]] static void Beschaedigt(const StammFeld& feld, const char* was) {
    throw Laufzeitfehler(DateiendeUeberschritten, std::string(feld.name) + " " + was);
  }

  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

bool NameMitSteuerzeichen(std::string_view name) {
  return std::any_of(name.begin(), name.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
  });
}

Stammdaten StammdatenAusText(std::string_view text) {
  StammLeser leser(text);
  Stammdaten stamm;
  for (const StammFeld& feld : kStammFelder) {
    if (feld.IstName())
      feld.Name(stamm) = leser.Text(feld);
    else
      feld.Wert(stamm) = leser.Zahl(feld);
  }
  return stamm;
}

std::string StammdatenText(const Stammdaten& stamm) {
  std::string text;
  for (size_t i = 0; i < kStammFelder.size(); ++i) {
    const StammFeld& feld = kStammFelder[i];
    if (feld.IstName()) {
      const std::string& name = feld.Name(stamm);
      if (name.find('"') != std::string::npos)
        throw Laufzeitfehler(UngueltigesArgument, std::string(feld.name) +
                                                      ": ein Name mit Anführungszeichen kann "
                                                      "nicht gespeichert werden");
      if (NameMitSteuerzeichen(name))
        throw Laufzeitfehler(UngueltigesArgument, std::string(feld.name) +
                                                      ": ein Name mit Steuerzeichen kann "
                                                      "nicht gespeichert werden");
      if (name.size() > kKassenNameLaenge)
        throw Laufzeitfehler(UngueltigesArgument, std::string(feld.name) + " " + NameZuLang());
      text += '"' + name + '"';
    } else {
      const double wert = feld.Wert(stamm);
      if (const char* grund = Unzulaessig(feld, wert))
        throw Laufzeitfehler(UngueltigesArgument, std::string(feld.name) + " " + grund);
      text += ZahlText(wert);
    }
    const bool zeilenende = i + 1 == kStammItemsZeile1 || i + 1 == kStammFelder.size();
    text += zeilenende ? "\r\n" : ",";
  }
  return text;
}

}  // namespace kalvora
