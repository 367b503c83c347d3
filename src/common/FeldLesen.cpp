#include "common/FeldLesen.h"

#include <array>
#include <cmath>
#include <optional>

#include "common/DeutscheEingabe.h"
#include "common/Muster.h"
#include "common/Textform.h"
#include "common/ZahlText.h"

namespace kalvora {
namespace {

bool IstZiffer(char c) {
  return c >= '0' && c <= '9';
}

Verstoss AusZahlFeld(ZahlFeldFehler f) {
  switch (f) {
    case ZahlFeldFehler::Punkt:
      return Verstoss::Punkt;
    case ZahlFeldFehler::Minus:
      return Verstoss::Minus;
    case ZahlFeldFehler::Vorkomma:
      return Verstoss::Vorkomma;
    case ZahlFeldFehler::Keiner:
      break;
  }
  return Verstoss::Keiner;
}

// The text with its comma as a point.
std::string MitPunkt(std::string_view text) {
  std::string punkt(text);
  for (char& c : punkt)
    if (c == ',') c = '.';
  return punkt;
}

// 10^n, exact: every power of ten up to 1e22 is a double.
constexpr double ZehnHoch(int n) {
  double zehnHoch = 1;
  for (int i = 0; i < n; ++i) zehnHoch *= 10;
  return zehnHoch;
}

}  // namespace

std::string_view OhneBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// In the order of the enumerators.
constexpr std::array<const char*, 11> kVerstossNamen = {
    "",      "fehlt",    "leer",    "keineZahl",    "zuLang",         "punkt",
    "minus", "vorkomma", "zuGross", "nichtErlaubt", "negativeAnzahl",
};
static_assert(kVerstossNamen.size() == static_cast<std::size_t>(Verstoss::NegativeAnzahl) + 1);

const char* VerstossName(Verstoss v) {
  return kVerstossNamen[static_cast<std::size_t>(v)];
}

namespace {

// Whether the whole text is one number (IstZahl), and where its point is
// typed as a comma.
struct Zahlform {
  bool zahl = false;
  bool komma = false;
};

Zahlform ZahlformLesen(std::string_view text) {
  std::size_t i = 0;
  std::size_t ziffern = 0;
  Zahlform form;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  for (; i < text.size() && IstZiffer(text[i]); ++i) ++ziffern;
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) form.komma = text[i++] == ',';
  for (; i < text.size() && IstZiffer(text[i]); ++i) ++ziffern;
  form.zahl = ziffern > 0 && i == text.size();
  return form;
}

// The number the editor read (`feld`) as the field's value: the most the
// field shows and its rule.
Verstoss FeldWert(const ZahlFeldWert& feld, const FeldArt& art, double& wert) {
  if (feld.fehler != ZahlFeldFehler::Keiner) return AusZahlFeld(feld.fehler);
  double gelesen = feld.wert;
  if (gelesen - FeldHoechstwert(art) > 1e-6) return Verstoss::ZuGross;
  if (!RegelAnwenden(art, gelesen)) return Verstoss::NichtErlaubt;
  wert = gelesen;
  return Verstoss::Keiner;
}

// The number `text` in a field that takes numbers: the whole text one
// number, its sign and comma as typed, then the editor's checks, the most
// the field shows and its rule.
Verstoss ZahlLesen(std::string_view text, const FeldArt& art, double& wert) {
  // A cell with anything but one number in it is refused: nobody watches a
  // batch file being read, so "12-3" must not pass as 12.
  const Zahlform form = ZahlformLesen(text);
  if (!form.zahl) return Verstoss::KeineZahl;
  if (text.front() == '+') text.remove_prefix(1);  // the form has no key for it; it changes nothing
  if (text.size() > static_cast<std::size_t>(art.breite)) return Verstoss::ZuLang;
  // A comma is typed as the point.
  return FeldWert(
      form.komma ? ZahlFeldLesen(MitPunkt(text), art.vorkomma) : ZahlFeldLesen(text, art.vorkomma),
      art, wert);
}

}  // namespace

