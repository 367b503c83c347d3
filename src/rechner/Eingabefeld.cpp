#include "rechner/Eingabefeld.h"

#include <cmath>

#include "common/ZahlText.h"

namespace kalvora {
namespace {

std::string Zahl(double wert) {
  return ZahlText(wert);
}

std::string Erlaubt(const FeldArt& art) {
  switch (art.regel) {
    case FeldRegel::Ganz:
      return "erlaubt: " + Zahl(art.von) + " bis " + Zahl(art.bis);
    case FeldRegel::Halbe:
      return "erlaubt: 0 bis " + Zahl(art.bis) + " in Schritten von 0.5";
    case FeldRegel::Hoechstens:
      return "höchstens " + Zahl(art.bis);
    default:
      return "";
  }
}

}  // namespace

FeldErgebnis FeldPruefen(std::string_view text, const FeldArt& art) {
  // Blanks around the text stand in untouched cells; a comma is typed as the point.
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.size() > static_cast<size_t>(art.breite))
    return {0, "zu lang, das Feld hat " + std::to_string(art.breite) + " Stellen"};
  std::string feld(text);
  for (char& c : feld) {
    if (c == ',') c = '.';
    if (!(c >= '0' && c <= '9') && c != '-' && c != '.')
      return {0, "Es sind nur numerische Zeichen zulässig"};
  }

  const ZahlFeldWert gelesen = ZahlFeldLesen(feld, art.vorkomma);
  switch (gelesen.fehler) {
    case ZahlFeldFehler::Punkt:
      return {0, "Nur 1 Komma kann eingegeben werden"};
    case ZahlFeldFehler::Minus:
      return {0, "Es ist nur 1 Minuszeichen am Anfang zulässig"};
    case ZahlFeldFehler::Vorkomma:
      return {0, "zu viele Vorkommastellen oder falsche Eingabe"};
    case ZahlFeldFehler::Keiner:
      break;
  }

  double wert = gelesen.wert;
  bool gut = true;
  switch (art.regel) {
    case FeldRegel::Frei:
      break;
    case FeldRegel::Ganz:
      gut = wert >= art.von && wert <= art.bis && wert == std::floor(wert);
      break;
    case FeldRegel::Halbe:
      gut = wert >= 0 && wert <= art.bis && wert * 2 == std::floor(wert * 2);
      break;
    case FeldRegel::NegativNull:
      if (wert < 0) wert = 0;
      break;
    case FeldRegel::Hoechstens:
      gut = wert <= art.bis;
      break;
  }
  if (!gut) return {0, "\"" + std::string(text) + "\" ist nicht erlaubt (" + Erlaubt(art) + ")"};
  return {wert, ""};
}

}  // namespace kalvora
