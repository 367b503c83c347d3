#include "taxtables/Tabellendruck.h"

#include <optional>
#include <string>
#include <string_view>

#include "ansicht/TabellenZeilen.h"
#include "shell/Ausdruck.h"
#include "shell/Farben.h"
#include "shell/Schirm.h"
#include "shell/Sitzung.h"
#include "taxtables/Fehlerorte.h"

namespace kalvora {
namespace {

constexpr int kTabellenbreite = 140;  // no printed line is longer
constexpr int kKopfzeilen = 4;

bool IstEinkommensteuertabelle(int tabelle) {
  return !IstLohnsteuertabelle(tabelle);
}

// The stop line, in the message colours while printing and in the title
// colours once the printing went on after a pause.
void StopZeigen(Sitzung& s, Farbe rolle) {
  s.konsole.CursorZeigen(false);
  Schreiben(s, rolle, 21, 3, HilfeStop());
}

// The print-out of one table: every output but the first looks for F3 first,
// and so does every wait for the printer.
class Tabellenausdruck {
 public:
  explicit Tabellenausdruck(Sitzung& s)
      : s_(s), ausdruck_(s, [this](Taste t) { return F3Behandeln(t); }) {}

  void Breite(int zeichen) { ausdruck_.Breite(zeichen); }

  void Zeile(const Fehlerpolitik& ort, std::string_view cp437) {
    if (begonnen_) F3Pruefen();
    begonnen_ = true;
    ausdruck_.Zeile(ort, cp437);
  }

  // The lines the printer still holds, as a part of the table.
  void Abschicken(const Fehlerpolitik& ort) { ausdruck_.Abschicken(ort); }

  // DruckerEnde; a failure is passed over by the error handler. A printer
  // command of an abandoned table is not waited for.
  void Beenden(Abwarten abwarten) {
    try {
      ausdruck_.Beenden(ort::Seitenende, abwarten);
    } catch (const WeiterNachSeitenende&) {
    }
  }

 private:
  // F3 pauses the printing: "A" abandons it, "W" goes on with the stop line
  // in the title colours. Other keys typed while printing are dropped.
  void F3Pruefen() {
    if (const std::optional<Taste> t = s_.konsole.TasteAbfragen()) F3Behandeln(*t);
  }

  // True when the key was F3 and the printing went on after the pause.
  bool F3Behandeln(Taste t) {
    if (t != Taste::Erweitert(scan::F3)) return false;
    AbbruchOderWeiter(s_);
    StopZeigen(s_, Farbe::Titel);
    return true;
  }

  Sitzung& s_;
  Ausdruck ausdruck_;
  bool begonnen_ = false;
};

void Drucken(Tabellenausdruck& a, const Druckerstrings& st, int tabelle, double vonDM,
             double bisDM) {
  a.Zeile(ort::Lohnsteuertabelle, st.DruckerInit);
  a.Breite(kTabellenbreite);
  a.Zeile(ort::Lohnsteuertabelle, st.DruckerSchmal);
  a.Zeile(ort::Lohnsteuertabelle, st.DruckerDichte);

  const bool est = IstEinkommensteuertabelle(tabelle);
  if (est) {
    a.Zeile(ort::EinkommensteuerKopf, st.DruckerInit);
    a.Zeile(ort::EinkommensteuerKopf, st.DruckerDichte);
  }
  const Fehlerpolitik& kopfOrt = est ? ort::EinkommensteuerKopf : ort::Lohnsteuertabelle;
  const Fehlerpolitik& rumpfOrt = est ? ort::EinkommensteuerRumpf : ort::LohnsteuertabelleWeiter;
  TabellenZeilen zeilen(tabelle, vonDM, bisDM);
  std::string zeile;
  for (int n = 0; zeilen.Naechste(zeile); ++n) {
    a.Zeile(n < kKopfzeilen ? kopfOrt : rumpfOrt, zeile);
  }
  // A fault with the last lines of the table gets the choice of every line,
  // before the page end, where a fault is passed over.
  a.Abschicken(rumpfOrt);
}

}  // namespace

void TabelleAusdrucken(Sitzung& s, int tabelle, double vonDM, double bisDM) {
  StopZeigen(s, Farbe::Hinweis);
  Tabellenausdruck a(s);
  Abwarten abwarten = Abwarten::Ja;
  try {
    Drucken(a, s.steuerung, tabelle, vonDM, bisDM);
  } catch (const WeiterAmTabellenende&) {
    abwarten = Abwarten::Nein;  // abandoned: the menu comes at once
  }
  a.Beenden(abwarten);
}

}  // namespace kalvora