bool IstZahl(std::string_view text) {
  return ZahlformLesen(text).zahl;
}

double FeldHoechstwert(const FeldArt& art) {
  // The powers of ten a field can have, worked out once at compile time.
  static constexpr auto kZehnHoch = [] {
    std::array<double, 23> t{};
    for (std::size_t n = 0; n < t.size(); ++n) t[n] = ZehnHoch(static_cast<int>(n));
    return t;
  }();
  const bool inTafel = art.vorkomma >= 0 && art.vorkomma < static_cast<int>(kZehnHoch.size());
  return (inTafel ? kZehnHoch[static_cast<std::size_t>(art.vorkomma)] : ZehnHoch(art.vorkomma)) -
         0.01;
}

int FeldNachkommastellen(const FeldArt& art) {
  const int stellen = art.breite - art.vorkomma - 1;
  return stellen < 0 ? 0 : stellen;
}

Verstoss FeldLesen(std::string_view eingabe, const FeldArt& art, Zahlweise weise, double& wert,
                   std::string& gelesen) {
  wert = 0;
  // The usual cell, ASCII digits behind an optional minus with at most one
  // point and nothing around them, is read in one pass over its bytes: it is
  // one number as it stands, with nothing to leave out.
  if (weise == Zahlweise::Punkt && art.namen.empty()) {
    Zahlbild bild;
    if (GewoehnlichLesen(eingabe, bild) && bild.ziffern > 0) {
      gelesen.assign(eingabe);
      if (eingabe.size() > static_cast<std::size_t>(art.breite)) return Verstoss::ZuLang;
      return FeldWert(ZahlFeldWertAus(eingabe, bild, art.vorkomma), art, wert);
    }
  }
  // A text of ASCII alone has no format characters: most cells are read as
  // they stand.
  std::string sichtbar;
  std::string_view ohne = eingabe;
  if (!NurAscii(eingabe)) {
    sichtbar = OhneFormatzeichen(eingabe);
    ohne = sichtbar;
  }
  gelesen.assign(OhneBlanks(ohne));
  if (gelesen.empty()) return Verstoss::Leer;
  if (!art.namen.empty()) {  // a field of words takes its words, no number
    const std::optional<double> name = WertAusName(art, gelesen);
    if (!name) return Verstoss::NichtErlaubt;
    wert = *name;
    return Verstoss::Keiner;
  }
  // The number as read: the text itself unless German digits are rewritten.
  if (weise == Zahlweise::Deutsch) return ZahlLesen(ZahlAusDeutsch(gelesen), art, wert);
  return ZahlLesen(gelesen, art, wert);
}

Feldlesung FeldLesen(std::string_view eingabe, const FeldArt& art, Zahlweise weise) {
  Feldlesung l;
  l.verstoss = FeldLesen(eingabe, art, weise, l.wert, l.text);
  return l;
}

Feldlesung FeldLesen(double zahl, const FeldArt& art) {
  if (!std::isfinite(zahl)) return FeldLesen(ZahlText(zahl), art, Zahlweise::Punkt);
  const int stellen = FeldNachkommastellen(art);
  // The value of the field's decimals nearest to the number, read back from
  // its text as typing it would give it.
  const std::string gerundet = ZahlText(DezimalWert(ZahlGerundet(zahl, stellen)));
  const double wert = DezimalWert(gerundet);
  // A few units of the last place of the number, and at least 2^-40 for a
  // value near 0 (0.1 + 0.2 - 0.3).
  const double abstand = std::fabs(zahl - wert);
  const double ulp = std::nextafter(std::fabs(zahl), INFINITY) - std::fabs(zahl);
  const bool rauschen = abstand <= 16 * ulp || abstand <= std::ldexp(1.0, -40);
  return FeldLesen(rauschen ? gerundet : ZahlText(zahl), art, Zahlweise::Punkt);
}

}  // namespace kalvora
