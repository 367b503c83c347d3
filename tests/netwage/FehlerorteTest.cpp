#include "netwage/Fehlerorte.h"

#include <gtest/gtest.h>

#include "support/Fehlerlauf.h"

namespace kalvora {
namespace {

TEST(Fehlerorte, AFailedResultPrintOutGoesBackToTheKeyPromptOrTheMainMenu) {
  using namespace fehlertext;
  FehlerfaellePruefen({
      // No paper or a device fault: message, key, the result screen's key prompt.
      {27, ort::ErgebnisDruck, {Z('q')}, "Ergebnisschirm", kPapier},
      {57, ort::ErgebnisDruck, {Z('q')}, "Ergebnisschirm", kGeraet},
      // A time-out: message, key, the main menu.
      {24, ort::ErgebnisDruck, {Z('q')}, "Hauptmenü", kPeripherie},
      // A drive fault is repeated as everywhere.
      {71, ort::ErgebnisDruck, {Z('q')}, "Wiederholen", " Laufwerk nicht bereit !  " + Blanks(49)},
      // The calculation skips a division by zero and reports an overflow.
      {11, ort::Berechnung, {}, "Ueberspringen", ""},
      {6, ort::Berechnung, {}, "Programmende", "FEHLER NR 6 in 6810 "},
      {75, ort::DirektSpeichern, {}, "Programmende", "FEHLER NR 75 in 16300 "},
  });
}

}  // namespace
}  // namespace kalvora
