/*
 * Checks the written-out calculation that explains each deduction against figures worked out in
 * the comments beside them. Most tests build a case, set the fields their scenario needs and call
 * PrueftSchritte, which runs the real calculation, renders the explanation of one deduction and
 * looks for the expected steps in order. A step can therefore fail through the calculation or
 * through its wording. The last test compares the whole net wage list instead.
 */
#include "ansicht/Rechenweg.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Abrechnung.h"
#include "engine/Abzuege.h"
#include "engine/Beispielfall.h"

namespace kalvora {
namespace {

Stammdaten Stamm() {
  return GeliefertesStamm();
}

Lohnfall Fall(double lohn, double klasse) {
  return MonatsFall(lohn, klasse);
}

// An expected step: words the line contains, and its figure as written.
using Schritt = std::pair<std::string_view, std::string_view>;

const Abzug& Zeile(Abzugsart art) {
  for (const Abzug& a : kAbzuege)
    if (a.art == art) return a;
  // The exception ends the test with a failure where there would be no entry to refer to.
  throw std::logic_error("no such deduction");
}

// Each expected step is found, in this order, among the lines of the
// deduction's Rechenweg (lines between them are allowed).
void PrueftSchritte(Lohnfall f, Abzugsart art, const std::vector<Schritt>& erwartet) {
  // One set of master data serves both the calculation and the explanation, so the rates and
  // ceilings named in the lines are the ones calculated with.
  const Stammdaten s = Stamm();
  Abrechnungsweg weg;
  // Fills the deductions into `f` and the steps into `weg`. `f` is this function's own copy, so a
  // test can pass the same case again for the next deduction.
  Abrechnung(f, s, weg);
  const std::vector<Rechenwegzeile> zeilen = Rechenweg(Zeile(art), weg, f, s);
  // Collected before the search so that a failure can print the whole explanation, not just the
  // step that was not found.
  std::string alle;
  for (const Rechenwegzeile& z : zeilen) alle += "  " + z.text + " | " + z.betrag + "\n";
  // Runs through all expected steps without going back. With lines A, B, C the steps A, C are
  // found, but C, A are not, because after C only later lines are looked at.
  std::size_t i = 0;
  for (const auto& [worte, betrag] : erwartet) {
    // The words need only occur in the line, but the figure must be equal; an empty figure matches
    // only a line without one. The comparison is by bytes, so the signs −, × and ÷ must be typed
    // as the explanation writes them: a plain hyphen finds nothing.
    while (i < zeilen.size() &&
           !(zeilen[i].text.find(worte) != std::string::npos && zeilen[i].betrag == betrag))
      ++i;
    // Leaves only this function when it fails; further calls of PrueftSchritte in the same test
    // still run.
    ASSERT_LT(i, zeilen.size()) << "missing, in order: \"" << worte << "\" | " << betrag
                                << "\nRechenweg:\n"
                                << alle;
    // Steps past the line found, so that one line cannot satisfy two expected steps.
    ++i;
  }
}

TEST(Rechenweg, ClassOneMonthShowsTheStepTheVorsorgepauschaleTheTariffAndTheTwelfth) {
  // Figures are shown with two decimals while the calculation goes on with the full value:
  // 6.483,60 stands for 6483.5982, 236,80 for 236.8016. The comparison with 1.564 is the upper
  // bound of class I: 5298 is not below it, so no second calculation without allowances follows,
  // unlike in the pension test below, where the tax is 585.
  PrueftSchritte(Fall(3000, 1), Abzugsart::Lohnsteuer,
                 {
                     // 12 x (3000 + 0.01 - 0) = 36000.12: the pfennig added per period.
                     {"12 × (3.000,00 + 0,01 − 0,00)", "36.000,12"},
                     // (36000.12 - 55.99) / 54 = 35944.13 / 54 = 665.632037.. -> 665.63203;
                     // not whole: 55.99 + 54 x 666 = 36019.99.
                     {"(36.000,12 − 55,99) ÷ 54, auf 5 Stellen abgeschnitten", "665,63203"},
                     {"55,99 + 54 × 666", "36.019,99"},
                     {"Arbeitnehmer-Pauschbetrag", "2.000,00"},
                     {"Sonderausgaben-Pauschbetrag", "108,00"},
                     // v = 6000 - 0.16 x 36019.99 = 6000 - 5763.1984 = 236.8016
                     {"Vorwegabzug 6.000,00 − 0,16 × 36.019,99", "236,80"},
                     // p = 0.18 x 36019.99 = 6483.5982; r = p - v = 6246.7966
                     {"0,18 × Jahresarbeitslohn 36.019,99", "6.483,60"},
                     {"Rest: 6.483,60 − 236,80", "6.246,80"},
                     {"Teil 1", "236,80"},
                     {"Teil 2: der Rest, höchstens 2.610,00", "2.610,00"},
                     // (6246.7966 - 2610) / 2 = 1818.3983 -> 1819, at most 1305
                     {"÷ 2 = 1.818,3983", "1.305,00"},
                     {"236,80 + 2.610,00 + 1.305,00", "4.151,80"},
                     // 4151.8016 / 54 = 76.88.. -> 54 x 76 = 4104
                     {"Vielfaches von 54", "4.104,00"},
                     // 36019.99 - 2000 - 108 - 4104
                     {"zu versteuerndes Einkommen", "29.807,99"},
                     {"Grundtarif", ""},
                     // 54 x floor(29807.99 / 54) = 54 x 551 = 29754
                     {"Tabellenstufe", "29.754,00"},
                     // y = (29754 - 8100) / 10000 = 2.1654
                     {"Zone 3, Progressionszone", "2,1654"},
                     // p = 2.1654 x 151.94 = 329.0106.. -> 329.010
                     {"p = y × 151,94, auf Tausendstel abgeschnitten", "329,01"},
                     // 2.1654 x 2229.01 = 4826.698254; + 472 = 5298.698254 -> 5298
                     {"⌊2,1654 × (329,01 + 1.900) + 472⌋ = ⌊5.298,6983…⌋", "5.298,00"},
                     {"5.298 liegt nicht unter 1.564", ""},
                     // floor(100 x 5298 / 12) / 100 = floor(44150) / 100
                     {"⌊100 × 5.298 ÷ 12⌋ ÷ 100 = ⌊44.150⌋ ÷ 100", "441,50"},
                 });
  // Builds on the wage tax of the steps above. The result is cut, not rounded: 39.735 would round
  // to 39.74, but 39.73 is expected.
  PrueftSchritte(Fall(3000, 1), Abzugsart::Kirchensteuer,
                 {// 9 x 441.50 x 0.0100000001 = 39.735000.. -> 39.73
                  {"= Bemessungsgrundlage: 441,50 − 0,00", "441,50"},
                  {"9 × 441,50 × 0,0100000001", "39,73"}});
  // The wage of 3000 is below the ceiling of 5700 and is taken whole. The employee's half is 13.9
  // x 3000 / 2 = 20850, brought to marks by the last factor.
  PrueftSchritte(Fall(3000, 1), Abzugsart::Krankenversicherung,
                 {{"Beitragsbemessungsgrenze", "5.700,00"},
                  {"Grenze nicht überschritten", "3.000,00"},
                  // 13.9 x 3000 / 2 x 0.0100000001 = 208.5000021 -> 208.50
                  {"13,9 × 3.000,00 ÷ 2 × 0,0100000001 = 208,50000209", "208,50"}});
  // The factor a hair above a hundredth matters for the cut: 100 times the product is 450.0000045
  // and is cut to 450, while a product just below 4.50 would be cut to 449 and lose a pfennig. The
  // maximum of 8.55 is not reached here, so its line carries no figure.
  PrueftSchritte(Fall(3000, 1), Abzugsart::Arbeitskammer,
                 {{"erhoben ab einem Lohn von 560,00: erreicht", "3.000,00"},
                  {"Satz der Arbeitskammer", "0,15 %"},
                  // 0.15 x 3000 x 0.0100000001 = 450 x 0.0100000001 = 4.500000045
                  {"0,15 × 3.000,00 × 0,0100000001", "4,50000005…"},
                  {"höchstens 8,55", ""},
                  // floor(450.0000045) x 0.010000000001 = 4.50000000045
                  {"⌊100 × 4,50000005…⌋ × 0,010000000001", "4,50"}});
}

TEST(Rechenweg, PensionAndOldAgeReliefShowTheAnnualPensionAndTheReliefExamined) {
  Lohnfall f = Fall(1450, 1);
  // Part of the 1450, not added to it: the year's 1200 is taken out of 17400.12 before the old age
  // relief is worked out on the remaining 16200.12.
  f.Versorgungsbezuege = 100;
  // Brings in the relief, which is worked out as 6480.05 and held to its maximum of 3720.
  f.Altersentlastung = 1;
  // The explanation goes through the tariff twice. The tax of 585 is below 1564, so the tax
  // without the two allowances, 1266, is worked out as well and gives the limit of 684; 585 is not
  // above it and stays. Words such as "zu versteuerndes Einkommen" occur in both passes, and order
  // and figure tell them apart: 8.747,99 first, then 12.203,99.
  PrueftSchritte(
      f, Abzugsart::Lohnsteuer,
      {
          {"12 × (1.450,00 + 0,01 − 0,00)", "17.400,12"},
          {"Versorgungsbezüge im Jahr: 12 × 100,00", "1.200,00"},
          // 0.4 x 1200 + 0.009 = 480.009 -> 480.00
          {"Versorgungs-Freibetrag: 0,4 × 1.200,00 + 0,009", "480,00"},
          // 0.4 x (17400.12 - 1200 = 16200.12) + 0.009 = 6480.057 -> 6480.05, at most 3720
          {"(17.400,12 − 1.200,00 Versorgungsbezüge = 16.200,12) + 0,009", "6.480,05"},
          {"höchstens 3.720,00", "3.720,00"},
          // 17400.12 - 480 - 3720 = 13200.12
          {"17.400,12 − 480,00 − 3.720,00", "13.200,12"},
          // (13200.12 - 55.99) / 54 = 243.409814.. -> 55.99 + 54 x 244 = 13231.99
          {"55,99 + 54 × 244", "13.231,99"},
          // v = 6000 - 2117.1184 = 3882.8816 > p = 2381.7582: r = 0, a = p
          {"Rest: 2.381,76 − 3.882,88, mindestens 0", "0,00"},
          // 2381.7582 -> 54 x 44 = 2376
          {"Vielfaches von 54", "2.376,00"},
          // 13231.99 - 2000 - 108 - 2376 = 8747.99; step 54 x 161 = 8694
          {"zu versteuerndes Einkommen", "8.747,99"},
          // y = 594 / 10000; p = 9.0252.. -> 9.025; 0.0594 x 1909.025 + 472 = 585.39..
          {"y = (8.694 − 8.100) ÷ 10.000", "0,0594"},
          {"Steuer", "585,00"},
          {"585 liegt unter 1.564 (Klasse I: Untergrenze 1.038, Obergrenze 1.564)", ""},
          // Without the allowances: 17400.12 -> 55.99 + 54 x 322 = 17443.99;
          // v = 3208.9616, p = 3139.9182 -> 54 x 58 = 3132; zvE 12203.99,
          // step 12150: y = 0.405, p = 61.535, 0.405 x 1961.535 + 472 = 1266.42
          {"am Ende seiner 54-DM-Stufe", "17.443,99"},
          {"Vorsorgepauschale", "3.132,00"},
          {"zu versteuerndes Einkommen", "12.203,99"},
          {"Jahreslohnsteuer ohne diese Freibeträge", "1.266,00"},
          // 3 x (1266 - 1038) = 684; 585 below it stays
          {"Grenze: 3 × (1.266 − 1.038)", "684,00"},
          {"nicht über der Grenze: sie bleibt", "585,00"},
          // 100 x 585 / 12 = 4875
          {"⌊4.875⌋ ÷ 100", "48,75"},
      });
}

TEST(Rechenweg, ClassFiveShowsBothTariffAmountsAndTheMinimum) {
  // The tax is worked out on 2.5 times and on 1.5 times the income, each time halved, taxed and
  // doubled. The difference, 17586 - 8462 = 9124, is more than the minimum of 6453 and becomes the
  // year's tax. Lump sums that do not apply are still expected as lines with 0,00, so leaving such
  // a line out fails the test.
  PrueftSchritte(
      Fall(3000, 5), Abzugsart::Lohnsteuer,
      {
          {"Sonderausgaben-Pauschbetrag: keiner in den Klassen V und VI", "0,00"},
          {"Vorsorgepauschale: keine in den Klassen V und VI", "0,00"},
          // 36019.99 - 2000 = 34019.99; 54 x 629 = 33966
          {"zu versteuerndes Einkommen", "34.019,99"},
          {"Klasse V: zu versteuerndes Einkommen auf ein Vielfaches von 54", "33.966,00"},
          // 2.5 x 33966 = 84915, half 42457.5; y = 3.43575; p = 522.0278.. ->
          // 522.027; 3.43575 x 2422.027 + 472 = 8793.47.. -> 8793, doubled 17586
          {"die Hälfte von 84.915,00", "42.457,50"},
          {"y = (42.457,5 − 8.100) ÷ 10.000", "3,43575"},
          {"p = y", "522,027"},
          {"Steuer", "8.793,00"},
          {"verdoppelt: 2 × 8.793", "17.586,00"},
          // 1.5 x 33966 = 50949, half 25474.5; y = 1.73745; p = 263.9881.. ->
          // 263.988; 1.73745 x 2163.988 + 472 = 4231.82.. -> 4231, doubled 8462
          {"die Hälfte von 50.949,00", "25.474,50"},
          {"y = (25.474,5 − 8.100) ÷ 10.000", "1,73745"},
          {"verdoppelt: 2 × 4.231", "8.462,00"},
          {"Unterschied: 17.586 − 8.462", "9.124,00"},
          // 0.19 x 33966 = 6453.54 -> 6453
          {"Mindeststeuer: 0,19 × 33.966,00 = 6.453,54", "6.453,00"},
          {"der größere Betrag, der Unterschied", "9.124,00"},
          {"gilt nicht in den Klassen V und VI", ""},
          // 100 x 9124 / 12 = 76033.33.. -> 760.33
          {"⌊76.033,3333…⌋ ÷ 100", "760,33"},
      });
}

TEST(Rechenweg, DayTableDividesByTheDaysAndNotesTheTruncatedReduction) {
  Lohnfall f = Fall(500, 1);
  // Switches the case from the month table to the day table; the 500 is then the wage of all five
  // days, 100 a day.
  f.Steuertabelle = 2;
  f.TageWochen = 5;
  f.Kinderfreibetraege = 2;
  // The year's 36003.60 falls into the same 54 mark step as the 36000.12 of the 3000 mark month,
  // so both give 36.019,99; only the child allowances make the income differ, 29807.99 - 8208 =
  // 21599.99. The tax is cut to the pfennig for one day and then multiplied: 5 x 9.16 = 45.80,
  // whereas cutting after the multiplication would give 45.84.
  PrueftSchritte(f, Abzugsart::Lohnsteuer,
                 {
                     {"Steuerpflichtiger Lohn für 5 Tage", "500,00"},
                     {"Lohn eines Tages: 500,00 ÷ 5", "100,00"},
                     // 360 x (100 + 0.01) = 36003.60
                     {"360 × (100,00 + 0,01 − 0,00)", "36.003,60"},
                     // (36003.60 - 55.99) / 54 = 665.6964.. -> 55.99 + 54 x 666
                     {"55,99 + 54 × 666", "36.019,99"},
                     {"Kinderfreibeträge: 2 × 4.104,00", "8.208,00"},
                     // 36019.99 - 2000 - 108 - 4104 - 8208
                     {"zu versteuerndes Einkommen", "21.599,99"},
                     // step 54 x 399 = 21546: y = 1.3446, p = 204.298,
                     // 1.3446 x 2104.298 + 472 = 3301.43..
                     {"Tabellenstufe", "21.546,00"},
                     {"Steuer", "3.301,00"},
                     // 3301 x 0.0027777778 = 9.16944.. -> 9.16; 5 x 9.16
                     {"3.301 × 0,0027777778", "9,16"},
                     {"Lohnsteuer für 5 Tage: 5 × 9,16", "45,80"},
                 });
  // The 8,29 depends on floating point: on paper 0.83 x 2 x 5 is 8.30, but the double lies just
  // below and is cut. Another order of the factors or another number type could change this
  // figure, and the 37,51 with it.
  PrueftSchritte(f, Abzugsart::Kirchensteuer,
                 {
                     // 0.83 x 2 x 5: the double lies just below 8.30
                     {"0,83 je Tag und Kinderfreibetrag × 2 × 5 Tage", "8,29"},
                     {"knapp unter 8,30", ""},
                     {"45,80 − 8,29", "37,51"},
                     // 9 x 37.51 x 0.0100000001 = 3.3759.. -> 3.37
                     {"9 × 37,51 × 0,0100000001", "3,37"},
                 });
  // The ceiling is rounded for one day before the days are multiplied in. The pension insurance
  // below shows the difference: 5 x 253.33 = 1266.65, while 7600 x 5 / 30 would round to 1266.67.
  PrueftSchritte(f, Abzugsart::Krankenversicherung,
                 {// 5700 a month / 30 = 190 a day; 5 days: 950
                  {"je Tag: 5.700,00 im Monat (West) × 1 ÷ 30, auf Pfennig gerundet", "190,00"},
                  {"190,00 je Tag × 5 Tage", "950,00"},
                  {"Grenze nicht überschritten", "500,00"}});
  // 7600 / 30 = 253.333.. -> 253.33 a day; 5 days: 1266.65
  PrueftSchritte(
      f, Abzugsart::Rentenversicherung,
      {{"7.600,00 im Monat (West) × 1 ÷ 30", "253,33"}, {"253,33 je Tag × 5 Tage", "1.266,65"}});
  // The 500 for the five days is held against the same 560,00 as a month's wage in the first test;
  // it stays below, so the contribution is 0,00.
  PrueftSchritte(f, Abzugsart::Arbeitskammer,
                 {{"erhoben ab einem Lohn von 560,00: nicht erreicht", "0,00"}});
}

// The East's day table case of tests/faelle/rechtskreis.py: 1000 DM for 5
// days, 2 child allowances. The ceilings of a day are the month's 4425 and
// 5900 divided by 30, rounded to the pfennig: 147.50 and 196.67.
TEST(Rechenweg, TheCeilingsNameTheRechtskreis) {
  // 1000 is above both ceilings of the East for five days, 737.50 and 983.35, but below the
  // 1266.65 of the West, so one wage shows the ceiling both exceeded and not exceeded.
  Lohnfall f = Fall(1000, 1);
  f.Steuertabelle = 2;
  f.TageWochen = 5;
  f.Kinderfreibetraege = 2;
  f.Rechtskreis = 1;
  // Rounded to the nearest pfennig, unlike the church tax, which is cut: 51.2562505 gives 51.26,
  // where a cut would give 51.25.
  PrueftSchritte(f, Abzugsart::Krankenversicherung,
                 {{"Beitragsbemessungsgrenze im Rechtskreis Ost: 147,50 je Tag × 5 Tage", "737,50"},
                  {"Grenze überschritten", "737,50"},
                  // 13.9 x 737.50 / 2 x 0.0100000001 = 51.2562505.. -> 51.26
                  {"13,9 × 737,50 ÷ 2 × 0,0100000001", "51,26"}});
  PrueftSchritte(f, Abzugsart::Rentenversicherung,
                 {{"Beitragsbemessungsgrenze im Rechtskreis Ost: 196,67 je Tag × 5 Tage", "983,35"},
                  {"Grenze überschritten", "983,35"}});
  // Only the Rechtskreis changes. The calls before worked on copies, so the other inputs are still
  // as set above.
  f.Rechtskreis = 0;
  PrueftSchritte(
      f, Abzugsart::Rentenversicherung,
      {{"Beitragsbemessungsgrenze im Rechtskreis West: 253,33 je Tag × 5 Tage", "1.266,65"},
       {"Grenze nicht überschritten", "1.000,00"}});
}

TEST(Rechenweg, SpecialTableClassThreeShowsTheReducedVorsorgepauschaleAndTheSplitting) {
  Lohnfall f = Fall(8000, 3);
  f.Tabellenart = 2;
  // Taken off the month's wage before it is multiplied by 12, so it lowers the year's wage by
  // 1800.
  f.Freibetrag = 150;
  // Half of 88019.99 is 44009.995 and is shown as 44.010,00, but the table step comes from the
  // unrounded half. That matters here: 44010 is exactly 54 x 815, so the shown figure would lead
  // to the step 44010, while the true half stays in the step below, 54 x 814 = 43956.
  PrueftSchritte(
      f, Abzugsart::Lohnsteuer,
      {
          {"Freibetrag lt. Lohnsteuerkarte je Monat", "150,00"},
          // 12 x (8000 + 0.01 - 150) = 94200.12 -> 55.99 + 54 x 1744 = 94231.99
          {"12 × (8.000,00 + 0,01 − 150,00)", "94.200,12"},
          {"55,99 + 54 × 1.744", "94.231,99"},
          {"Sonderausgaben-Pauschbetrag (Klasse III)", "216,00"},
          // 0.09 x 94231.99 = 8480.88; at most 2000; twice 4000 -> 54 x 74 = 3996
          {"gekürzt (besondere Tabelle): 0,09 × 94.231,99", "8.480,88"},
          {"höchstens 2.000,00 (Klasse III)", "2.000,00"},
          {"2.000,00 + 2.000,00", "4.000,00"},
          {"Vielfaches von 54", "3.996,00"},
          // 94231.99 - 2000 - 216 - 3996 = 88019.99; half 44009.995 -> 54 x 814 = 43956
          {"zu versteuerndes Einkommen", "88.019,99"},
          {"Splittingtarif", ""},
          {"die Hälfte von 88.019,99", "44.010,00"},
          {"Tabellenstufe", "43.956,00"},
          // y = 3.5856; p = 544.796; 3.5856 x 2444.796 + 472 = 9238.06.. -> 9238
          {"y = (43.956 − 8.100) ÷ 10.000", "3,5856"},
          {"Steuer", "9.238,00"},
          {"verdoppelt: 2 × 9.238", "18.476,00"},
          {"18.476 liegt nicht unter 3.128 (Klasse III: Untergrenze 2.076, Obergrenze 3.128)", ""},
          // 100 x 18476 / 12 = 153966.67 -> 1539.66
          {"÷ 12", "1.539,66"},
      });
  // The wage of 8000 is above the ceiling, so 5700 takes its place in the formula: 13.9 x 5700 / 2
  // = 39615.
  PrueftSchritte(f, Abzugsart::Krankenversicherung,
                 {{"Grenze überschritten: die Grenze ist der beitragspflichtige Lohn", "5.700,00"},
                  // 13.9 x 5700 / 2 x 0.0100000001 = 396.150004 -> 396.15
                  {"13,9 × 5.700,00 ÷ 2", "396,15"}});
  // Here the maximum takes effect, and it does so before the cut to the pfennig: 12.00 becomes
  // 8.55, which is then cut as 855 pfennigs. In the first test the 4.50 passed beneath it.
  PrueftSchritte(f, Abzugsart::Arbeitskammer,
                 {// 0.15 x 8000 x 0.0100000001 = 1200 x 0.0100000001 = 12.00000012, capped at 8.55
                  {"0,15 × 8.000,00 × 0,0100000001", "12,00000012"},
                  {"höchstens 8,55", "8,55"},
                  // floor(855.00..) x 0.010000000001
                  {"⌊100 × 8,55⌋", "8,55"}});
}

TEST(Rechenweg, YearTableClassSixShowsThePensionAllowanceCapAndNoLumpSums) {
  Lohnfall f = Fall(20000, 6);
  // With the year table the wage is already the year's: it is neither multiplied by 12 nor raised
  // by a pfennig, and the tax found at the end is not divided.
  f.Steuertabelle = 4;
  // The whole wage is pension, enough to carry the allowance over its maximum: 8000.00 is worked
  // out and 6000 granted.
  f.Versorgungsbezuege = 20000;
  // In class VI neither lump sum applies, and only 2.00 is taken off: 14041.99 - 2 = 14039.99. As
  // in class V, the difference of the two doubled amounts, 2908, is above the minimum, 2657, and
  // decides.
  PrueftSchritte(f, Abzugsart::Lohnsteuer,
                 {
                     {"Jahresarbeitslohn: 20.000,00 − 0,00", "20.000,00"},
                     {"Versorgungsbezüge im Jahr: wie eingegeben", "20.000,00"},
                     // 0.4 x 20000 + 0.009 = 8000.009 -> 8000.00, at most 6000
                     {"0,4 × 20.000,00 + 0,009", "8.000,00"},
                     {"höchstens 6.000,00", "6.000,00"},
                     // 20000 - 6000 = 14000; (14000 - 55.99) / 54 = 258.2224.. -> 259
                     {"20.000,00 − 6.000,00 − 0,00", "14.000,00"},
                     {"55,99 + 54 × 259", "14.041,99"},
                     {"keiner in Klasse VI", "0,00"},
                     {"Abzug der Klasse VI", "2,00"},
                     // 14041.99 - 2 = 14039.99 -> 54 x 259 = 13986
                     {"zu versteuerndes Einkommen", "14.039,99"},
                     {"Klasse VI", "13.986,00"},
                     // 2.5 x 13986 = 34965, half 17482.5: y = 0.93825, p = 142.557,
                     // 0.93825 x 2042.557 + 472 = 2388.43 -> 2388, doubled 4776
                     {"verdoppelt: 2 × 2.388", "4.776,00"},
                     // 1.5 x 13986 = 20979, half 10489.5: y = 0.23895, p = 36.306,
                     // 0.23895 x 1936.306 + 472 = 934.68 -> 934, doubled 1868
                     {"verdoppelt: 2 × 934", "1.868,00"},
                     {"Unterschied: 4.776 − 1.868", "2.908,00"},
                     // 0.19 x 13986 = 2657.34 -> 2657
                     {"Mindeststeuer", "2.657,00"},
                     {"Lohnsteuer des Jahres", "2.908,00"},
                 });
  // The deduction does not apply in the year table, yet the explanation still has a line giving
  // the reason with 0,00.
  PrueftSchritte(f, Abzugsart::Arbeitskammer,
                 {{"keine Arbeitskammer in der Jahrestabelle", "0,00"}});
}

TEST(Rechenweg, NetWageIsTheGrossLessTheSevenDeductions) {
  const Stammdaten s = Stamm();
  Lohnfall f = Fall(3000, 1);
  Abrechnungsweg weg;
  // Must run before the list is built, which takes the deductions from the case. Here the test's
  // own `f` is filled, not a copy as in PrueftSchritte.
  Abrechnung(f, s, weg);
  std::vector<std::string> zeilen;
  // All lines are collected and compared as one list, so an additional or a reordered line fails
  // here, where PrueftSchritte would let lines in between pass.
  for (const Rechenwegzeile& z : NettolohnRechenweg(f, 3000))
    zeilen.push_back(z.text + "|" + z.betrag);
  // 3000 - 441.50 - 39.73 - 208.50 - 288.00 - 97.50 - 15.00 - 4.50 = 1905.27
  EXPECT_EQ(zeilen, (std::vector<std::string>{
                        "Bruttolohn|3.000,00", "− Lohnsteuer|441,50", "− Kirchensteuer|39,73",
                        "− Krankenversicherung|208,50", "− Rentenversicherung|288,00",
                        "− Arbeitslosenversicherung|97,50", "− Pflegeversicherung|15,00",
                        "− Arbeitskammer|4,50", "= Nettolohn|1.905,27"}));
}

}  // namespace
}  // namespace kalvora
