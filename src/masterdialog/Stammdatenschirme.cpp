#include "masterdialog/Stammdatenschirme.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "common/Cp437Literal.h"
#include "common/FeldRegel.h"
#include "masterdata/StammFelder.h"
#include "masterdata/StammText.h"
#include "masterdialog/Fehlerorte.h"
#include "shell/Ablauf.h"
#include "shell/Farben.h"
#include "shell/Formular.h"
#include "shell/Meldung.h"
#include "shell/Schirm.h"
#include "shell/Sitzung.h"

namespace kalvora {
namespace {

constexpr std::size_t kFelder = kStammFelder.size();
// The column where the cursor waits at the screens' prompts.
constexpr int kPromptSpalte = 70;
// The question before another program's save is overwritten ends at column
// 73; the cursor waits one blank behind it.
constexpr int kUeberschreibenSpalte = 75;

// Where each item of the record is edited, in the order of kStammFelder,
// which is also the order of the fields on the screens.
struct Lage {
  int zeile;
  int spalte;
  int breite;
  int vorkomma;
  int anzeigeSpalte;
  const char* muster;  // numbers only
};

// Fund n is edited in row 10 + n of the first screen.
constexpr int KassenZeile(std::size_t kasse) {
  return 11 + static_cast<int>(kasse);
}
constexpr Lage Name(std::size_t kasse) {
  return {KassenZeile(kasse), 35, static_cast<int>(kKassenNameLaenge), 0, 35, ""};
}
constexpr Lage Kassensatz(std::size_t kasse) {
  return {KassenZeile(kasse), 56, 6, 2, 56, "###.##"};
}
constexpr Lage Satz(int zeile) {
  return {zeile, 58, 6, 2, 58, "###.##"};
}
constexpr Lage Betrag(int zeile) {
  return {zeile, 55, 9, 5, 55, "######.##"};
}
constexpr Lage Typ(int zeile) {
  return {zeile, 45, 2, 1, 46, "#"};
}

constexpr std::size_t kKassenFelder = 2 * kKassenZahl;

// The items behind the funds, in file order.
constexpr std::array<Lage, kFelder - kKassenFelder> kWeitereLagen{
    Satz(7), Satz(11), Satz(12), Satz(16), Betrag(17), Betrag(18), Typ(10), Typ(17),
};

constexpr std::array<Lage, kFelder> LagenAnlegen() {
  std::array<Lage, kFelder> lagen{};
  std::size_t weitere = 0;
  for (std::size_t i = 0; i < kFelder; ++i) {
    const StammFeld& f = kStammFelder[i];
    switch (f.art) {
      case StammFeld::Art::Kassenname:
        lagen[i] = Name(f.kasse);
        break;
      case StammFeld::Art::Kassensatz:
        lagen[i] = Kassensatz(f.kasse);
        break;
      case StammFeld::Art::Zahl:
        lagen[i] = kWeitereLagen[weitere++];
        break;
    }
  }
  return lagen;
}
constexpr std::array<Lage, kFelder> kLagen = LagenAnlegen();

// Keys a name does not take: the double quote, which the file cannot hold,
// and the control characters a key types (below 10h no key types one, 7Fh
// is the delete key).
constexpr std::string_view kNameVerboten =
    "\"\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F";

// The printer and monitor types the screens accept.
constexpr FeldArt kDruckertyp{2, 1, FeldRegel::Ganz, 1, 3};
constexpr FeldArt kMonitortyp{2, 1, FeldRegel::Ganz, 1, 2};

// The three screens: their first field and number of fields, whether Enter
// and Down answer their weiter/Korrektur prompt like "W".
struct Schirmteil {
  std::size_t erstes;
  std::size_t anzahl;
  bool eingabeWeiter;
};
constexpr std::array<Schirmteil, 3> kSchirme{
    {{0, kKassenFelder, true}, {kKassenFelder, 6, true}, {kKassenFelder + 6, 2, false}}};

class Erfassung {
 public:
  Erfassung(Sitzung& s, const StammSpeichern& speichern, const StammAnderweitigGeaendert& geaendert)
      : s_(s), speichern_(speichern), geaendert_(geaendert) {
    for (std::size_t i = 0; i < kFelder; ++i) felder_[i] = Feldbeschreibung(i);
  }
  Erfassung(const Erfassung&) = delete;  // the fields refer to it
  Erfassung& operator=(const Erfassung&) = delete;

