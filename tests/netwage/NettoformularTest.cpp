#include "netwage/Nettoformular.h"

#include <gtest/gtest.h>

#include <string>

#include "common/Cp437.h"
#include "netwage/Nettolauf.h"

namespace kalvora {
namespace {

struct Stelle {
  int zeile, spalte;
  bool operator==(const Stelle&) const = default;
};

Stelle Cursor(const Bild& b) {
  return {b.cursorZeile, b.cursorSpalte};
}

// The dialog's case as the program starts: the form's start values, a
// monthly general table, fund 1, every liability and church tax; all else 0.
TEST(Nettoformular, TheCaseStartsWithTheFormsStartValues) {
  const Lohnfall& f = Nettolohnzustand{}.fall;
  for (const double wert : {f.Steuertabelle, f.Tabellenart, f.Krankenkasse, f.RVPflicht,
                            f.AVPflicht, f.PVPflicht, f.KiStPflicht})
    EXPECT_EQ(wert, 1);
  for (const double wert : {f.Steuerklasse, f.Bruttolohn, f.TageWochen, f.Kinderfreibetraege})
    EXPECT_EQ(wert, 0);
}

TEST(Nettoformular, DayAndWeekCountBesideTheTable) {
  Nettolauf l;
  l.Eintrag(1);
  l.Felder({"2"});
  const auto zaehlerOffen = l.Marke();
  l.Felder({"0"});
  const auto nachNull = l.Marke();
  l.terminal.Dazu(Hoch());  // Tabellenart, untouched: back to the count
  const auto zurueck = l.Marke();
  l.terminal.Dazu(Hoch());  // the count, untouched: back to Steuertabelle
  const auto tabelle = l.Marke();
  l.Felder({"3"});
  l.Felder({"-5"});  // refused: the field is opened again, empty
  const auto negativ = l.Marke();
  l.Felder({"4"});
  l.terminal.Dazu(Hoch());
  l.terminal.Dazu(Hoch());
  l.Felder({"1"});  // a month: the count disappears
  const auto monat = l.Marke();
  l.terminal.Dazu(Hoch());  // Up from Tabellenart goes straight to Steuertabelle
  const auto ende = l.Marke();
  l.terminal.Dazu(Hoch());  // Up in Steuertabelle stays there
  l.Laufen();

  const Bild& b = l.Nach(zaehlerOffen);
  EXPECT_EQ(Nettolauf::Text(b, 4, 22, 17), "< 2>   Tage <  0>");
  EXPECT_EQ(Cursor(b), (Stelle{4, 35}));
  EXPECT_EQ(Nettolauf::Text(l.Nach(nachNull), 4, 27, 12), "  Tage <  1>") << "0 days count as 1";
  EXPECT_EQ(Cursor(l.Nach(nachNull)), (Stelle{5, 23}));
  EXPECT_EQ(Cursor(l.Nach(zurueck)), (Stelle{4, 35}));
  EXPECT_EQ(Cursor(l.Nach(tabelle)), (Stelle{4, 23}));
  EXPECT_EQ(Nettolauf::Text(l.Nach(tabelle), 4, 27, 12), "            ")
      << "entering Steuertabelle blanks the count";
  EXPECT_EQ(Nettolauf::Text(l.Nach(negativ), 4, 27, 12), "Wochen <   >");
  EXPECT_EQ(Cursor(l.Nach(negativ)), (Stelle{4, 35})) << "a negative count is refused";
  EXPECT_EQ(Nettolauf::Text(l.Nach(monat), 4, 27, 12), "            ");
  EXPECT_EQ(Cursor(l.Nach(monat)), (Stelle{5, 23}));
  EXPECT_EQ(Cursor(l.Nach(ende)), (Stelle{4, 23}));
  EXPECT_EQ(Cursor(l.terminal.LetztesBild()), (Stelle{4, 23}));
  EXPECT_EQ(l.z.fall.TageWochen, 4);
  EXPECT_EQ(l.z.fall.Steuertabelle, 1);
}

// Values outside a field's set are refused by opening the field again empty;
// the others are taken, adjusted and shown in the field's format.
TEST(Nettoformular, RefusedAdjustedAndTakenValues) {
  Nettolauf l;
  l.z.fall.SteuerpflLohn = 30000000;  // left over from a search
  l.Eintrag(1);
  struct Schritt {
    const char* getippt;
    int zeile;         // where the cursor stands afterwards
    const char* feld;  // the field's cells (from column 23) afterwards
  };
  const Schritt schritte[] = {
      {"", 5, " 1"},   // Steuertabelle kept
      {"0", 5, "  "},  // Tabellenart 0 refused
      {"3", 6, " 3"},  // 3 taken, though the help names 1 and 2 only
      {"6", 6, "  "},  // no fund 6
      {"0", 7, " 0"},  // no fund
      {"", 8, " 1"},
      {"", 9, " 1"},
      {"", 10, " 1"},
      {"", 11, " 1"},
      {"2", 11, "  "},  // Altersentl.betrag is 0 or 1
      {"1", 12, " 1"},
      {"0", 13, " 0"},              // class 0: no wage tax
      {"2.3", 13, "     "},         // halves only
      {"12.5", 13, "     "},        // at most 12
      {"2,5", 14, "  2.5"},         // a comma is the point
      {"-100", 15, "       0.00"},  // a negative tax-free amount is 0
      {"", 16, "       0.00"},
      {"4000", 17, "    4000.00"},
      {"", 17, "           "},  // 30000000 taxable refused even with Enter
      {"2500", 18, "    2500.00"},
      {"", 19, "    2500.00"},  // Enter takes the taxable wage, not the gross
  };
  const std::vector<std::size_t> marken = l.Schritte(schritte);
  l.Laufen();
  for (std::size_t i = 0; i < std::size(schritte); ++i) {
    const Schritt& s = schritte[i];
    const Bild& b = l.Nach(marken[i]);
    EXPECT_EQ(b.cursorZeile, s.zeile) << i << ": " << s.getippt;
    const std::string feld = s.feld;
    // a refused field is the cursor's own; a taken one is the row above it
    const int gezeigt = std::string(s.feld).find_first_not_of(' ') == std::string::npos
                            ? b.cursorZeile
                            : b.cursorZeile - 1;
    EXPECT_EQ(Nettolauf::Text(b, gezeigt, 23, static_cast<int>(feld.size())), feld)
        << i << ": " << s.getippt;
  }
  const Lohnfall& f = l.z.fall;
  EXPECT_EQ(f.Tabellenart, 3);
  EXPECT_EQ(f.Krankenkasse, 0);
  EXPECT_EQ(f.Kinderfreibetraege, 2.5);
  EXPECT_EQ(f.Freibetrag, 0);
  EXPECT_EQ(f.SteuerpflLohn, 2500);
  EXPECT_EQ(f.SVpflLohn, 2500);
}

TEST(Nettoformular, TakeoverAndDownOnTheUntouchedFields) {
  Nettolauf l;
  l.z.fall.SteuerpflLohn = 1000;
  l.z.fall.SVpflLohn = 700;
  l.Eintrag(1);
  l.Felder({"", "", "", "", "", "", "", "", "1", "", "", "", "3000"});
  l.terminal.Dazu(Runter());  // Steuerpflichtig keeps 1000 although the gross changed
  l.Felder({""});             // Sozialvers.pfl. takes the taxable wage
  l.Laufen();
  EXPECT_EQ(l.z.fall.SteuerpflLohn, 1000);
  EXPECT_EQ(l.z.fall.SVpflLohn, 1000);
  EXPECT_EQ(l.Text(17, 23, 11), "    1000.00");
  EXPECT_EQ(l.Text(18, 23, 11), "    1000.00");
}

TEST(Nettoformular, NetToGrossModeSkipsTheTakenOverWages) {
  Nettolauf l;
  l.Eintrag(5);
  l.Felder({"", "", "", "", "", "", "", "", "1", "", "", ""});
  const auto lohnfeld = l.Marke();
  l.Felder({"2000"});
  const auto abzug = l.Marke();
  l.terminal.Dazu(Hoch());
  l.Laufen();
  const Bild& b = l.Nach(lohnfeld);
  EXPECT_EQ(Nettolauf::Text(b, 2, 19, 43), "N E T T O       ──>     B R U T T O   '94  ");
  EXPECT_EQ(Nettolauf::Text(b, 16, 3, 32), "NETTOLOHN......... <       0.00>");
  EXPECT_EQ(Nettolauf::Text(b, 21, 3, 76),
            "Bitte geben Sie den Nettolohn ein" + std::string(43, ' '));
  EXPECT_EQ(Nettolauf::Text(l.Nach(abzug), 17, 3, 32), "Steuerpflichtig... <  entfällt >");
  EXPECT_EQ(Nettolauf::Text(l.Nach(abzug), 18, 3, 32), "Sozialvers.pfl.... <  entfällt >");
  EXPECT_EQ(Cursor(l.Nach(abzug)), (Stelle{19, 23}));
  EXPECT_EQ(Cursor(l.terminal.LetztesBild()), (Stelle{16, 23})) << "Up leads to NETTOLOHN";
}

TEST(Nettoformular, ValuesStayAfterEscAndTheEditorIsSilent) {
  Nettolauf l;
  l.Eintrag(1);
  l.Felder({"4", "2"});
  l.terminal.Tippen("x");  // Krankenkasse: refused without a message
  const auto buchstabe = l.Marke();
  l.terminal.Dazu(Esc());
  l.Eintrag(1);
  l.Laufen();
  EXPECT_EQ(Nettolauf::Text(l.Nach(buchstabe), 21, 3, 76),
            "1  AOK    2  BEK    3  DAK    4  TK    5  IKK" + std::string(31, ' '));
  EXPECT_EQ(l.Text(4, 23, 2), " 4");
  EXPECT_EQ(l.Text(5, 23, 2), " 2");
  EXPECT_EQ(l.Text(4, 27, 12), "            ");
}

TEST(Nettoformular, EveryHelpTextFillsTheHelpLine) {
  for (Rechenmodus modus : {Rechenmodus::Netto, Rechenmodus::NettoBrutto}) {
    Nettolauf l;
    for (const Formularfeld& f : NettoFelder(l.s, l.z.fall, modus)) {
      EXPECT_EQ(f.hilfe().size(), 76u) << Cp437NachUtf8(f.hilfe());
    }
    EXPECT_EQ(HilfeErgebnis(modus).size(), 76u);
  }
  Nettolauf l;
  EXPECT_EQ(
      Cp437NachUtf8(NettoFelder(l.s, l.z.fall, Rechenmodus::Netto)[EingabeSteuerpflLohn].hilfe()),
      "<──┘ = BRUTTOLOHN Übernehmen" + std::string(30, ' ') + "↓  = Überspringen ");
}

}  // namespace
}  // namespace kalvora
