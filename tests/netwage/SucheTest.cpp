#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "netwage/Nettolauf.h"

namespace kalvora {
namespace {

// The panel of every trial is shown as it is drawn, with "Berechnung..." on
// the help line; no key is read meanwhile.
struct Suchlauf : Nettolauf {
  std::vector<std::string> brutto, netto, hilfe;

  Suchlauf() {
    terminal.anzeige = [this](const Bild& b) {
      brutto.push_back(Text(b, 4, 69, 10));
      netto.push_back(Text(b, 13, 69, 10));
      hilfe.push_back(Text(b, 21, 3, 76));
    };
  }
  void Suchen(const char* nettolohn, const char* klasse = "1") {
    Eintrag(5);
    Felder({"", "", "", "", "", "", "", "", klasse, "", "", "", nettolohn, ""});
  }
};

TEST(NettoBruttoSchirm, SearchEndsWithTheWantedNetWageOnThePanel) {
  Suchlauf l;
  l.Suchen("2000");
  const auto ende = l.Marke();
  l.terminal.Dazu(Eingabe());  // back to the wage field
  l.Laufen();
  ASSERT_GT(l.brutto.size(), 5u);
  EXPECT_EQ(l.brutto.front(), "   3000.00") << "the first trial is 1.5 times the net wage";
  EXPECT_EQ(l.brutto[1], "   4500.00") << "too low a net wage: up by the first step";
  EXPECT_EQ(l.brutto.back(), "   3179.52");
  EXPECT_EQ(l.netto.back(), "   2000.00");
  for (const std::string& h : l.hilfe) {
    EXPECT_EQ(h, std::string(31, ' ') + "Berechnung..." + std::string(32, ' '));
  }
  EXPECT_EQ(l.z.BruttoGefunden, l.z.fall.SteuerpflLohn);
  EXPECT_EQ(l.z.fall.SVpflLohn, l.z.fall.SteuerpflLohn);

  const Bild& schluss = l.Nach(ende);
  EXPECT_EQ(Nettolauf::Text(schluss, 4, 41, 38), "Bruttoarbeitslohn..........    3179.52");
  EXPECT_EQ(Nettolauf::Text(schluss, 13, 41, 38), "  NETTOLOHN                    2000.00");
  EXPECT_EQ(Nettolauf::Text(schluss, 21, 3, 76),
            "ESC ==> Hauptmenü           <D> = Drucken           <──┘ Nächste Berechnung ");
  // the wage field holds the wanted net wage again
  EXPECT_EQ(l.Text(16, 23, 11), "    2000.00");
  EXPECT_EQ(l.terminal.LetztesBild().cursorZeile, 16);
}

TEST(NettoBruttoSchirm, KeyVDoesNothingInNetToGrossMode) {
  Suchlauf l;
  l.Suchen("2000");
  l.terminal.Tippen("vV");
  l.Laufen();
  EXPECT_EQ(l.Text(4, 3, 20), "Steuertabelle..... <");
  EXPECT_EQ(l.terminal.LetztesBild().cursorZeile, 21);
}

// A wanted net wage below zero moves the trials away from it: the search gives
// up, the key wait says so and the panel keeps the last trial.
TEST(NettoBruttoSchirm, SearchThatCannotMeetTheNetWageSaysSo) {
  Suchlauf l;
  l.Suchen("-100");
  const auto ende = l.Marke();
  l.terminal.Dazu(Eingabe());
  l.Laufen();
  const Bild& b = l.Nach(ende);
  EXPECT_EQ(Nettolauf::Text(b, 21, 3, 76),
            "Nettolohn nicht erreichbar!  ESC ==> Hauptmenü  <D> = Drucken  <──┘ Eingabe ");
  EXPECT_EQ(Nettolauf::Text(b, 4, 69, 10), l.brutto.back());
  EXPECT_LE(l.brutto.size(), 100u);
  EXPECT_EQ(l.Text(16, 23, 11), "    -100.00") << "the wanted net wage stays in its field";
  EXPECT_EQ(l.z.BruttoGefunden, l.z.fall.SteuerpflLohn);
}

// The print-out of a net wage not reached says so in the headline's place
// (before the typed headline), and the key help keeps its warning after the
// headline entry and the printing.
TEST(NettoBruttoSchirm, PrintOutOfANetWageNotReachedSaysSo) {
  Suchlauf l;
  l.Suchen("-100");
  l.terminal.Tippen("D");
  l.Felder({"Netto"});
  l.terminal.Tippen("D");
  l.Felder({""});
  l.Laufen();
  const std::vector<std::string> zeilen = l.drucker.Zeilen();
  ASSERT_EQ(zeilen.size(), 44u);
  EXPECT_EQ(zeilen[4], "Nettolohn nicht erreichbar!  Netto");
  EXPECT_EQ(zeilen[22 + 4], zeilen[4]) << "Enter keeps the headline";
  EXPECT_EQ(l.Text(21, 3, 76),
            "Nettolohn nicht erreichbar!  ESC ==> Hauptmenü  <D> = Drucken  <──┘ Eingabe ");

  Suchlauf ohne;
  ohne.Suchen("-100");
  ohne.terminal.Tippen("d");
  ohne.Felder({""});
  ohne.Laufen();
  ASSERT_EQ(ohne.drucker.Zeilen().size(), 22u);
  EXPECT_EQ(ohne.drucker.Zeilen()[4], "Nettolohn nicht erreichbar!") << "no headline typed";

  Suchlauf erreicht;
  erreicht.Suchen("2000");
  erreicht.terminal.Tippen("d");
  erreicht.Felder({"Netto"});
  erreicht.Laufen();
  ASSERT_EQ(erreicht.drucker.Zeilen().size(), 22u);
  EXPECT_EQ(erreicht.drucker.Zeilen()[4], "Netto");
}

}  // namespace
}  // namespace kalvora
