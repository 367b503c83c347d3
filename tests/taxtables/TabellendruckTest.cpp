// Printing a table: F3 pauses it, A abandons it with the page end, and the
// printer faults on the way.
#include "taxtables/Tabellenschirm.h"

#include <gtest/gtest.h>

#include <string>

#include "common/Laufzeitfehler.h"
#include "support/Schirmvergleich.h"
#include "taxtables/Tabellenlauf.h"

namespace kalvora {
namespace {

TEST(Tabellenschirm, F3PausesAndWContinuesWhereItStopped) {
  Tabellenlauf l;
  // a key typed while printing is dropped; F3 at the look before the 22nd
  // output; the question ignores q
  EXPECT_EQ(l.Drucken("1", "3000", "3100",
                      [](SkriptTerminal& t) {
                        t.Pause(10);
                        t.Dazu(Z('x'));
                        t.Pause(9);
                        for (Taste k : {kF3, Z('q'), Z('w')}) t.Dazu(k);
                      }),
            Ende::Gedruckt);
  const std::string alles = MonatBis3100Gedruckt(l.s.steuerung);
  EXPECT_EQ(l.drucker.Bytes(), alles);
  EXPECT_EQ(l.drucker.Versuche(), Zeilenzahl(alles)) << "every line once";
  // the pause waited for its keys on the abandon-or-continue line
  ASSERT_GE(l.hilfezeilen.size(), 2u);
  EXPECT_EQ(l.hilfezeilen[l.hilfezeilen.size() - 2], kAbbruchWeiter);
  EXPECT_EQ(l.hilfezeilen.back(), kAbbruchWeiter);
  EXPECT_EQ(l.Text(21, 3, 76), kStopp);
  EXPECT_EQ(l.Attr(21, 3), kTitel) << "after W the stop line is in the title colours";
}

TEST(Tabellenschirm, F3AndAAbandonsWithThePageEnd) {
  Tabellenlauf l(3);
  EXPECT_EQ(l.Drucken("1", "3000", "3100",
                      [](SkriptTerminal& t) {
                        t.Pause(20);
                        t.Dazu(kF3);
                        t.Dazu(Z('A'));
                      }),
            Ende::Gedruckt);
  const std::string alles = MonatBis3100Gedruckt(l.s.steuerung);
  // 21 outputs went out before the 22nd looked for F3; then the form feed
  std::size_t pos = 0;
  for (int i = 0; i < 21; ++i) pos = alles.find("\r\n", pos) + 2;
  EXPECT_EQ(l.drucker.Bytes(), alles.substr(0, pos) + "\f\r\n");
  EXPECT_EQ(l.drucker.Beendet(), 1);
}

TEST(Tabellenschirm, PaperFaultInTheMiddleWithWPrintsTheFailedLineOnce) {
  Tabellenlauf l;
  l.drucker.FehlerBeiZeile(12, KeinPapier);
  // 11 looks for F3 before the failing line; the message's key; a key the
  // question ignores; W
  EXPECT_EQ(l.Drucken("1", "3000", "3100",
                      [](SkriptTerminal& t) {
                        t.Pause(11);
                        for (Taste k : {Z(' '), Z('x'), Z('W')}) t.Dazu(k);
                      }),
            Ende::Gedruckt);
  const std::string alles = MonatBis3100Gedruckt(l.s.steuerung);
  EXPECT_EQ(l.drucker.Bytes(), alles);
  EXPECT_EQ(l.drucker.Versuche(), Zeilenzahl(alles) + 1) << "the failed line tried twice";
  EXPECT_EQ(l.Attr(21, 3), kHinweis) << "after a fault the stop line is in the message colours";
  EXPECT_EQ(l.Text(21, 3, 76), kStopp);
}

TEST(Tabellenschirm, PrinterFaultsThatAbandonStillSendThePageEnd) {
  struct Fall {
    int code;
    std::vector<Taste> tasten;  // after the keys read by the F3 watch
  };
  const Fall faelle[] = {
      {KeinPapier, {Z(' '), Z('a')}},
      {GeraeteFehler, {Z(' '), Z('A')}},
      {GeraetZeitueberschreitung, {Z(' ')}},
  };
  for (const Fall& f : faelle) {
    Tabellenlauf l;
    l.drucker.FehlerBeiZeile(12, f.code);
    EXPECT_EQ(l.Drucken("1", "3000", "3100",
                        [&f](SkriptTerminal& t) {
                          t.Pause(11);
                          for (Taste k : f.tasten) t.Dazu(k);
                        }),
              Ende::Gedruckt)
        << f.code;
    const std::string alles = MonatBis3100Gedruckt(l.s.steuerung);
    std::size_t pos = 0;
    for (int i = 0; i < 11; ++i) pos = alles.find("\r\n", pos) + 2;
    EXPECT_EQ(l.drucker.Bytes(), alles.substr(0, pos) + "\r\n") << f.code;
    EXPECT_EQ(l.drucker.Beendet(), 1);
  }
}

TEST(Tabellenschirm, AFaultWithTheLastBlockGetsTheChoiceBeforeThePageEnd) {
  Tabellenlauf l;
  l.drucker.FehlerBeimAbschicken(KeinPapier);
  EXPECT_EQ(l.Drucken("1", "3000", "3000",
                      [](SkriptTerminal& t) {
                        t.Pause(11);
                        t.Dazu(Z(' '));
                        t.Dazu(Z('W'));
                      }),
            Ende::Gedruckt);
  EXPECT_EQ(l.hilfezeilen.back(), kAbbruchWeiter);
  EXPECT_EQ(l.drucker.Bytes(), MonatGedruckt(l.s.steuerung));
  EXPECT_EQ(l.drucker.Beendet(), 1);
}

TEST(Tabellenschirm, AFailingPageEndIsPassedOver) {
  Tabellenlauf l;
  l.drucker.FehlerBeiZeile(3 + 4 + 5 + 1, KeinPapier, true);
  EXPECT_EQ(l.Drucken("1", "3000", "3000",
                      [](SkriptTerminal& t) {
                        t.Pause(11);
                        t.Dazu(Z(' '));
                      }),
            Ende::Gedruckt);
  const std::string alles = MonatGedruckt(l.s.steuerung);
  EXPECT_EQ(l.drucker.Bytes(), alles.substr(0, alles.size() - 2));
  EXPECT_EQ(l.drucker.Beendet(), 0);
  EXPECT_EQ(l.drucker.Abgebrochen(), 1);
}

}  // namespace
}  // namespace kalvora
