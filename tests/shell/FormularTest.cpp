#include "shell/Formular.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/FeldRegel.h"
#include "shell/Ablauf.h"
#include "shell/Farben.h"
#include "support/Prueflauf.h"

namespace kalvora {
namespace {

// Three number fields and a text field on rows 5 to 8: editor at column 20,
// value shown at column 21. Field 1 takes 1 to 3; Up from field 2 leads to
// field 0; field 3 (text) ends the form, Up from field 0 leaves it backwards
// when `rueckwaerts` is set.
struct Formularlauf : Prueflauf {
  double a = 7, b = 2, c = 0;
  std::string name = "Alt";
  bool rueckwaerts = false;
  std::vector<int> geoeffnet;  // the index of every field opened, in order
  std::vector<Formularfeld> felder;

  Formularlauf() {
    FarbenWaehlen(s);
    FarbeSetzen(s, Farbe::Text);
    const FeldArt eins_bis_drei{2, 1, FeldRegel::Ganz, 1, 3};
    auto feld = [&](int i, double* wert) {
      Formularfeld f;
      f.feld = {5 + i, 20, 4, 2, {}};
      f.anzeigeSpalte = 21;
      f.muster = "##.#";
      f.wert = wert;
      f.hilfe = [i] { return "Hilfe " + std::to_string(i); };
      f.vorher = [this, i] { geoeffnet.push_back(i); };
      return f;
    };
    felder.push_back(feld(0, &a));
    felder.back().hoch = [this] { return rueckwaerts ? kFormularZurueck : 0; };
    felder.push_back(feld(1, &b));
    felder.back().pruefen = [eins_bis_drei](double& w, const Feldergebnis&) {
      return RegelAnwenden(eins_bis_drei, w);
    };
    felder.push_back(feld(2, &c));
    felder.back().hoch = [] { return 0; };
    Formularfeld t = feld(3, nullptr);
    t.art = Feldinhalt::Text;
    t.text = &name;
    t.feld.FeldVerboten = "\"";
    felder.push_back(t);
    for (const Formularfeld& f : felder) FeldZeigen(s, f);
  }

