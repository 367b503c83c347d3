// A program session on the scripted terminal, for the screen tests.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "common/Cp437.h"
#include "common/Cp437Literal.h"
#include "shell/Hauptmenue.h"
#include "shell/Konsole.h"
#include "shell/Sitzung.h"
#include "support/DruckerFuerTests.h"
#include "support/SkriptTerminal.h"

namespace kalvora {

// What the entries of the test menu start: entries 1 to 5 a screen, entry 6 the
// viewer, entry 7 the program end.
struct Menueaktionen {
  std::array<std::function<void(Sitzung&)>, 5> bildschirme;
  // Finds the viewer (or throws) and returns the step that shows.
  std::function<std::function<void()>()> bedienungshinweise;
};

// The main menu with the program's labels and the given actions.
inline Menuetabelle Testmenue(const Menueaktionen& a = {}) {
  return {{
      {"Nettolohnberechnung"_cp, a.bildschirme[0]},
      {"Stammdatenerfassung"_cp, a.bildschirme[1]},
      {"Einkommensteuer"_cp, a.bildschirme[2]},
      {"Tabellen drucken"_cp, a.bildschirme[3]},
      {"Netto ──> Brutto"_cp, a.bildschirme[4]},
      {"Bedienungshinweise"_cp,
       [z = a.bedienungshinweise](Sitzung& s) { BedienungshinweiseZeigen(s, z); }},
      {"Ende"_cp, [](Sitzung& s) { ProgrammEnde(s); }},
  }};
}

struct Prueflauf {
  SkriptTerminal terminal;
  Konsole konsole{terminal};
  TestDrucker drucker;
  Sitzung s{konsole, drucker};

  explicit Prueflauf(double monitortyp = 2) {
    s.heute = [] { return std::string("05.03.1994"); };
    s.stammdaten.Monitortyp = monitortyp;
    s.stammdaten.Druckertyp = 1;
  }

  // Text of a row from a column on (UTF-8).
  std::string Text(int zeile, int spalte, int laenge) const {
    std::string cp437;
    for (int c = spalte; c < spalte + laenge; ++c) {
      cp437 += static_cast<char>(konsole.Zeichen(zeile, c));
    }
    return Cp437NachUtf8(cp437);
  }
  std::string Zeile(int zeile) const { return Text(zeile, 1, 80); }
  unsigned char Attr(int zeile, int spalte) const { return konsole.AttributBei(zeile, spalte); }

  // Runs the main menu until the script runs out.
  void MenueLaufen(const Menueaktionen& aktionen = {}) {
    try {
      Hauptmenue(s, Testmenue(aktionen));
    } catch (const SkriptEnde&) {
    }
  }
};

inline Taste Hoch() {
  return Taste::Erweitert(scan::Hoch);
}
inline Taste Runter() {
  return Taste::Erweitert(scan::Runter);
}
inline Taste Links() {
  return Taste::Erweitert(scan::Links);
}
inline Taste Rechts() {
  return Taste::Erweitert(scan::Rechts);
}
inline Taste Einfg() {
  return Taste::Erweitert(scan::Einfg);
}
inline Taste Entf() {
  return Taste::Erweitert(scan::Entf);
}
inline Taste Eingabe() {
  return Taste::Zeichen(zeichen::Eingabe);
}
inline Taste Esc() {
  return Taste::Zeichen(zeichen::Esc);
}
inline Taste Rueck() {
  return Taste::Zeichen(zeichen::Rueck);
}
inline Taste Z(char c) {
  return Taste::Zeichen(static_cast<unsigned char>(c));
}

}  // namespace kalvora
