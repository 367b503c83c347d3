#include "taxtables/Fehlerorte.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/Fehlerlauf.h"

namespace kalvora {
namespace {

const std::string kWahl =
    "             <A> ==>  Abbruch             <W> ==>  Weiter                   ";
const std::string kStopp =
    "                            F3 ==> S T O P                                  ";

TEST(Fehlerorte, APrinterFaultInATableAsksToAbandonOrGoOn) {
  using namespace fehlertext;
  FehlerfaellePruefen({
      // Message, key, then the choice: other keys are ignored, "A" abandons.
      {27, ort::Lohnsteuertabelle, {Z('q'), Z('x'), Z('A')}, "Tabellenende", kWahl},
      {57, ort::LohnsteuertabelleWeiter, {Z('q'), Z('a')}, "Tabellenende", kWahl},
      // "W" writes the stop line and repeats the failed line.
      {27, ort::EinkommensteuerKopf, {Z('q'), Esc(), Z('w')}, "Wiederholen", kStopp},
      {57, ort::EinkommensteuerRumpf, {Z('q'), Z('W')}, "Wiederholen", kStopp},
      // A time-out abandons the table.
      {24, ort::EinkommensteuerRumpf, {Z('q')}, "Tabellenende", kPeripherie},
  });
}

TEST(Fehlerorte, AFailureAtThePageEndIsPassedOverUnlessItIsRepeated) {
  using namespace fehlertext;
  FehlerfaellePruefen({
      {27, ort::Seitenende, {Z('q')}, "Seitenende", kPapier},
      {24, ort::Seitenende, {Z('q')}, "Seitenende", kPeripherie},
      {6, ort::Seitenende, {}, "Seitenende", ""},
      {71, ort::Seitenende, {Z('q')}, "Wiederholen", " Laufwerk nicht bereit !  " + Blanks(49)},
      {6, ort::Einkommensteuer, {}, "Programmende", "FEHLER NR 6 in 17000 "},
  });
}

TEST(Fehlerorte, WaitsForTheChoiceAtTheEndOfTheHelpLine) {
  Prueflauf p;
  FarbenWaehlen(p.s);
  std::vector<std::pair<int, int>> cursor;
  p.terminal.beobachter = [&](const Bild& b, const Taste&) {
    EXPECT_TRUE(b.cursorSichtbar);
    cursor.emplace_back(b.cursorZeile, b.cursorSpalte);
  };
  for (Taste t : {Z('q'), Z('x'), Z('a')}) p.terminal.Dazu(t);
  EXPECT_EQ(FehlerAusgang(p.s, 27, ort::Lohnsteuertabelle), "Tabellenende");
  // the paper message waits where its text ended, the choice at column 78
  EXPECT_EQ(cursor, (std::vector<std::pair<int, int>>{{21, 80}, {21, 78}, {21, 78}}));
}

}  // namespace
}  // namespace kalvora