  void Ausfuehren() {
    std::size_t schirm = 0;
    Zeichnen(schirm);
    for (;;) {
      if (FormularAusfuehren(s_, Felder(schirm), 0) == Formularende::Zurueck) {
        Zeichnen(--schirm);
        continue;
      }
      if (!WeiterGewaehlt(kSchirme[schirm].eingabeWeiter)) {
        Korrektur(schirm);
        continue;
      }
      if (schirm + 1 < kSchirme.size()) {
        Zeichnen(++schirm);
        continue;
      }
      Speicherfrage();
      return;
    }
  }

 private:
  Formularfeld Feldbeschreibung(std::size_t i) {
    const StammFeld& item = kStammFelder[i];
    const Lage& l = kLagen[i];
    Formularfeld f;
    f.feld = {l.zeile, l.spalte, l.breite, l.vorkomma, {}};
    f.anzeigeSpalte = l.anzeigeSpalte;
    // The screens draw the ESC line themselves; at the third screen's
    // correction the help line keeps the weiter/Korrektur text.
    f.hilfe = nullptr;
    for (const Schirmteil& t : kSchirme) {
      if (i == t.erstes && i != 0) f.hoch = [] { return kFormularZurueck; };
    }
    if (item.IstName()) {
      std::string* name = &item.Name(s_.stammdaten);
      f.art = Feldinhalt::Text;
      f.text = name;
      // The file cannot hold a double quote in a name: the editor refuses the
      // key, and a name read with one (an unquoted item of a hand-edited
      // file) is typed anew. The same for control characters.
      f.feld.FeldVerboten = kNameVerboten;
      f.pruefen = [name](double&, const Feldergebnis&) {
        return name->find('"') == std::string::npos && !NameMitSteuerzeichen(*name);
      };
      return f;
    }
    double* wert = &item.Wert(s_.stammdaten);
    f.wert = wert;
    f.muster = l.muster;
    if (item.zahl == &Stammdaten::Druckertyp || item.zahl == &Stammdaten::Monitortyp) {
      f.pruefen = NachRegel(item.zahl == &Stammdaten::Druckertyp ? kDruckertyp : kMonitortyp);
      return f;
    }
    // A rate outside 0 to 100 or a negative amount is refused and not kept:
    // the value before the edit stays in force.
    f.abgelehntZuruecknehmen = true;
    f.pruefen = [bereich = item.bereich](double& w, const Feldergebnis&) {
      return ImWertebereich(bereich, w);
    };
    return f;
  }

  std::span<const Formularfeld> Felder(std::size_t schirm) const {
    return std::span<const Formularfeld>(felder_).subspan(kSchirme[schirm].erstes,
                                                          kSchirme[schirm].anzahl);
  }

  // A name longer than its field (from a hand-edited file) shows cut to it.
  void FelderZeigen(std::size_t schirm) {
    for (const Formularfeld& f : Felder(schirm)) {
      const auto breite = static_cast<std::size_t>(f.feld.FeldBreite);
      if (f.text == nullptr || f.text->size() <= breite) {
        FeldZeigen(s_, f);
        continue;
      }
      std::string sichtbar = f.text->substr(0, breite);
      Formularfeld gekuerzt = f;
      gekuerzt.text = &sichtbar;
      FeldZeigen(s_, gekuerzt);
    }
  }

  void EscZeile() { Hinweis(s_, HilfeESC()); }

  // The labels and lines of the screens, in the normal text colours.
  void Beschriften(int zeile, int spalte, std::string_view text) {
    Schreiben(s_, Farbe::Text, zeile, spalte, text);
  }

  // The screen from the start: the cleared frame, the title, the labels with
  // the current values, the ESC line.
  void Zeichnen(std::size_t schirm) {
    SchirmBeginnen(s_, 22, "S T A M M D A T E N E R F A S S U N G");
    if (schirm == 0) {
      Beschriften(6, 19, "Krankenkassen");
      Beschriften(7, 19, std::string(13, '-'));
    }
    Rumpf(schirm);
    EscZeile();
  }

