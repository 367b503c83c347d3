#include "netwage/Nettolohndialog.h"

#include <vector>

#include "common/Cp437Literal.h"
#include "engine/Abrechnung.h"
#include "netwage/Direktversicherung.h"
#include "netwage/Ergebnisschirm.h"
#include "netwage/Fehlerorte.h"
#include "netwage/Nettoformular.h"
#include "netwage/Nettolohnzustand.h"
#include "shell/Formular.h"
#include "shell/Meldung.h"
#include "shell/Rechenschutz.h"
#include "shell/Schirm.h"
#include "shell/Sitzung.h"

namespace kalvora {

void NettoRechnen(Sitzung& s) {
  Abrechnung(s.lohnfall, s.stammdaten, RechenschrittGeschuetzt(s, ort::Berechnung));
}

SuchAusgang NettoBruttoSuchen(Sitzung& s, Nettolohnzustand& z) {
  const std::string berechnung = std::string(31, ' ') + "Berechnung..." + std::string(32, ' ');
  // The wage field holds the wanted net wage in this mode.
  const double zielNetto = s.lohnfall.Bruttolohn;
  const SuchAusgang a = NettoBruttoSuche(
      s.lohnfall, zielNetto, s.stammdaten,
      [&](const Lohnfall&, int) {
        ErgebnisTafelZeigen(s);
        Hinweis(s, berechnung);
        s.konsole.Anzeigen();
      },
      RechenschrittGeschuetzt(s, ort::Berechnung));
  z.BruttoGefunden = a.BruttoGefunden;
  // The last trial stays on the panel; the wage field shows the wanted net
  // wage again.
  s.lohnfall.Bruttolohn = zielNetto;
  return a;
}

void Nettolohnberechnung(Sitzung& s, Nettolohnzustand& z, Rechenmodus modus) {
  const std::vector<Formularfeld> felder = NettoFelder(s, modus);
  NettoRahmenZeichnen(s, modus);
  bool felderZeigen = true;
  for (;;) {
    if (felderZeigen) NettoFelderZeigen(s, felder, modus);
    FormularAusfuehren(s, felder, felderZeigen ? 0 : kLohnfeld);

    Tafelstand stand = Tafelstand::Ergebnis;
    if (modus == Rechenmodus::NettoBrutto) {
      if (!NettoBruttoSuchen(s, z).Gefunden) stand = Tafelstand::NichtErreicht;
    } else {
      NettoRechnen(s);
      ErgebnisTafelZeigen(s);
    }

    switch (ErgebnisTastenwarten(s, z, modus, stand)) {
      case Ergebnisausgang::Lohnfeld:
        felderZeigen = false;
        break;
      case Ergebnisausgang::Hauptmenue:
        return;
      case Ergebnisausgang::Direktvergleich:
        Direktversicherungsvergleich(s, z);
        felderZeigen = true;
        break;
    }
  }
}

}  // namespace kalvora