  // Runs the form from `start`; nullopt when the keys ran out first.
  std::optional<Formularende> Laufen(const std::vector<Taste>& tasten, int start = 0) {
    for (Taste t : tasten) terminal.Dazu(t);
    try {
      return FormularAusfuehren(s, felder, start);
    } catch (const SkriptEnde&) {
      return std::nullopt;
    }
  }
};

TEST(Formular, WalksTheFieldsThroughEveryOutcome) {
  Formularlauf l;
  // field 0: Enter at once keeps 7; field 1: 5 is refused and the field
  // re-opened blank, 3 is taken; field 2: Up at once leads to field 0, where
  // Up at once stays; Down keeps 7; field 1: Enter keeps 3 (checked again);
  // field 2: 4.25 typed, Up off the first cell beeps, back on the first cell
  // Up takes it and leads to field 0; then Enter through to the text field,
  // which refuses the quote and takes the name; the form is done.
  const auto ende =
      l.Laufen({Eingabe(), Z('5'),    Eingabe(), Z('3'),  Eingabe(), Hoch(),    Hoch(),
                Runter(),  Eingabe(), Z('4'),    Z('.'),  Z('2'),    Z('5'),    Hoch(),
                Links(),   Links(),   Links(),   Links(), Hoch(),    Eingabe(), Eingabe(),
                Eingabe(), Z('N'),    Z('"'),    Z('e'),  Z(' '),    Z('u'),    Eingabe()});
  ASSERT_EQ(ende, Formularende::Fertig);
  EXPECT_EQ(l.geoeffnet, (std::vector<int>{0, 1, 1, 2, 0, 0, 1, 2, 0, 1, 2, 3}));
  EXPECT_EQ(l.a, 7);
  EXPECT_EQ(l.b, 3);
  EXPECT_EQ(l.c, 4.25);
  EXPECT_EQ(l.name, "Ne\xFFu");
  EXPECT_EQ(l.terminal.Klingelzahl(), 1);
  // every value in its display format at the display column, the editor
  // column blanked
  EXPECT_EQ(l.Text(5, 20, 5), "  7.0");
  EXPECT_EQ(l.Text(6, 20, 5), "  3.0");
  EXPECT_EQ(l.Text(7, 20, 5), "  4.3");
  EXPECT_EQ(l.Text(8, 20, 5), " Ne\u00A0u") << "FFh shows as a blank";
  EXPECT_EQ(l.Attr(7, 21), 0x1F);
  EXPECT_EQ(l.Text(21, 3, 7), "Hilfe 3");
  EXPECT_EQ(l.Attr(21, 3), 0x1A);
}

TEST(Formular, RefusedValueStaysStoredUntilAValidOneComes) {
  Formularlauf l;
  EXPECT_FALSE(l.Laufen({Z('9'), Eingabe()}, 1));
  EXPECT_EQ(l.b, 9);
  EXPECT_EQ(l.Text(6, 20, 4), "    ") << "the refused field is shown empty";
  EXPECT_EQ(l.terminal.LetztesBild().cursorZeile, 6);
  // Up on the untouched re-opened field leaves it without a check
  l.geoeffnet.clear();
  l.terminal.Dazu(Hoch());
  try {
    // the re-opened field is still waiting: Up goes on from there
    l.terminal.Dazu(Hoch());
    FormularAusfuehren(l.s, l.felder, 1);
  } catch (const SkriptEnde&) {
  }
  EXPECT_EQ(l.geoeffnet, (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(l.b, 9);
}

TEST(Formular, HelpIsWrittenAgainOnlyWhenTheFieldSaysSo) {
  for (bool wieder : {true, false}) {
    Formularlauf l;
    l.felder[1].hilfeBeiWiederholung = wieder;
    int hilfen = 0;
    l.felder[1].hilfe = [&hilfen] {
      ++hilfen;
      return std::string("Hilfe 1");
    };
    EXPECT_FALSE(l.Laufen({Z('9'), Eingabe()}, 1));
    EXPECT_EQ(hilfen, wieder ? 2 : 1);
  }
}

TEST(Formular, UpOnTheFirstFieldCanLeaveTheFormBackwards) {
  Formularlauf l;
  l.rueckwaerts = true;
  EXPECT_EQ(l.Laufen({Z('2'), Links(), Hoch()}), Formularende::Zurueck);
  EXPECT_EQ(l.a, 2) << "Up after editing takes the value before leaving";
  EXPECT_EQ(l.Text(5, 20, 5), "  2.0");
}

TEST(Formular, WeiterChoosesTheNextFieldAndEscLeavesForTheMenu) {
  Formularlauf l;
  l.felder[0].weiter = [] { return 2; };
  l.felder[2].weiter = [] { return kFormularFertig; };
  EXPECT_EQ(l.Laufen({Eingabe(), Eingabe()}), Formularende::Fertig);
  EXPECT_EQ(l.geoeffnet, (std::vector<int>{0, 2}));

  l.terminal.Tippen("12");
  l.terminal.Dazu(Esc());
  EXPECT_THROW(FormularAusfuehren(l.s, l.felder, 2), WeiterImHauptmenue);
  EXPECT_EQ(l.c, 0) << "the field being edited keeps its value";
}

TEST(Formular, TakeoverSeesHowTheFieldWasLeft) {
  Formularlauf l;
  l.felder[2].pruefen = [&l](double& w, const Feldergebnis& e) {
    if (e.FeldUebernahme == FeldUebernahme::An) w = l.a;
    return true;
  };
  l.c = 1;
  EXPECT_FALSE(l.Laufen({Runter()}, 2));
  EXPECT_EQ(l.c, 1) << "Down keeps the value";
  EXPECT_FALSE(l.Laufen({Eingabe()}, 2));
  EXPECT_EQ(l.c, 7) << "Enter on the untouched field takes the other value";
}

}  // namespace
}  // namespace kalvora
