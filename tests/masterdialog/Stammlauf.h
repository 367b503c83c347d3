// The master data screens under test: an example record, keys to type, and a
// run that records every page it waits on and every record it saves.
#pragma once

#include <string>
#include <vector>

#include "common/Laufzeitfehler.h"
#include "masterdata/Stammdaten.h"
#include "masterdialog/Stammdatenschirme.h"
#include "shell/Ablauf.h"
#include "shell/Schirm.h"
#include "support/Prueflauf.h"
#include "support/Schirmvergleich.h"

namespace kalvora::stammtest {

inline constexpr unsigned char kText = 0x1F;     // white on blue
inline constexpr unsigned char kTitel = 0x1E;    // yellow on blue
inline constexpr unsigned char kHinweis = 0x1A;  // light green on blue

inline Stammdaten Beispiel() {
  Stammdaten st;
  st.Kassen = {{{"AOK", 13.4}, {"BEK", 13.2}, {"DAK", 13.6}, {"TK", 12.8}, {"IKK", 13.1}}};
  st.PVSatz = 0;
  st.KiStSatz = 9;
  st.KiStPauschSatz = 7;
  st.AKSatz = 0.15;
  st.AKAb = 560;
  st.AKHoechst = 8.55;
  st.Druckertyp = 1;
  st.Monitortyp = 2;
  return st;
}

enum class Ende { Fertig, Hauptmenue, Skriptende };

// Keys: Enter on n fields, the answer to a prompt, typed text.
inline void Enter(std::vector<Taste>& t, int n) {
  for (int i = 0; i < n; ++i) t.push_back(Eingabe());
}
inline void Tippen(std::vector<Taste>& t, const std::string& text) {
  for (char c : text) t.push_back(Z(c));
}
// Enter through screens 1 and 2 and their prompts, to the printer field.
inline std::vector<Taste> BisSchirm3() {
  std::vector<Taste> t;
  Enter(t, 10 + 1 + 6 + 1);
  return t;
}

struct Stammlauf : Prueflauf {
  std::vector<Stammdaten> gespeichert;
  int fehlschlaege = 0;                 // saves that fail with "drive not ready" first
  std::vector<Bild> bilder;             // the page at every wait for a key, before the key
  StammAnderweitigGeaendert geaendert;  // none: no other program saves
  StammSpeichern speichern = [this](const Stammdaten& st) {
    if (fehlschlaege > 0) {
      --fehlschlaege;
      throw Laufzeitfehler(LaufwerkNichtBereit, "Stamm.dat");
    }
    gespeichert.push_back(st);
  };

  Stammlauf() {
    s.stammdaten = Beispiel();
    MenueAufbauen(s, Testmenue());
    terminal.beobachter = [this](const Bild& b, const Taste&) { bilder.push_back(b); };
  }

  Ende Laufen(const std::vector<Taste>& tasten) {
    for (Taste t : tasten) terminal.Dazu(t);
    try {
      Stammdatenerfassung(s, speichern, geaendert);
      return Ende::Fertig;
    } catch (const WeiterImHauptmenue&) {
      return Ende::Hauptmenue;
    } catch (const SkriptEnde&) {
      return Ende::Skriptende;
    }
  }

  bool Wartet(int zeile, int spalte) const {
    return WartetIn(terminal.LetztesBild(), zeile, spalte);
  }

  // Text of a row of the page at wait `n` (UTF-8), and where its cursor was.
  std::string Bei(std::size_t n, int zeile, int spalte, int laenge) const {
    std::string cp437;
    for (int c = spalte; c < spalte + laenge; ++c) {
      cp437 += static_cast<char>(bilder.at(n).At(zeile, c).zeichen);
    }
    return Cp437NachUtf8(cp437);
  }
  static bool WartetIn(const Bild& b, int zeile, int spalte) {
    return b.cursorZeile == zeile && b.cursorSpalte == spalte;
  }
};

inline const std::string kEscZeile = " ESC  ==>  Hauptmen\u00fc" + std::string(57, ' ');
inline const std::string kWeiterZeile = Cp437NachUtf8(HilfeWeiter());

}  // namespace kalvora::stammtest
