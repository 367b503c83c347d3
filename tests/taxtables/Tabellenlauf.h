// The table printing screen on the scripted terminal: the run, its keys and
// the lines a print-out of table 1 sends.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ansicht/TabellenZeilen.h"
#include "shell/Ablauf.h"
#include "support/Prueflauf.h"
#include "support/Tabellentext.h"
#include "taxtables/Tabellenschirm.h"

namespace kalvora {

inline constexpr unsigned char kTitel = 0x1E;    // yellow on blue
inline constexpr unsigned char kHinweis = 0x1A;  // light green on blue
inline constexpr Taste kF3 = Taste::Erweitert(scan::F3);

enum class Ende { Gedruckt, Hauptmenue, Skriptende };

struct Tabellenlauf : Prueflauf {
  TabellendruckZustand zustand;
  std::vector<std::string> hilfezeilen;  // row 21 at every wait for a key

  explicit Tabellenlauf(double druckertyp = 1) {
    s.stammdaten.Druckertyp = druckertyp;
    MenueAufbauen(s, Testmenue());
    terminal.beobachter = [this](const Bild&, const Taste&) {
      hilfezeilen.push_back(Text(21, 3, 76));
    };
  }

  Ende Laufen(const std::vector<Taste>& tasten) {
    for (Taste t : tasten) terminal.Dazu(t);
    try {
      TabellenDrucken(s, zustand);
      return Ende::Gedruckt;
    } catch (const WeiterImHauptmenue&) {
      return Ende::Hauptmenue;
    } catch (const SkriptEnde&) {
      return Ende::Skriptende;
    }
  }

  // Table, "von DM", "bis DM" typed, then "D"; `waehrenddessen` scripts the
  // polls and keys of the printing.
  Ende Drucken(const std::string& tabelle, const std::string& von, const std::string& bis,
               const std::function<void(SkriptTerminal&)>& waehrenddessen = {}) {
    for (const std::string* feld : {&tabelle, &von, &bis}) {
      terminal.Tippen(*feld);
      terminal.Dazu(Eingabe());
    }
    terminal.Dazu(Z('D'));
    if (waehrenddessen) waehrenddessen(terminal);
    return Laufen({});
  }

  bool Wartet(int zeile, int spalte) const {
    return terminal.LetztesBild().cursorZeile == zeile &&
           terminal.LetztesBild().cursorSpalte == spalte;
  }
};

inline std::string Zeilen(const std::vector<std::string>& zeilen) {
  std::string b;
  for (const std::string& z : zeilen) b += z + "\r\n";
  return b;
}

inline int Zeilenzahl(const std::string& bytes) {
  int n = 0;
  for (std::size_t pos = 0; (pos = bytes.find("\r\n", pos)) != std::string::npos; pos += 2) ++n;
  return n;
}

// Every line a wage tax table print-out sends, control strings included.
inline std::string AllesGedruckt(const std::vector<std::string>& tabelle,
                                 const Druckerstrings& st) {
  std::vector<std::string> z{st.DruckerInit, st.DruckerSchmal, st.DruckerDichte};
  z.insert(z.end(), tabelle.begin(), tabelle.end());
  z.push_back(st.DruckerEnde);
  return Zeilen(z);
}

// Table 1 from 3000 to 3000, the literal lines.
inline std::string MonatGedruckt(const Druckerstrings& st) {
  return AllesGedruckt(tabellentext::Cp437(tabellentext::kMonat3000), st);
}

// Table 1 from 3000 to 3100: 23 rows over two pages, for the tests of
// pausing and faults, which watch that every line arrives once; the first
// nine lines are those of table 1 from 3000 to 3000.
inline std::string MonatBis3100Gedruckt(const Druckerstrings& st) {
  std::vector<std::string> zeilen;
  TabellenZeilen t(1, 3000, 3100);
  for (std::string zeile; t.Naechste(zeile);) zeilen.push_back(zeile);
  const std::vector<std::string> anfang = tabellentext::Cp437(tabellentext::kMonat3000);
  EXPECT_TRUE(std::equal(anfang.begin(), anfang.end(), zeilen.begin()));
  return AllesGedruckt(zeilen, st);
}

inline const std::string kStopp =
    "                            F3 ==> S T O P                                  ";
inline const std::string kAbbruchWeiter =
    "             <A> ==>  Abbruch             <W> ==>  Weiter                   ";

}  // namespace kalvora