  // What the correction of a screen draws again.
  void Rumpf(std::size_t schirm) {
    if (schirm == 0) {
      Beschriften(9, 19, "Nr.            Bezeichnung       Prozentsatz");
      Beschriften(10, 19, std::string(44, '-'));
      for (std::size_t i = 0; i < kKassenZahl; ++i) {
        Beschriften(KassenZeile(i), 19, "<  >           <         >          <      >");
        Beschriften(KassenZeile(i), 21, std::to_string(i + 1));
      }
    } else if (schirm == 1) {
      Beschriften(5, 13, "Pflegeversicherung");
      Beschriften(6, 13, std::string(18, '-'));
      Beschriften(7, 13, "Prozentsatz der Pflegeversicherung          <      >");
      Beschriften(9, 13, "Kirchensteuer");
      Beschriften(10, 13, std::string(13, '-'));
      Beschriften(11, 13, "Kirchensteuersatz in % der Lohnsteuer       <      >");
      Beschriften(12, 13, "Pauschal-Kirchensteuersatz (Direktvers.)    <      >");
      Beschriften(14, 13, "Arbeitskammer");
      Beschriften(15, 13, std::string(13, '-'));
      Beschriften(16, 13, "Prozentsatz vom Bruttolohn                  <      >");
      Beschriften(17, 13, "ab wieviel DM vom Bruttolohn             <         >");
      Beschriften(18, 13, "bis wieviel DM höchstens                 <         >"_cp);
    } else {
      Beschriften(6, 13, "Druckeranwahl");
      Beschriften(7, 13, std::string(13, '-'));
      Beschriften(8, 13, "1 = EPSON-Drucker");
      Beschriften(9, 13, "2 = IBM-Drucker");
      Beschriften(10, 13, "3 = HP-Laserjet");
      Beschriften(10, 43, " <  >");
      Beschriften(14, 13, "Monitorwahl");
      Beschriften(15, 13, std::string(11, '-'));
      Beschriften(16, 13, "1 = Schwarz/Weiß-Monitor"_cp);
      Beschriften(17, 13, "2 = Farb-Monitor");
      Beschriften(17, 43, " <  >");
    }
    FelderZeigen(schirm);
  }

  void Korrektur(std::size_t schirm) {
    if (schirm + 1 == kSchirme.size()) return;  // the help line keeps its text
    Rumpf(schirm);
    EscZeile();
  }

  // The weiter/Korrektur prompt: true for weiter. Up answers like "K"; on
  // the screens whose eingabeWeiter is set, Enter and Down like "W".
  bool WeiterGewaehlt(bool eingabeWeiter) {
    Schreiben(s_, Farbe::Hinweis, 21, 2, HilfeWeiter());
    constexpr Tastenwahl kHoch{Taste::Erweitert(scan::Hoch), 'K'};
    const char antwort = eingabeWeiter ? Rueckfrage(s_, kPromptSpalte, "WK",
                                                    {kHoch,
                                                     {Taste::Zeichen(zeichen::Eingabe), 'W'},
                                                     {Taste::Erweitert(scan::Runter), 'W'}})
                                       : Rueckfrage(s_, kPromptSpalte, "WK", {kHoch});
    return antwort == 'W';
  }

  // "Stammdaten speichern ?" in a box borrowed from the main frame list.
  void Speicherfrage() {
    for (int zeile = 13; zeile <= 18; ++zeile) Beschriften(zeile, 21, std::string(35, ' '));
    static constexpr std::array<std::string_view, 5> kBox{
        "╓───────────────────────────────╖"_cp, "║     Stammdaten speichern ?    ║"_cp,
        "╟───────────────────────────────╢"_cp, "║       j(a)  oder  n(ein)      ║"_cp,
        "╙───────────────────────────────╜"_cp};
    for (std::size_t i = 0; i < kBox.size(); ++i) {
      Schreiben(s_, Farbe::Hinweis, 13 + static_cast<int>(i), 22, kBox[i]);
    }
    if (Rueckfrage(s_, kPromptSpalte, "JN") == 'J' && UeberschreibenErlaubt()) {
      Geschuetzt(s_, ort::StammdatenSpeichern, [this] { speichern_(s_.stammdaten); });
    }
  }

  // Another program (a second session in the same folder) saved Stamm.dat
  // since this one read it: its changes go only when the user says so.
  bool UeberschreibenErlaubt() {
    if (!geaendert_ || !geaendert_()) return true;
    std::string frage =
        " Stamm.dat wurde inzwischen anderswo geändert !   Überschreiben (j/n) ?"_cp;
    frage.resize(77, ' ');
    Hinweis(s_, frage);
    return Rueckfrage(s_, kUeberschreibenSpalte, "JN") == 'J';
  }

  Sitzung& s_;
  const StammSpeichern& speichern_;
  const StammAnderweitigGeaendert& geaendert_;
  std::array<Formularfeld, kFelder> felder_;
};

}  // namespace

void Stammdatenerfassung(Sitzung& s, const StammSpeichern& speichern,
                         const StammAnderweitigGeaendert& geaendert) {
  Erfassung(s, speichern, geaendert).Ausfuehren();
}

}  // namespace kalvora
