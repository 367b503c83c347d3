#include "netwage/Ergebnisschirm.h"

#include <string_view>

#include "common/Cp437Literal.h"
#include "common/Muster.h"
#include "engine/Abrechnung.h"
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

void Betrag(Konsole& k, int zeile, double wert) {
  k.Schreiben(zeile, 69, MitMuster(wert, "#######.##"));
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
  struct Posten {
    int zeile;
    const char* label;
    double wert;
  };
  const Posten posten[] = {
      {4, "Bruttoarbeitslohn..........", f.Bruttolohn},
      {5, "- Lohnsteuer...............", f.Lohnsteuer},
      {6, "- Kirchensteuer............", f.Kirchensteuer},
      {7, "- Krankenversicherung......", f.KVBeitrag},
      {8, "- Rentenversicherung.......", f.RVBeitrag},
      {9, "- Arbeitslosenversicherung.", f.AVBeitrag},
      {10, "- Pflegeversicherung.......", f.PVBeitrag},
      {11, "- Arbeitskammer............", f.AKBeitrag},
  };
  for (const Posten& p : posten) {
    k.Schreiben(p.zeile, 41, p.label);
    Betrag(k, p.zeile, p.wert);
  }
  const std::string strich = "──────────"_cp;
  k.Schreiben(12, 69, strich);
  k.Schreiben(13, 43, "NETTOLOHN");
  Betrag(k, 13, f.Nettolohn);
  k.Schreiben(14, 41, "+ Abzug/Zuzahlung..........");
  Betrag(k, 14, f.AbzugZuzahlung);
  k.Schreiben(15, 69, strich);
  k.Schreiben(16, 43, "AUSZAHLUNG");
  Betrag(k, 16, Auszahlung(f));
  k.Schreiben(17, 69, "==========");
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
