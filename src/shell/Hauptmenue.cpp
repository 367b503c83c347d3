#include "shell/Hauptmenue.h"

#include <ctime>
#include <string_view>

#include "shell/Ablauf.h"
#include "shell/DruckerSteuerung.h"
#include "shell/Farben.h"
#include "shell/FehlerBehandlung.h"
#include "shell/Schirm.h"
#include "shell/Sitzung.h"

namespace kalvora {
namespace {

constexpr int kEintraege = 7;
constexpr int kBalkenSpalte = 30;

// The entry labels (UTF-8), in the order of MenuePunkt 1 to 7.
constexpr std::array<const char*, kEintraege> kLabel = {
    "Nettolohnberechnung",
    "Stammdatenerfassung",
    "Einkommensteuer",
    "Tabellen drucken",
    "Netto ──> Brutto",
    "Bedienungshinweise",
    "Ende",
};

int EintragZeile(int punkt) {
  return 4 + 2 * punkt;
}

std::string Balkentext(int punkt) {
  return " " + Cp(kLabel[punkt - 1]) + " ";
}

void EintragSchreiben(Sitzung& s, int punkt, bool balken) {
  if (balken) {
    BalkenFarben(s);
  } else {
    TextFarben(s);
  }
  s.konsole.Schreiben(EintragZeile(punkt), kBalkenSpalte, Balkentext(punkt));
  TextFarben(s);
}

std::string Wiederholt(std::string_view cp437, int n) {
  std::string t;
  for (int i = 0; i < n; ++i) t += cp437;
  return t;
}

std::string Zeile(const std::string& links, const std::string& mitte, const std::string& rechts) {
  return links + mitte + rechts;
}

void Bewegen(Sitzung& s, int schritt) {
  s.MenuePunkt += schritt;
  if (s.MenuePunkt == 0) {
    s.MenuePunkt = kEintraege;
  }
  if (s.MenuePunkt == kEintraege + 1) {
    EintragSchreiben(s, kEintraege, false);
    s.MenuePunkt = 1;
  } else {
    const int oben = s.MenuePunkt == 1 ? kEintraege : s.MenuePunkt - 1;
    const int unten = s.MenuePunkt == kEintraege ? 1 : s.MenuePunkt + 1;
    EintragSchreiben(s, oben, false);
    EintragSchreiben(s, unten, false);
  }
  EintragSchreiben(s, s.MenuePunkt, true);
}

void BedienungshinweiseZeigen(Sitzung& s, const Menueaktionen& aktionen) {
  SchirmLoeschen(s);
  Terminal& terminal = s.konsole.Geraet();
  Geschuetzt(s, ort::Bedienungshinweise, [&] {
    terminal.Abgeben();
    struct Zurueck {
      Terminal& t;
      ~Zurueck() { t.Zurueckholen(); }
    } zurueck{terminal};
    if (!aktionen.bedienungshinweise) throw Laufzeitfehler(DateiNichtGefunden, "kein Betrachter");
    aktionen.bedienungshinweise();
  });
}

void Ausfuehren(Sitzung& s, const Menueaktionen& aktionen) {
  s.EingabeStill = "0";
  s.konsole.CursorSetzen(1, 1);
  s.konsole.CursorZeigen(false);
  const int punkt = s.MenuePunkt;
  if (punkt == 1) s.Rechenmodus = "0";
  if (punkt == 5) s.Rechenmodus = "1";
  if (punkt <= 5) {
    if (aktionen.bildschirme[punkt - 1]) aktionen.bildschirme[punkt - 1](s);
  } else if (punkt == 6) {
    BedienungshinweiseZeigen(s, aktionen);
  } else {
    ProgrammEnde(s);
  }
}

}  // namespace

void ProgrammEnde(Sitzung& s) {
  s.konsole.Loeschen();
  s.konsole.FarbeSetzen(7, 0);
  throw Programmende{0, false};
}

std::array<std::string, 22> RahmenZeilen() {
  const std::string doppelt = Wiederholt(Cp("═"), 78);
  const std::string einfach = Wiederholt(Cp("─"), 23);
  const std::string senkrecht = Cp("║");
  const std::string links(26, ' ');
  const std::string rechts(27, ' ');
  const std::string leer(78, ' ');
  std::array<std::string, 22> r;
  r[0] = Zeile(Cp("╔"), doppelt, Cp("╗"));
  r[1] = r[2] = Zeile(senkrecht, leer, senkrecht);
  r[3] = Zeile(Cp("╠"), doppelt, Cp("╣"));
  r[4] = Zeile(senkrecht, links + Cp("┌") + einfach + Cp("┐") + rechts, senkrecht);
  for (int punkt = 1; punkt <= kEintraege; ++punkt) {
    std::string label = Cp(kLabel[punkt - 1]);
    label.resize(21, ' ');
    r[EintragZeile(punkt) - 1] =
        Zeile(senkrecht, links + Cp("│") + "  " + label + Cp("│") + rechts, senkrecht);
    if (punkt < kEintraege) {
      r[EintragZeile(punkt)] =
          Zeile(senkrecht, links + Cp("│") + einfach + Cp("│") + rechts, senkrecht);
    }
  }
  r[18] = Zeile(senkrecht, links + Cp("└") + einfach + Cp("┘") + rechts, senkrecht);
  r[19] = r[3];
  r[20] = r[1];
  r[21] = Zeile(Cp("╚"), doppelt, Cp("╝"));
  return r;
}

std::string Systemdatum() {
  const std::time_t jetzt = std::time(nullptr);
  std::tm tm{};
  localtime_r(&jetzt, &tm);
  char text[16];
  std::strftime(text, sizeof text, "%d.%m.%Y", &tm);
  return text;
}

void MenueAufbauen(Sitzung& s) {
  Konsole& k = s.konsole;
  s.lohnfall.NurLohnsteuer = "0";
  FarbenWaehlen(s);
  s.Datum = s.heute ? s.heute() : Systemdatum();
  DruckerSteuerung(s.stammdaten.Druckertyp, s.drucker);
  SchirmLoeschen(s);
  TextFarben(s);
  s.Rahmen = RahmenZeilen();
  k.CursorZeigen(false);
  for (int i = 1; i <= 22; ++i) k.Schreiben(i, 1, s.Rahmen[i - 1]);
  k.Schreiben(2, 69, s.Datum);
  TitelFarben(s);
  k.Schreiben(2, 26, "KALVORA / V.3.5");
  k.Schreiben(3, 32, Cp("gültig ab 01.01.94"));
  HinweisFarben(s);
  k.Schreiben(21, 3, Cp("Bitte wählen Sie  ") + "\x18\x19");
  TextFarben(s);
  s.MenuePunkt = 1;
  EintragSchreiben(s, 1, true);
}

void Hauptmenue(Sitzung& s, const Menueaktionen& aktionen) {
  for (;;) {
    try {
      MenueAufbauen(s);
      for (;;) {
        s.konsole.CursorZeigen(false);
        const Taste t = s.konsole.TasteWarten();
        if (t == Taste::Zeichen(zeichen::Eingabe)) {
          TextFarben(s);
          Ausfuehren(s, aktionen);
          break;
        }
        if (t == Taste::Erweitert(scan::Runter)) {
          Bewegen(s, +1);
        } else if (t == Taste::Erweitert(scan::Hoch)) {
          Bewegen(s, -1);
        }
      }
    } catch (const WeiterImHauptmenue&) {
    }
  }
}

}  // namespace kalvora
