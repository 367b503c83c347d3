// The net wage dialog on the scripted terminal, with the example master data:
// church tax 9 % (flat rate 7 %), fund 1 13.4 %, care 1 %, chamber levy
// 0.15 % from 1000 DM up to 20 DM.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Beispielfall.h"
#include "netwage/Nettolohndialog.h"
#include "netwage/Nettolohnzustand.h"
#include "support/Prueflauf.h"

namespace kalvora {

struct Nettolauf : Prueflauf {
  Nettolohnzustand z;
  // The page at every key wait: bilder[n] shows the screen after the first n keys.
  std::vector<Bild> bilder;

  Nettolauf() {
    terminal.beobachter = [this](const Bild& b, const Taste&) { bilder.push_back(b); };
    s.stammdaten = Beispielstamm();
    Stammdaten& st = s.stammdaten;
    st.Kassen[0].Name = "AOK";
    st.Kassen[1].Name = "BEK";
    st.Kassen[2].Name = "DAK";
    st.Kassen[3].Name = "TK";
    st.Kassen[4].Name = "IKK";
    st.KiStPauschSatz = 7;
    st.Druckertyp = 1;
    st.Monitortyp = 2;
  }

  // Menu entries 1 and 5 start the dialog.
  Menueaktionen Aktionen() {
    Menueaktionen a;
    a.bildschirme[0] = [this](Sitzung& sitzung) {
      Nettolohnberechnung(sitzung, z, Rechenmodus::Netto);
    };
    a.bildschirme[4] = [this](Sitzung& sitzung) {
      Nettolohnberechnung(sitzung, z, Rechenmodus::NettoBrutto);
    };
    return a;
  }
  void Laufen() { MenueLaufen(Aktionen()); }

  // The number of keys given so far: the index in `bilder` of the page that
  // follows them.
  std::size_t Marke() const { return terminal.Uebrig(); }

  // The page after the first n keys (the last one when all keys were read).
  const Bild& Nach(std::size_t n) const {
    return n < bilder.size() ? bilder[n] : terminal.LetztesBild();
  }

  // Text of a row of a recorded page from a column on (UTF-8).
  static std::string Text(const Bild& b, int zeile, int spalte, int laenge) {
    std::string cp437;
    for (int c = spalte; c < spalte + laenge; ++c)
      cp437 += static_cast<char>(b.At(zeile, c).zeichen);
    return Cp437NachUtf8(cp437);
  }
  using Prueflauf::Text;

  // Menu entry 1 or 5 from the first menu.
  void Eintrag(int nr) {
    for (int i = 1; i < nr; ++i) terminal.Dazu(Runter());
    terminal.Dazu(Eingabe());
  }
  // One field each: the text typed, then Enter ("" is Enter on the untouched field).
  void Felder(std::initializer_list<const char*> werte) {
    for (const char* w : werte) {
      terminal.Tippen(w);
      terminal.Dazu(Eingabe());
    }
  }
  // One field each for the steps of a table (each has `getippt`); returns the
  // index in `bilder` of the page after each step.
  template <class Schritt, std::size_t N>
  std::vector<std::size_t> Schritte(const Schritt (&schritte)[N]) {
    std::vector<std::size_t> marken;
    for (const Schritt& s : schritte) {
      Felder({s.getippt});
      marken.push_back(Marke());
    }
    return marken;
  }

  // The example case of the gross-to-net form, up to the result screen: 3000 DM
  // a month, class I, the taxable and insurable wage taken over.
  void Fall3000() {
    Eintrag(1);
    Felder({"", "", "", "", "", "", "", "", "1", "", "", "", "3000", "", "", ""});
  }
};

}  // namespace kalvora
