/*
 * Words the outcome of reading one field. ErlaubteWerte turns the field's rule into a phrase,
 * VerstossText builds the message for a violation, often with that phrase in it, and FeldPruefen
 * runs FeldLesen and returns the value together with the message.
 */
#include "csvlauf/Eingabefeld.h"

#include "common/ZahlText.h"
#include "common/Zitat.h"
#include "engine/Zeitraum.h"

namespace kalvora {
namespace {

std::string Zahl(double wert) {
  return ZahlText(wert);
}

}  // namespace

std::string ErlaubteWerte(const FeldArt& art) {
  // Named values take precedence: a field that has them lists the names, and its rule is not
  // looked at.
  if (!art.namen.empty()) {
    std::string namen;
    for (const Wertname& n : art.namen) namen += (namen.empty() ? "" : ", ") + std::string(n.name);
    return "erlaubt: " + namen;
  }
  switch (art.regel) {
    case FeldRegel::Ganz:
      return "erlaubt: " + Zahl(art.von) + " bis " + Zahl(art.bis);
    case FeldRegel::Halbe:
      // The lower bound is fixed at 0 and `von` is not read; a `bis` of 6 gives "erlaubt: 0 bis 6
      // in Schritten von 0.5".
      return "erlaubt: 0 bis " + Zahl(art.bis) + " in Schritten von 0.5";
    case FeldRegel::Hoechstens:
      return "höchstens " + Zahl(art.bis);
    case FeldRegel::Zwischen:
    case FeldRegel::GanzerTeil:
      return "erlaubt: " + Zahl(art.von) + " bis " + Zahl(art.bis);
    default:
      // Empty tells VerstossText to leave out the brackets after "fehlt" and "leer".
      return "";
  }
}

std::string VerstossText(Verstoss verstoss, std::string_view text, const FeldArt& art,
                         double hoechstens) {
  const std::string erlaubt = ErlaubteWerte(art);
  switch (verstoss) {
    case Verstoss::Keiner:
      return "";
    case Verstoss::Fehlt:
      return "fehlt" + (erlaubt.empty() ? std::string() : " (" + erlaubt + ")");
    case Verstoss::Leer:
      return "leer, ein Wert ist anzugeben" +
             (erlaubt.empty() ? std::string() : " (" + erlaubt + ")");
    case Verstoss::KeineZahl:
      return Zitat(text) + " ist keine Zahl";
    case Verstoss::ZuLang:
      return "zu lang, das Feld hat " + std::to_string(art.breite) + " Stellen";
    case Verstoss::Punkt:
      return ZahlFeldMeldung(ZahlFeldFehler::Punkt);
    case Verstoss::Minus:
      return ZahlFeldMeldung(ZahlFeldFehler::Minus);
    case Verstoss::Vorkomma:
      return ZahlFeldMeldung(ZahlFeldFehler::Vorkomma);
    case Verstoss::ZuGross:
      return Zitat(text) + " ist zu groß (höchstens " + Zahl(hoechstens) + ")";
    case Verstoss::NichtErlaubt:
      return Zitat(text) + " ist nicht erlaubt (" + erlaubt + ")";
    case Verstoss::NegativeAnzahl:
      return std::string(kZeitraumUnzulaessig);
  }
  return "";
}

Feldpruefung FeldPruefen(std::string_view text, const FeldArt& art, Zahlweise weise) {
  const Feldlesung l = FeldLesen(text, art, weise);
  // An empty text is no number where a single field is read.
  if (l.verstoss == Verstoss::Leer) return {0, Zitat(l.text) + " ist keine Zahl"};
  // The value is returned even beside a message, so callers must look at `fehler` before using it.
  return {l.wert, VerstossText(l.verstoss, l.text, art, FeldHoechstwert(art))};
}

}  // namespace kalvora
