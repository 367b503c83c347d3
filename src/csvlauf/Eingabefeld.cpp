#include "csvlauf/Eingabefeld.h"

#include <optional>

#include "common/ZahlText.h"
#include "common/Zitat.h"

namespace kalvora {
namespace {

std::string Zahl(double wert) {
  return ZahlText(wert);
}

bool IstZiffer(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::string ErlaubteWerte(const FeldArt& art) {
  if (!art.namen.empty()) {
    std::string namen;
    for (const Wertname& n : art.namen) namen += (namen.empty() ? "" : ", ") + std::string(n.name);
    return "erlaubt: " + namen;
  }
  switch (art.regel) {
    case FeldRegel::Ganz:
      return "erlaubt: " + Zahl(art.von) + " bis " + Zahl(art.bis);
    case FeldRegel::Halbe:
      return "erlaubt: 0 bis " + Zahl(art.bis) + " in Schritten von 0.5";
    case FeldRegel::Hoechstens:
      return "höchstens " + Zahl(art.bis);
    case FeldRegel::Zwischen:
    case FeldRegel::GanzerTeil:
      return "erlaubt: " + Zahl(art.von) + " bis " + Zahl(art.bis);
    default:
      return "";
  }
}

double FeldHoechstwert(const FeldArt& art) {
  double zehnHoch = 1;  // exact: every power of ten up to 1e22 is a double
  for (int i = 0; i < art.vorkomma; ++i) zehnHoch *= 10;
  return zehnHoch - 0.01;
}

std::string_view OhneBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool IstZahl(std::string_view text) {
  size_t i = 0;
  size_t ziffern = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  for (; i < text.size() && IstZiffer(text[i]); ++i) ++ziffern;
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) ++i;
  for (; i < text.size() && IstZiffer(text[i]); ++i) ++ziffern;
  return ziffern > 0 && i == text.size();
}

Feldpruefung FeldPruefen(std::string_view text, const FeldArt& art) {
  text = OhneBlanks(text);
  if (!art.namen.empty()) {  // a field of words takes its words, no number
    if (const std::optional<double> wert = WertAusName(art, text)) return {*wert, {}};
    return {0, Zitat(text) + " ist nicht erlaubt (" + ErlaubteWerte(art) + ")"};
  }
  // A cell with anything but one number in it is refused: nobody watches a
  // batch file being read, so "12-3" must not pass as 12.
  if (!IstZahl(text)) return {0, Zitat(text) + " ist keine Zahl"};
  const std::string_view zelle = text;
  if (text.front() == '+') text.remove_prefix(1);  // the form has no key for it; it changes nothing
  char feld[32];                                   // wider than any field of the forms
  if (text.size() > static_cast<size_t>(art.breite) || text.size() > sizeof feld)
    return {0, "zu lang, das Feld hat " + std::to_string(art.breite) + " Stellen"};
  if (text.find(',') != std::string_view::npos) {  // a comma is typed as the point
    for (size_t i = 0; i < text.size(); ++i) feld[i] = text[i] == ',' ? '.' : text[i];
    text = {feld, text.size()};
  }

  const ZahlFeldWert gelesen = ZahlFeldLesen(text, art.vorkomma);
  if (gelesen.fehler != ZahlFeldFehler::Keiner) return {0, ZahlFeldMeldung(gelesen.fehler)};

  double wert = gelesen.wert;
  const double hoechstens = FeldHoechstwert(art);
  if (wert - hoechstens > 1e-6)
    return {0, Zitat(zelle) + " ist zu groß (höchstens " + Zahl(hoechstens) + ")"};
  if (!RegelAnwenden(art, wert))
    return {0, Zitat(zelle) + " ist nicht erlaubt (" + ErlaubteWerte(art) + ")"};
  return {wert, {}};
}

}  // namespace kalvora
