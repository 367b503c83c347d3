// Amounts too wide for their pattern: every figure stays inside its field and
// shows the overflow mark "%" with the leading characters that fit, so that the
// frame, the divider and the fields' brackets stay whole, and a shorter figure
// written later leaves nothing of the longer one behind.
//
// The cases pay no wage tax (class 0), no church tax and no insurance (fund 0,
// the three flags 0), so that the only deduction is the chamber levy of the
// example master data: 0.15 % from 1000 DM on, at most 20 DM. Hence:
//   9999999 DM gross: levy 20.00, net wage 9999979.00; with Abzug/Zuzahlung
//     9999999: payout 19999978.00, ten digits and the point, too wide;
//   3000 DM gross: levy 3000 * 0.15 % = 4.50, net wage 2995.50;
//   a wanted net wage of 9999999.99: gross wage 9999999.99 + 20 = 10000019.99;
//   less a direct insurance contribution of 4200 (outside social insurance):
//     gross 9995799.00, net wage 9995779.00, payout 19995778.00.
#include <gtest/gtest.h>

#include "netwage/Nettolauf.h"
#include "support/Schirmvergleich.h"

namespace kalvora {
namespace {

// Queues the keystrokes these tests share. It is a plain struct and no gtest fixture, although the
// suite has the same name: each test builds its own `l`, so no form entries or recorded pages pass
// from one test to the next. The helpers type by position, so a field added to the form or moved
// within it shifts the entries after it.
struct Ueberlauf : Nettolauf {
  // Entry 1 or 5 and the form up to the wage: no tax, no insurance.
  void OhneAbzuege(int eintrag) {
    // Eintrag counts from the top of the first menu: entry 1 is a bare Enter, entry 5 is four
    // times Down and then Enter.
    Eintrag(eintrag);
    // Twelve entries, one for each field above the wage, in screen order. The zeros go to the
    // health fund, pension, unemployment, care, church tax and, after one skipped field, the tax
    // class. Each "" is a bare Enter that leaves the field as it stands: table, table type, age
    // relief, child allowance, tax allowance and pension payments. The next key typed lands in the
    // wage field, in either mode.
    Felder({"", "", "0", "0", "0", "0", "0", "", "0", "", "", ""});
  }
  // Fills in the whole gross-to-net form, so the result screen is up after its last Enter. A test
  // can go on from there with a key of that screen, such as Enter or V.
  void Brutto9999999() {
    OhneAbzuege(1);
    // The wage, then two bare Enters that take it over as taxable and insurable wage, then
    // Abzug/Zuzahlung. 0.15 % of 9999999 would be about 15000 DM, so the levy stands at its 20 DM
    // cap. The second 9999999 is what pushes the payout over the width, since wage and net wage
    // still fit.
    Felder({"9999999", "", "", "9999999"});
  }
};

// Both sides of the limit on one page: 9999979.00 has ten characters and fills its field exactly,
// while 19999978.00 has eleven and does not fit.
TEST(Ueberlauf, PayoutTooWideStaysInsideThePanel) {
  Ueberlauf l;
  l.Brutto9999999();
  // The calls above merely queue keys. The dialog runs here, so the whole input must be in place
  // before this call.
  l.Laufen();
  // Compares the whole page, frame included, so a figure one column too long shows up as a broken
  // border. In the payout the mark takes one of the ten columns and the first nine characters
  // follow it: 19999978.00 becomes %19999978. and the pfennigs are lost.
  EXPECT_SCHIRM(l.konsole, R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                 N E T T O L O H N B E R E C H N U N G   '94                  ║
╠═════════════════════════════════════╤════════════════════════════════════════╣
║ Steuertabelle..... < 1>             │ Bruttoarbeitslohn.......... 9999999.00 ║
║ Tabellenart....... < 1>             │ - Lohnsteuer...............       0.00 ║
║ Krankenkasse...... < 0>             │ - Kirchensteuer............       0.00 ║
║ Rentenversich.pfl. < 0>             │ - Krankenversicherung......       0.00 ║
║ Arb.l.versich.pfl. < 0>             │ - Rentenversicherung.......       0.00 ║
║ Pflegeversich.pfl. < 0>             │ - Arbeitslosenversicherung.       0.00 ║
║ Kirchensteuerpfl.. < 0>             │ - Pflegeversicherung.......       0.00 ║
║ Altersentl.betrag. < 0>             │ - Arbeitskammer............      20.00 ║
║ Steuerklasse...... < 0>             │                             ────────── ║
║ Kinderfreibeträge. <  0.0>          │   NETTOLOHN                 9999979.00 ║
║ Freibetrag........ <       0.00>    │ + Abzug/Zuzahlung.......... 9999999.00 ║
║ Versorgungsbezüge. <       0.00>    │                             ────────── ║
║ BRUTTOLOHN........ < 9999999.00>    │   AUSZAHLUNG                %19999978. ║
║ Steuerpflichtig... < 9999999.00>    │                             ========== ║
║ Sozialvers.pfl.... < 9999999.00>    │                                        ║
║ Abzug/Zuzahlung... < 9999999.00>    │                                        ║
╠═════════════════════════════════════╧════════════════════════════════════════╣
║ ESC = Hauptmenü  <D> = Drucken  <V> = Direktvers.   <──┘ Nächste Berechnung  ║
╚══════════════════════════════════════════════════════════════════════════════╝



)");
}

// Two calculations in one dialog, the wide one first, so that the second has longer figures to
// overwrite on the form as well as on the panel.
TEST(Ueberlauf, AShorterFigureLeavesNoOldDigits) {
  Ueberlauf l;
  l.Brutto9999999();
  l.terminal.Dazu(Eingabe());  // back to the wage field
  // The dialog returns to the wage field and not to the top of the form, so four entries are
  // enough. The two bare Enters take over the new wage of 3000, not the old one. The last field
  // needs a typed 0, because a bare Enter would keep the 9999999 from the first round.
  l.Felder({"3000", "", "", "0"});
  l.Laufen();
  // The payout field is the critical one: %19999978. has to give way to 2995.50 with three blanks
  // before it, and neither the mark nor a leading digit may remain. The levy is now below its cap,
  // so it changes too, from 20.00 to 4.50.
  EXPECT_SCHIRM(l.konsole, R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                 N E T T O L O H N B E R E C H N U N G   '94                  ║
╠═════════════════════════════════════╤════════════════════════════════════════╣
║ Steuertabelle..... < 1>             │ Bruttoarbeitslohn..........    3000.00 ║
║ Tabellenart....... < 1>             │ - Lohnsteuer...............       0.00 ║
║ Krankenkasse...... < 0>             │ - Kirchensteuer............       0.00 ║
║ Rentenversich.pfl. < 0>             │ - Krankenversicherung......       0.00 ║
║ Arb.l.versich.pfl. < 0>             │ - Rentenversicherung.......       0.00 ║
║ Pflegeversich.pfl. < 0>             │ - Arbeitslosenversicherung.       0.00 ║
║ Kirchensteuerpfl.. < 0>             │ - Pflegeversicherung.......       0.00 ║
║ Altersentl.betrag. < 0>             │ - Arbeitskammer............       4.50 ║
║ Steuerklasse...... < 0>             │                             ────────── ║
║ Kinderfreibeträge. <  0.0>          │   NETTOLOHN                    2995.50 ║
║ Freibetrag........ <       0.00>    │ + Abzug/Zuzahlung..........       0.00 ║
║ Versorgungsbezüge. <       0.00>    │                             ────────── ║
║ BRUTTOLOHN........ <    3000.00>    │   AUSZAHLUNG                   2995.50 ║
║ Steuerpflichtig... <    3000.00>    │                             ========== ║
║ Sozialvers.pfl.... <    3000.00>    │                                        ║
║ Abzug/Zuzahlung... <       0.00>    │                                        ║
╠═════════════════════════════════════╧════════════════════════════════════════╣
║ ESC = Hauptmenü  <D> = Drucken  <V> = Direktvers.   <──┘ Nächste Berechnung  ║
╚══════════════════════════════════════════════════════════════════════════════╝



)");
}

// The typed amount is the largest that fits in ten characters, so the gross wage found for it has
// to overflow.
TEST(Ueberlauf, SearchForAWantedNetWageOfAlmostTenMillion) {
  Ueberlauf l;
  l.OhneAbzuege(5);
  // Two entries instead of four: in this mode the taxable and insurable wage are not asked for
  // (the form shows "entfällt"), so the bare Enter belongs to Abzug/Zuzahlung.
  l.Felder({"9999999.99", ""});
  l.Laufen();
  // Just the gross wage carries the mark: 10000019.99 is cut to %10000019. while the net wage, 20
  // DM lower, fits exactly. With no Abzug/Zuzahlung the payout equals the net wage and fits as
  // well.
  EXPECT_SCHIRM(l.konsole, R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                 N E T T O       ──>     B R U T T O   '94                    ║
╠═════════════════════════════════════╤════════════════════════════════════════╣
║ Steuertabelle..... < 1>             │ Bruttoarbeitslohn.......... %10000019. ║
║ Tabellenart....... < 1>             │ - Lohnsteuer...............       0.00 ║
║ Krankenkasse...... < 0>             │ - Kirchensteuer............       0.00 ║
║ Rentenversich.pfl. < 0>             │ - Krankenversicherung......       0.00 ║
║ Arb.l.versich.pfl. < 0>             │ - Rentenversicherung.......       0.00 ║
║ Pflegeversich.pfl. < 0>             │ - Arbeitslosenversicherung.       0.00 ║
║ Kirchensteuerpfl.. < 0>             │ - Pflegeversicherung.......       0.00 ║
║ Altersentl.betrag. < 0>             │ - Arbeitskammer............      20.00 ║
║ Steuerklasse...... < 0>             │                             ────────── ║
║ Kinderfreibeträge. <  0.0>          │   NETTOLOHN                 9999999.99 ║
║ Freibetrag........ <       0.00>    │ + Abzug/Zuzahlung..........       0.00 ║
║ Versorgungsbezüge. <       0.00>    │                             ────────── ║
║ NETTOLOHN......... < 9999999.99>    │   AUSZAHLUNG                9999999.99 ║
║ Steuerpflichtig... <  entfällt >    │                             ========== ║
║ Sozialvers.pfl.... <  entfällt >    │                                        ║
║ Abzug/Zuzahlung... <       0.00>    │                                        ║
╠═════════════════════════════════════╧════════════════════════════════════════╣
║ ESC ==> Hauptmenü           <D> = Drucken           <──┘ Nächste Berechnung  ║
╚══════════════════════════════════════════════════════════════════════════════╝



)");
}

// After that search the gross-to-net form shows the taxable and insurable
// wage the search left in the case.
TEST(Ueberlauf, FormFieldKeepsItsBrackets) {
  Ueberlauf l;
  l.OhneAbzuege(5);
  l.Felder({"9999999.99", ""});
  // Esc leaves the result screen for the menu. The case and the dialog state belong to `l` and
  // outlast the dialog, which is how the figures reach the other form.
  l.terminal.Dazu(Esc());
  // This is a bare Enter, so it relies on the menu standing on entry 1 again, although entry 5 was
  // chosen before.
  l.Eintrag(1);
  l.Laufen();
  // No key is typed into the form, so it shows what it starts with: the panel is still empty and
  // the help line belongs to the first field. The wage field holds the 9999999.99 typed as net
  // wage, while the two fields below it hold the gross wage found, 10000019.99, cut to ten
  // characters so that the closing bracket keeps its column.
  EXPECT_SCHIRM(l.konsole, R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                 N E T T O L O H N B E R E C H N U N G   '94                  ║
╠═════════════════════════════════════╤════════════════════════════════════════╣
║ Steuertabelle..... < 1>             │                                        ║
║ Tabellenart....... < 1>             │                                        ║
║ Krankenkasse...... < 0>             │                                        ║
║ Rentenversich.pfl. < 0>             │                                        ║
║ Arb.l.versich.pfl. < 0>             │                                        ║
║ Pflegeversich.pfl. < 0>             │                                        ║
║ Kirchensteuerpfl.. < 0>             │                                        ║
║ Altersentl.betrag. < 0>             │                                        ║
║ Steuerklasse...... < 0>             │                                        ║
║ Kinderfreibeträge. <  0.0>          │                                        ║
║ Freibetrag........ <       0.00>    │                                        ║
║ Versorgungsbezüge. <       0.00>    │                                        ║
║ BRUTTOLOHN........ < 9999999.99>    │                                        ║
║ Steuerpflichtig... < %10000019.>    │                                        ║
║ Sozialvers.pfl.... < %10000019.>    │                                        ║
║ Abzug/Zuzahlung... <       0.00>    │                                        ║
╠═════════════════════════════════════╧════════════════════════════════════════╣
║ 1 Monatstabelle     2 Tagestabelle     3 Wochentabelle     4 Jahrestabelle   ║
╚══════════════════════════════════════════════════════════════════════════════╝



)");
}

// The comparison replaces the form on the left with a second panel, whose amounts end one column
// before the divider. A payout written at full length would run into it.
TEST(Ueberlauf, ComparisonStaysLeftOfTheDivider) {
  Ueberlauf l;
  l.Brutto9999999();
  // V acts at once, without Enter, and works on the gross-to-net result, so the form must be
  // complete before it.
  l.terminal.Tippen("V");
  // The contribution comes first and lowers the gross wage: 9999999 - 4200 = 9995799. The levy
  // stays at its cap of 20, which gives 9995779 net.
  l.Felder({"4200", "0"});
  l.Laufen();
  // Both payouts overflow side by side, %19995778. and %19999978., each in its own field. They
  // differ by exactly the 4200 contribution, since the levy and Abzug/Zuzahlung are the same in
  // both panels.
  EXPECT_SCHIRM(l.konsole, R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                 N E T T O L O H N B E R E C H N U N G   '94                  ║
╠═════════════════════════════════════╤════════════════════════════════════════╣
║ Bruttoarbeitslohn....... 9995799.00 │ Bruttoarbeitslohn.......... 9999999.00 ║
║ - Lohnsteuer............       0.00 │ - Lohnsteuer...............       0.00 ║
║ - Kirchensteuer.........       0.00 │ - Kirchensteuer............       0.00 ║
║ - Krankenversicherung...       0.00 │ - Krankenversicherung......       0.00 ║
║ - Rentenversicherung....       0.00 │ - Rentenversicherung.......       0.00 ║
║ - Arbeitsl.versich......       0.00 │ - Arbeitslosenversicherung.       0.00 ║
║ - Pflegeversicherung....       0.00 │ - Pflegeversicherung.......       0.00 ║
║ - Arbeitskammer.........      20.00 │ - Arbeitskammer............      20.00 ║
║                          ────────── │                             ────────── ║
║   NETTOLOHN              9995779.00 │   NETTOLOHN                 9999979.00 ║
║ + Abzug/Zuzahlung....... 9999999.00 │ + Abzug/Zuzahlung.......... 9999999.00 ║
║                          ────────── │                             ────────── ║
║   AUSZAHLUNG             %19995778. │   AUSZAHLUNG                %19999978. ║
║                          ========== │                             ========== ║
║                                     │                                        ║
║                                     │                                        ║
╠═════════════════════════════════════╧════════════════════════════════════════╣
║ ESC = Nettolohnberechnung <E> = Ersparnis anzeigen  <──┘ Nächste Berechnung  ║
╚══════════════════════════════════════════════════════════════════════════════╝



)");
}

}  // namespace
}  // namespace kalvora
