#include "taxtables/Tabellenschirm.h"

#include <array>
#include <cmath>

#include "common/Cp437Literal.h"
#include "common/FeldRegel.h"
#include "engine/TabellenZeilen.h"
#include "shell/Ablauf.h"
#include "shell/Farben.h"
#include "shell/Formular.h"
#include "shell/Meldung.h"
#include "shell/Schirm.h"
#include "shell/Sitzung.h"
#include "taxtables/Tabellendruck.h"

namespace kalvora {
namespace {

// The table is the whole part of the typed value.
constexpr FeldArt kTabellenNr{2, 2, FeldRegel::Ganz, 1, kTabellenAnzahl};
constexpr FeldArt kGrenze{11, 7, FeldRegel::Hoechstens, 0, 9000000};

struct Menuezeile {
  int zeile;
  const char* text;
};
constexpr Menuezeile kMenue[kTabellenAnzahl] = {
    {5, "<1>............ allgemeine Monatslohnsteuertabelle"},
    {6, "<2>............ allgemeine Tageslohnsteuertabelle"},
    {7, "<3>............ allgemeine Wochenlohnsteuertabelle"},
    {8, "<4>............ allgemeine Jahreslohnsteuertabelle"},
    {10, "<5>............ besondere  Monatslohnsteuertabelle"},
    {11, "<6>............ besondere  Tageslohnsteuertabelle"},
    {12, "<7>............ besondere  Wochenlohnsteuertabelle"},
    {13, "<8>............ besondere  Jahreslohnsteuertabelle"},
    {15, "<9>............ Einkommensteuer Grundtabelle"},
    {16, "<10>........... Einkommensteuer Splittingtabelle"},
};

enum Feldnummer { FeldTabelle, FeldVon, FeldBis };

Formularfeld Zahlfeld(int spalte, const FeldArt& art, int anzeigeSpalte, std::string_view muster,
                      double* wert) {
  Formularfeld f;
  f.feld = {19, spalte, art.breite, art.vorkomma, {}};
  f.anzeigeSpalte = anzeigeSpalte;
  f.muster = muster;
  f.wert = wert;
  f.hilfe = [] { return HilfeESC(); };
  // A refused value is not kept: the next visit shows the last accepted one.
  f.abgelehntZuruecknehmen = true;
  return f;
}

std::array<Formularfeld, 3> Felder(TabellendruckZustand& z) {
  std::array<Formularfeld, 3> f{
      Zahlfeld(13, kTabellenNr, 13, "##", &z.Tabelle),
      Zahlfeld(39, kGrenze, 40, "#######.##", &z.VonDM),
      Zahlfeld(65, kGrenze, 66, "#######.##", &z.BisDM),
  };
  f[FeldTabelle].pruefen = [](double& w, const Feldergebnis&) {
    w = std::floor(w);
    return RegelAnwenden(kTabellenNr, w);
  };
  for (Feldnummer n : {FeldVon, FeldBis}) {
    f[n].pruefen = NachRegel(kGrenze);
  }
  return f;
}

void Zeichnen(Sitzung& s, const std::array<Formularfeld, 3>& felder) {
  Konsole& k = s.konsole;
  SchirmBeginnen(s, 19, "T A B E L L E N  '94       D R U C K E N   ");
  for (const Menuezeile& m : kMenue) k.Schreiben(m.zeile, 13, m.text);
  k.Schreiben(19, 4, "Tabelle <  >              von DM  <           >     bis DM  <           >");
  for (const Formularfeld& f : felder) FeldZeigen(s, f);
}

// The print question: true for "D"; Enter and "K" go back to "bis DM".
bool DruckenGewaehlt(Sitzung& s) {
  Hinweis(s, "ESC ==> Hauptmenü               <D> Drucken             <K> ==> Korrektur   "_cp);
  const char antwort = Rueckfrage(
      s, 78, "DK", {{Taste::Zeichen(zeichen::Eingabe), 'K'}, {Taste::Zeichen(zeichen::Esc), 'E'}});
  if (antwort == 'E') throw WeiterImHauptmenue{};
  return antwort == 'D';
}

}  // namespace

void TabellenDrucken(Sitzung& s, TabellendruckZustand& zustand) {
  const std::array<Formularfeld, 3> felder = Felder(zustand);
  Zeichnen(s, felder);
  int start = FeldTabelle;
  do {
    FormularAusfuehren(s, felder, start);
    start = FeldBis;
  } while (!DruckenGewaehlt(s));
  TabelleAusdrucken(s, static_cast<int>(zustand.Tabelle), zustand.VonDM, zustand.BisDM);
}

}  // namespace kalvora
