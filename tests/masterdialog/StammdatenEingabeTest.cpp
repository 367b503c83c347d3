// The master data screens field by field: refused values, the way back,
// the prompts' keys, failed saves and names.
#include "masterdialog/Stammdatenschirme.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Stammlauf.h"
#include "common/Laufzeitfehler.h"
#include "masterdata/StammDatei.h"
#include "shell/Ablauf.h"
#include "shell/Schirm.h"
#include "support/Prueflauf.h"
#include "support/Schirmvergleich.h"

namespace kalvora {
namespace {

namespace fs = std::filesystem;
using namespace stammtest;

TEST(Stammdatenschirme, PrinterFourIsRefusedAndThreeAccepted) {
  Stammlauf l;
  std::vector<Taste> t = BisSchirm3();
  t.insert(t.end(), {Z('4'), Eingabe(), Z('3'), Eingabe()});
  l.Laufen(t);
  EXPECT_EQ(l.Bei(20, 10, 45, 2), "  ");
  EXPECT_TRUE(Stammlauf::WartetIn(l.bilder[20], 10, 45)) << "the field is entered again";
  EXPECT_EQ(l.Text(10, 44, 4), "< 3>");
  EXPECT_EQ(l.s.stammdaten.Druckertyp, 3);
  EXPECT_TRUE(l.Wartet(17, 45)) << "on to the monitor field";
}

TEST(Stammdatenschirme, AnUnknownTypeFromTheFileCannotBeLeftForward) {
  Stammlauf l;
  l.s.stammdaten.Monitortyp = 7;
  std::vector<Taste> t = BisSchirm3();
  // Enter on the monitor field re-opens it; Up leaves it backwards, and Up on
  // the printer field draws screen 2 anew
  t.insert(t.end(), {Eingabe(), Eingabe(), Hoch(), Hoch()});
  l.Laufen(t);
  EXPECT_TRUE(Stammlauf::WartetIn(l.bilder[20], 17, 45));
  EXPECT_EQ(l.Bei(20, 17, 45, 2), "  ");
  EXPECT_TRUE(l.Wartet(7, 58));
  EXPECT_EQ(l.Text(5, 13, 18), "Pflegeversicherung");
  EXPECT_EQ(l.Text(10, 13, 15), "-------------  ");
  EXPECT_EQ(l.s.stammdaten.Monitortyp, 7);
}

TEST(Stammdatenschirme, RatesAndAmountsOutOfRangeAreRefusedAndNotKept) {
  Stammlauf rate;
  std::vector<Taste> t{Eingabe()};
  Tippen(t, "-1");
  t.insert(t.end(), {Eingabe(), Esc()});
  EXPECT_EQ(rate.Laufen(t), Ende::Hauptmenue);
  EXPECT_TRUE(Stammlauf::WartetIn(rate.bilder.back(), 11, 56));
  EXPECT_EQ(rate.Bei(rate.bilder.size() - 1, 11, 56, 6), "      ");
  EXPECT_EQ(rate.s.stammdaten.Kassen[0].Satz, 13.4);

  Stammlauf betrag;
  t.clear();
  Enter(t, 10 + 1 + 4);
  Tippen(t, "-5");
  // Enter on the re-opened field keeps the old amount
  t.insert(t.end(), {Eingabe(), Eingabe()});
  betrag.Laufen(t);
  EXPECT_TRUE(Stammlauf::WartetIn(betrag.bilder.back(), 17, 55));
  EXPECT_EQ(betrag.Text(17, 55, 9), "   560.00");
  EXPECT_EQ(betrag.s.stammdaten.AKAb, 560);
  EXPECT_TRUE(betrag.Wartet(18, 55));
}

TEST(Stammdatenschirme, UpLeadsBackAcrossTheScreens) {
  Stammlauf l;
  std::vector<Taste> t{Hoch()};  // the first field stays
  Tippen(t, "AOK");
  t.push_back(Eingabe());
  Tippen(t, "14");
  // Up on the third cell beeps; back on the first cell Up takes the value
  t.insert(t.end(), {Hoch(), Links(), Links(), Hoch()});
  const std::size_t zurueck = t.size();  // waiting at the first field again
  Enter(t, 10);
  // Up on the first field of screen 2 draws screen 1 anew
  t.insert(t.end(), {Z('w'), Hoch()});
  l.Laufen(t);
  EXPECT_TRUE(Stammlauf::WartetIn(l.bilder[1], 11, 35));
  EXPECT_TRUE(Stammlauf::WartetIn(l.bilder[zurueck], 11, 35));
  EXPECT_EQ(l.Bei(zurueck, 11, 56, 6), " 14.00");
  EXPECT_EQ(l.s.stammdaten.Kassen[0].Satz, 14);
  EXPECT_EQ(l.terminal.Klingelzahl(), 1);

  EXPECT_TRUE(l.Wartet(11, 35));
  EXPECT_EQ(l.Text(6, 19, 13), "Krankenkassen");
  EXPECT_EQ(l.Text(7, 13, 6), "      ") << "nothing of screen 2 is left";
  EXPECT_EQ(l.Text(11, 56, 6), " 14.00");
  EXPECT_EQ(l.Text(21, 3, 77), kEscZeile);
}

TEST(Stammdatenschirme, EachPromptTakesItsOwnKeys) {
  // screen 1: other keys and ESC are ignored, Up corrects: the table is drawn
  // again with the current values and editing restarts at the first name
  Stammlauf eins;
  eins.s.stammdaten.Kassen[1].Name = "ALT";
  std::vector<Taste> t;
  Enter(t, 2);
  Tippen(t, "NEU");
  t.push_back(Eingabe());
  Enter(t, 7);
  t.insert(t.end(), {Z('x'), Esc(), Hoch()});
  eins.Laufen(t);
  EXPECT_EQ(eins.Bei(13, 21, 2, 77), kWeiterZeile);
  EXPECT_TRUE(eins.Wartet(11, 35));
  EXPECT_EQ(eins.Text(21, 3, 77), kEscZeile);
  EXPECT_EQ(eins.Text(12, 35, 9), "NEU      ");

  // screen 2: Down goes on
  Stammlauf zwei;
  t = BisSchirm3();
  t[17] = Runter();
  zwei.Laufen(t);
  EXPECT_TRUE(zwei.Wartet(10, 45));

  // screen 3: Enter and Down do nothing, K restarts at the printer field
  // without redrawing
  Stammlauf drei;
  t = BisSchirm3();
  Enter(t, 2);
  t.insert(t.end(), {Eingabe(), Runter(), Z('k')});
  drei.Laufen(t);
  EXPECT_TRUE(drei.Wartet(10, 45));
  EXPECT_EQ(drei.Text(21, 2, 77), kWeiterZeile) << "the help line keeps the prompt";
}

TEST(Stammdatenschirme, AFailedSaveIsRepeatedAfterAKey) {
  Stammlauf l;
  l.fehlschlaege = 1;
  std::vector<Taste> t = BisSchirm3();
  Enter(t, 2);
  t.insert(t.end(), {Z('W'), Z('J'), Z(' ')});
  EXPECT_EQ(l.Laufen(t), Ende::Fertig);
  ASSERT_EQ(l.gespeichert.size(), 1u);
  EXPECT_EQ(l.gespeichert[0], Beispiel());
  EXPECT_EQ(l.Bei(l.bilder.size() - 1, 21, 3, 24), " Laufwerk nicht bereit !");
}

TEST(Stammdatenschirme, ANameHoldingAQuoteIsEnteredAgain) {
  Stammlauf l;
  l.s.stammdaten.Kassen[2].Name = "D\"AK";  // read unquoted from a hand-edited file
  std::vector<Taste> t;
  Enter(t, 5);
  Tippen(t, "DAK");
  t.push_back(Eingabe());
  l.Laufen(t);
  EXPECT_TRUE(Stammlauf::WartetIn(l.bilder[5], 13, 35));
  EXPECT_EQ(l.Bei(5, 13, 35, 9), std::string(9, ' '));
  EXPECT_EQ(l.s.stammdaten.Kassen[2].Name, "DAK");
  EXPECT_TRUE(l.Wartet(13, 56));
}

// A name longer than its 9 cells (hand-edited file) shows cut to them; the
// frame and the rate stay whole. Walking over it keeps the whole name.
TEST(Stammdatenschirme, ALongNameShowsCutToItsField) {
  Stammlauf l;
  l.s.stammdaten.Kassen[1].Name = "Betriebskrankenkasse";
  std::vector<Taste> t;
  Enter(t, 10);
  t.push_back(Z('W'));
  EXPECT_EQ(l.Laufen(t), Ende::Skriptende);
  // row 12: "< 2>" at 19, the name field 35-43 between < at 34 and > at 44,
  // the rate "13.20" right-aligned in 56-61 between < at 55 and > at 62
  EXPECT_EQ(l.Bei(0, 12, 19, 44), "< 2>           <Betriebsk>          < 13.20>");
  EXPECT_EQ(l.s.stammdaten.Kassen[1].Name, "Betriebskrankenkasse");
}

// Control characters typed into a name are refused like the double quote.
TEST(Stammdatenschirme, ANameTakesNoControlCharacter) {
  Stammlauf l;
  std::vector<Taste> t;
  t.push_back(Z('B'));
  for (unsigned char c : {0x10, 0x16, 0x1F}) t.push_back(Taste::Zeichen(c));
  Tippen(t, "EK");
  t.push_back(Eingabe());
  l.Laufen(t);
  EXPECT_EQ(l.s.stammdaten.Kassen[0].Name, "BEK");
}

TEST(Stammdatenschirme, ChangedMonitorAndPrinterTakeEffectAtTheNextMenu) {
  Prueflauf p(1);
  p.s.stammdaten = Beispiel();
  p.s.stammdaten.Monitortyp = 1;
  std::vector<Stammdaten> gespeichert;
  const StammSpeichern speichern = [&gespeichert](const Stammdaten& st) {
    gespeichert.push_back(st);
  };
  Menueaktionen a;
  a.bildschirme[1] = [&speichern](Sitzung& s) { Stammdatenerfassung(s, speichern); };
  std::vector<Taste> t{Runter(), Eingabe()};
  const std::vector<Taste> schirm3 = BisSchirm3();
  t.insert(t.end(), schirm3.begin(), schirm3.end());
  t.insert(t.end(), {Z('3'), Eingabe(), Z('2'), Eingabe(), Z('W'), Z('n')});
  for (Taste k : t) p.terminal.Dazu(k);
  p.MenueLaufen(a);
  EXPECT_EQ(p.Text(2, 26, 15), "KALVORA / V.3.5");
  EXPECT_EQ(p.Attr(2, 26), kTitel) << "the colour scheme";
  EXPECT_EQ(p.s.steuerung.DruckerEnde, "\f") << "the laser printer's strings";
  EXPECT_TRUE(gespeichert.empty());
}

}  // namespace
}  // namespace kalvora
