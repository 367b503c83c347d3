#include "netwage/Ergebnisschirm.h"

#include <string_view>

#include "common/Cp437Literal.h"
#include "common/Muster.h"
#include "engine/Abrechnung.h"
#include "engine/Abzuege.h"
#include "netwage/NettoAusdruck.h"
#include "netwage/Nettoformular.h"
#include "netwage/Nettolohnzustand.h"
#include "shell/Ablauf.h"
#include "shell/Farben.h"
#include "shell/FehlerBehandlung.h"
#include "shell/Meldung.h"
#include "shell/Schirm.h"
#include "shell/Sitzung.h"

namespace kalvora {
namespace {

constexpr int kUeberschriftSpalte = 17;
constexpr int kUeberschriftBreite = 47;

void Betrag(Konsole& k, int zeile, double wert, std::string_view muster = kBetragsmuster) {
  k.Schreiben(zeile, 69, MitMuster(wert, muster));
}

// The headline entry: false when it is left upwards (nothing is printed).
bool UeberschriftEingeben(Sitzung& s, Nettolohnzustand& z) {
  Konsole& k = s.konsole;
  k.Schreiben(
      21, 3,
      "Überschrift: <"_cp + std::string(kUeberschriftBreite, ' ') + ">" + std::string(15, ' '));
  k.Schreiben(21, kUeberschriftSpalte, z.Ueberschrift);
  const Feldergebnis e = TextEingabe(s, Feld{21, kUeberschriftSpalte, kUeberschriftBreite, 0, {}});
  if (e.FeldAusgang == FeldAusgang::Zurueck) return false;
  if (e.FeldAusgang != FeldAusgang::Weiter) z.Ueberschrift = e.FeldText;
  k.Schreiben(21, kUeberschriftSpalte, std::string(kUeberschriftBreite, ' '));
  k.CursorZeigen(false);
  k.Schreiben(21, kUeberschriftSpalte, z.Ueberschrift);
  return e.FeldAusgang != FeldAusgang::WertZurueck;
}

}  // namespace

void ErgebnisTafelZeigen(Sitzung& s) {
  Konsole& k = s.konsole;
  const Lohnfall& f = s.lohnfall;
  k.CursorSetzen(4, 41);
  k.CursorZeigen(false);
  FarbeSetzen(s, Farbe::Titel);
  k.Schreiben(4, 41, "Bruttoarbeitslohn..........");
  Betrag(k, 4, f.Bruttolohn);
  int zeile = 5;
  for (const Abzug& a : kAbzuege) {
    k.Schreiben(zeile, 41, a.tafel);
    Betrag(k, zeile++, f.*a.betrag, a.muster);
  }
  const std::string strich = "──────────"_cp;
  k.Schreiben(zeile, 69, strich);
  k.Schreiben(zeile + 1, 43, "NETTOLOHN");
  Betrag(k, zeile + 1, f.Nettolohn);
  k.Schreiben(zeile + 2, 41, "+ Abzug/Zuzahlung..........");
  Betrag(k, zeile + 2, f.AbzugZuzahlung);
  k.Schreiben(zeile + 3, 69, strich);
  k.Schreiben(zeile + 4, 43, "AUSZAHLUNG");
  Betrag(k, zeile + 4, Auszahlung(f));
  k.Schreiben(zeile + 5, 69, "==========");
  FarbeSetzen(s, Farbe::Text);
}

Ergebnisausgang ErgebnisTastenwarten(Sitzung& s, Nettolohnzustand& z, Rechenmodus modus,
                                     Tafelstand stand) {
  Konsole& k = s.konsole;
  const std::string hilfe =
      stand == Tafelstand::NichtErreicht ? HilfeNichtErreicht() : HilfeErgebnis(modus);
  // "V" (the comparison) in gross-to-net mode only.
  const std::string_view buchstaben = modus == Rechenmodus::Netto ? "DV" : "D";
  for (;;) {
    try {
      Hinweis(s, hilfe);
      switch (Rueckfrage(
          s, 78, buchstaben,
          {{Taste::Zeichen(zeichen::Eingabe), 'L'}, {Taste::Zeichen(zeichen::Esc), 'H'}})) {
        case 'L':
          return Ergebnisausgang::Lohnfeld;
        case 'H':
          return Ergebnisausgang::Hauptmenue;
        case 'V':
          return Ergebnisausgang::Direktvergleich;
        default:
          break;
      }
      if (!UeberschriftEingeben(s, z)) return Ergebnisausgang::Lohnfeld;
      Hinweis(s, std::string(33, ' ') + "Drucken..." + std::string(33, ' '));
      k.CursorZeigen(false);
      NettoDrucken(s, z, modus, stand);
    } catch (const WeiterAmErgebnis&) {
      // a printer without paper or with a fault: back to the key wait
    }
  }
}

}  // namespace kalvora
