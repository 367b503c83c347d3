#include "common/FeldLesen.h"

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

std::string_view OhneBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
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

}  // namespace

const char* VerstossName(Verstoss v) {
  switch (v) {
    case Verstoss::Keiner:
      return "";
    case Verstoss::Fehlt:
      return "fehlt";
    case Verstoss::Leer:
      return "leer";
    case Verstoss::KeineZahl:
      return "keineZahl";
    case Verstoss::ZuLang:
      return "zuLang";
    case Verstoss::Punkt:
      return "punkt";
    case Verstoss::Minus:
      return "minus";
    case Verstoss::Vorkomma:
      return "vorkomma";
    case Verstoss::ZuGross:
      return "zuGross";
    case Verstoss::NichtErlaubt:
      return "nichtErlaubt";
    case Verstoss::NegativeAnzahl:
      return "negativeAnzahl";
  }
  return "";
}

bool IstZahl(std::string_view text) {
  std::size_t i = 0;
  std::size_t ziffern = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  for (; i < text.size() && IstZiffer(text[i]); ++i) ++ziffern;
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) ++i;
  for (; i < text.size() && IstZiffer(text[i]); ++i) ++ziffern;
  return ziffern > 0 && i == text.size();
}

double FeldHoechstwert(const FeldArt& art) {
  double zehnHoch = 1;  // exact: every power of ten up to 1e22 is a double
  for (int i = 0; i < art.vorkomma; ++i) zehnHoch *= 10;
  return zehnHoch - 0.01;
}

int FeldNachkommastellen(const FeldArt& art) {
  const int stellen = art.breite - art.vorkomma - 1;
  return stellen < 0 ? 0 : stellen;
}

Feldlesung FeldLesen(std::string_view eingabe, const FeldArt& art, Zahlweise weise) {
  const std::string sichtbar = OhneFormatzeichen(eingabe);
  std::string text(OhneBlanks(sichtbar));
  Feldlesung l{0, Verstoss::Keiner, text};
  if (text.empty()) return {0, Verstoss::Leer, text};
  if (!art.namen.empty()) {  // a field of words takes its words, no number
    const std::optional<double> wert = WertAusName(art, text);
    if (!wert) return {0, Verstoss::NichtErlaubt, l.text};
    l.wert = *wert;
    return l;
  }
  if (weise == Zahlweise::Deutsch) text = ZahlAusDeutsch(text);
  // A cell with anything but one number in it is refused: nobody watches a
  // batch file being read, so "12-3" must not pass as 12.
  if (!IstZahl(text)) return {0, Verstoss::KeineZahl, l.text};
  std::string_view zahl = text;
  if (zahl.front() == '+') zahl.remove_prefix(1);  // the form has no key for it; it changes nothing
  if (zahl.size() > static_cast<std::size_t>(art.breite)) return {0, Verstoss::ZuLang, l.text};
  std::string punkt(zahl);  // a comma is typed as the point
  for (char& c : punkt)
    if (c == ',') c = '.';
  const ZahlFeldWert gelesen = ZahlFeldLesen(punkt, art.vorkomma);
  if (gelesen.fehler != ZahlFeldFehler::Keiner) return {0, AusZahlFeld(gelesen.fehler), l.text};
  double wert = gelesen.wert;
  if (wert - FeldHoechstwert(art) > 1e-6) return {0, Verstoss::ZuGross, l.text};
  if (!RegelAnwenden(art, wert)) return {0, Verstoss::NichtErlaubt, l.text};
  l.wert = wert;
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
