#include "web/WebFormular.h"

#include "ansicht/Seitenfelder.h"
#include "common/DeutscheEingabe.h"
#include "common/Zitat.h"
#include "csvlauf/Eingabefeld.h"
#include "engine/LohnEingaben.h"

namespace kalvora {
namespace {

// Behind a refusal: what the field takes, in the page's words; an amount
// with the ways one is typed and the most it holds.
std::string Bereich(const LohnEingabe& e) {
  if (e.muster == kBetragsmuster) {
    double bis = FeldHoechstwert(e.art);
    if (e.art.regel == FeldRegel::Hoechstens && e.art.bis < bis) bis = e.art.bis;
    return " (ein Betrag wie 3000, 3.000,50 oder 3000.50, höchstens " + SeitenBetrag(bis) + ")";
  }
  const std::string bereich = ErlaubteWerte(e.art);
  return bereich.empty() ? std::string() : " (" + bereich + ")";
}

}  // namespace

WebFormular FormularLesen(const LohnTexte& texte, const LohnSchalter& abweichend, bool nettoModus) {
  WebFormular f;
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i)
    f.werte[i] = Lohnfall{}.*kLohnEingaben[i].ziel;
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i) {
    const bool gefragt =
        (!nettoModus || ImNettoModus(i)) &&
        (i != EingabeTageWochen || ZeitraumGezaehlt(f.werte[EingabeSteuertabelle]));
    if (!gefragt) {
      f.felder[i] = {true, f.werte[i], {}};
      continue;
    }
    const bool folgt = kLohnEingaben[i].uebernahmeVon != nullptr && !abweichend[i];
    // An empty amount or count is 0, as an untouched field of the form.
    const std::string text = texte[i].empty() ? "0" : ZahlAusDeutsch(texte[i]);
    WebFeld feld = WebRechner::Feld(i, text, folgt, folgt, f.werte);
    if (feld.angenommen) f.werte[i] = feld.wert;
    // The message quotes the text as typed, not as the rule read it.
    const std::string gelesen = Zitat(text);
    if (const std::size_t stelle = feld.meldung.find(gelesen); stelle != std::string::npos)
      feld.meldung.replace(stelle, gelesen.size(), Zitat(texte[i]));
    if (!feld.angenommen) feld.meldung += Bereich(kLohnEingaben[i]);
    f.gueltig = f.gueltig && feld.angenommen;
    f.felder[i] = std::move(feld);
  }
  return f;
}

}  // namespace kalvora
