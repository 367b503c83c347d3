/*
 * Turns the texts of the page's controls into values, verdicts and worded refusals. A link's pairs
 * are laid over the start texts and then take the same path as the form. That path decides which
 * inputs are asked, hands their texts to the case reader together, and words each verdict for its
 * field. Inputs that are not asked stay unset for the reader, whatever text they still hold.
 */
#include "web/WebFormular.h"

#include "ansicht/Seitenfelder.h"
#include "common/Muster.h"
#include "common/ZahlText.h"
#include "common/Zitat.h"
#include "csvlauf/Eingabefeld.h"
#include "engine/Eingabenamen.h"
#include "engine/LohnEingaben.h"
#include "engine/Zeitraum.h"

namespace kalvora {
namespace {

// Behind a refusal: what the field takes, in the page's words; an amount
// with the ways one is typed and the most it holds.
std::string Bereich(const Feldurteil& u, bool betrag) {
  if (betrag) {
    double bis = u.hoechstens;
    // The rule's own bound counts only for a rule of the kind Hoechstens; for other rules the
    // limit in `hoechstens` stands.
    if (u.art.regel == FeldRegel::Hoechstens && u.art.bis < bis) bis = u.art.bis;
    return " (ein Betrag wie 3000, 3.000,50 oder 3000.50, höchstens " + SeitenBetrag(bis) + ")";
  }
  const std::string bereich = ErlaubteWerte(u.art);
  return bereich.empty() ? std::string() : " (" + bereich + ")";
}

bool IstBetrag(std::size_t i) {
  return SeitenBedienart(i) == Bedienart::Betrag;
}

}  // namespace

std::string SeitenMeldung(const Feldurteil& u, std::string_view getippt, bool betrag) {
  std::string grund;
  // The cases that leave the switch get the range of the field appended below. The two that return
  // are complete as they are: no message at all, or one about the period, for which a range would
  // say nothing.
  switch (u.verstoss) {
    case Verstoss::Keiner:
      return {};
    case Verstoss::Fehlt:
      grund = "fehlt";
      break;
    case Verstoss::Leer:
      grund = "ist leer";
      break;
    case Verstoss::KeineZahl:
      grund = Zitat(getippt) + " ist keine Zahl";
      break;
    case Verstoss::ZuLang:
      grund = "zu lang, das Feld hat " + std::to_string(u.art.breite) + " Stellen";
      break;
    case Verstoss::Punkt:
      grund = ZahlFeldMeldung(ZahlFeldFehler::Punkt);
      break;
    case Verstoss::Minus:
      grund = ZahlFeldMeldung(ZahlFeldFehler::Minus);
      break;
    case Verstoss::Vorkomma:
      grund = ZahlFeldMeldung(ZahlFeldFehler::Vorkomma);
      break;
    case Verstoss::ZuGross:
      grund = Zitat(getippt) + " ist zu groß";
      break;
    case Verstoss::NichtErlaubt:
      grund = Zitat(getippt) + " ist nicht erlaubt";
      break;
    case Verstoss::NegativeAnzahl:
      return std::string(kZeitraumUnzulaessig);
  }
  return grund + Bereich(u, betrag);
}

WebFormular FormularLesen(const LohnTexte& texte, const LohnSchalter& abweichend, bool nettoModus) {
  const Fallmodus modus = nettoModus ? Fallmodus::NettoZuBrutto : Fallmodus::Nettolohn;
  // The count is asked for the day and week tables only: a count hidden
  // with another period is not read.
  const Feldlesung tabelle = FeldLesen(texte[EingabeSteuertabelle],
                                       kLohnEingaben[EingabeSteuertabelle].art, Zahlweise::Deutsch);
  // Read ahead of the loop because it decides whether the count is asked. If the table's own text
  // is refused, the count is not asked either, so one mistake does not bring up a second message.
  const bool gezaehlt = tabelle.verstoss == Verstoss::Keiner && ZeitraumGezaehlt(tabelle.wert);
  Eingabewerte w;
  WebFormular f;
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i) {
    f.kasten[i] = !nettoModus || ImNettoModus(i);
    // A takeover input is asked only when it is entered apart. Its `kasten` entry stays true all
    // the same, so that the box revealing it is still shown.
    f.gefragt[i] = f.kasten[i] && (i != EingabeTageWochen || gezaehlt) &&
                   (kLohnEingaben[i].ohneWert != OhneWert::Folgt || abweichend[i]);
    if (!f.gefragt[i]) continue;
    // An empty amount or count is what its field shows empty: 0 (one day);
    // an empty choice is refused.
    const bool zahlfeld = IstBetrag(i) || i == EingabeTageWochen;
    w[i] = !texte[i].empty() ? Eingabewert::Getippt(texte[i])
           : zahlfeld        ? Eingabewert::Getippt("0")
                             : Eingabewert::Leer();
  }
  const Fallurteil u = FallLesen(w, modus, Zahlweise::Deutsch);
  f.gueltig = u.gueltig;
  f.urteile = u.felder;
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i) {
    const Feldurteil& v = u.felder[i];
    // The values come from the reader's case, also for inputs not asked; `felder` below gives 0
    // for a refused input, whatever the case holds.
    f.werte[i] = u.fall.*kLohnEingaben[i].ziel;
    const bool angenommen = v.stand != Feldstand::Abgelehnt;
    f.felder[i] = {angenommen, angenommen ? v.wert : 0, SeitenMeldung(v, texte[i], IstBetrag(i))};
  }
  return f;
}

LohnTexte SeitenStarttexte() {
  LohnTexte t;
  // Default master data serve here, and the amounts and the count stay empty because FormularLesen
  // reads an empty one as 0.
  for (const Seitenfeld& s : Seitenfelder(Stammdaten{}))
    t[s.eingabe] = s.art == Bedienart::Betrag || s.art == Bedienart::Anzahl
                       ? std::string()
                       : WahlText(s.eingabe, s.start);
  return t;
}

WebFormular LinkLesen(const std::vector<std::pair<std::string, std::string>>& paare,
                      const LohnTexte& starttexte, bool nettoModus,
                      std::vector<std::string>* unbekannt, LinkSteuer* steuer) {
  const Fallmodus modus = nettoModus ? Fallmodus::NettoZuBrutto : Fallmodus::Nettolohn;
  LohnTexte texte = starttexte;
  LohnSchalter abweichend{};
  std::array<bool, kLohnEingabenZahl> da{};
  for (const auto& [name, text] : paare) {
    const std::optional<std::size_t> i = EingabeZuName(name, modus);
    if (!i) {
      if (unbekannt) unbekannt->push_back(name);
      continue;
    }
    // The first pair for an input wins: 3000 followed by 4000 leaves 3000. The check goes by the
    // input's place, so two spellings of one name count as the same input.
    if (da[*i]) continue;
    da[*i] = true;
    texte[*i] = text;
    // Set for every input named; FormularLesen looks at it only for takeover inputs.
    abweichend[*i] = true;
  }
  // Handed out before the reading, so a text that is then refused still stands in its control as
  // given.
  if (steuer) *steuer = {texte, abweichend};
  return FormularLesen(texte, abweichend, nettoModus);
}

}  // namespace kalvora
