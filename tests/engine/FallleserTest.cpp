/*
 * These tests pin how payroll inputs are recognised by name and how a case is read from them. A
 * column name is first resolved to an input index, exactly or as a guess at what was meant. The
 * values stored under those indices then go through FallLesen for a single case, or through one
 * Fallleser for row after row. Both give a Fallurteil, which holds the case ready for calculation,
 * a verdict per field and an overall validity flag. The mode matters throughout, because it
 * decides what a name refers to and whether the wages can be given separately.
 */
#include "engine/Fallleser.h"

#include <gtest/gtest.h>

namespace kalvora {
namespace {

using M = Fallmodus;

// The lookup ignores the case of the first letter and drops an invisible zero-width space in front
// and a byte order mark behind, as pasted or exported headers can carry them. The mode is part of
// the key: "Nettolohn" names the gross wage input when searching from net to gross, but no input
// in the ordinary direction.
TEST(EingabeZuName, EveryAcceptedSpellingNamesItsInput) {
  const struct {
    const char* name;
    M modus;
    std::size_t eingabe;
  } faelle[] = {
      {"Steuerklasse", M::Nettolohn, EingabeSteuerklasse},
      {"steuerklasse", M::Nettolohn, EingabeSteuerklasse},
      {"\xE2\x80\x8B"
       "Steuerklasse\xEF\xBB\xBF",
       M::Nettolohn, EingabeSteuerklasse},
      {"Kirchensteuerpflicht", M::Nettolohn, EingabeKiStPflicht},
      {"KiStPflicht", M::Nettolohn, EingabeKiStPflicht},
      {"Kinderfreibeträge", M::Nettolohn, EingabeKinderfreibetraege},
      {"Steuerpflichtiger Lohn", M::Nettolohn, EingabeSteuerpflLohn},
      {"Sozialversicherungspflichtiger Lohn", M::Nettolohn, EingabeSVpflLohn},
      {"Lohnzahlungszeitraum", M::Nettolohn, EingabeSteuertabelle},
      {"Versorgungsbezüge", M::Nettolohn, EingabeVersorgungsbezuege},
      {"Nettolohn", M::NettoZuBrutto, EingabeBruttolohn},
      {"Gewünschter Nettolohn", M::NettoZuBrutto, EingabeBruttolohn},
      {"Bruttolohn", M::NettoZuBrutto, EingabeBruttolohn},
  };
  for (const auto& f : faelle) EXPECT_EQ(EingabeZuName(f.name, f.modus), f.eingabe) << f.name;
  // The result's columns are no inputs: a result read in again passes them.
  EXPECT_EQ(EingabeZuName("Nettolohn", M::Nettolohn), std::nullopt);
  // This is also the beginning of the accepted "Kirchensteuerpflicht", so a lookup that matched
  // prefixes would fail here.
  EXPECT_EQ(EingabeZuName("Kirchensteuer", M::Nettolohn), std::nullopt);
  EXPECT_EQ(EingabeZuName("Personalnummer", M::Nettolohn), std::nullopt);
}

// A synonym such as "Konfession" comes back with tippfehler false, a misspelling with true, so a
// caller can tell the two apart. Swapped letters ("pflciht") and two surplus characters still
// count as slips.
TEST(EingabeGemeint, OtherWordsAndSlipsNameTheInputMeant) {
  const struct {
    const char* name;
    std::size_t eingabe;
    bool tippfehler;
  } faelle[] = {
      {"Kinder", EingabeKinderfreibetraege, false},
      {"Konfession", EingabeKiStPflicht, false},
      {"Brutto", EingabeBruttolohn, false},
      {"Bruttolon", EingabeBruttolohn, true},
      {"Steuerklase", EingabeSteuerklasse, true},
      // One character for one: "€" is three bytes of UTF-8 but one slip.
      {"Steuerkl€sse", EingabeSteuerklasse, true},
      {"Bruttolohn€€", EingabeBruttolohn, true},
      {"Kirchensteuerpflciht", EingabeKiStPflicht, true},
  };
  for (const auto& f : faelle) {
    const auto g = EingabeGemeint(f.name, M::Nettolohn);
    // The result is optional and is dereferenced below, so an empty one has to end the test here.
    ASSERT_TRUE(g) << f.name;
    EXPECT_EQ(g->eingabe, f.eingabe) << f.name;
    EXPECT_EQ(g->tippfehler, f.tippfehler) << f.name;
  }
  // Ordinary column names of a personnel list must stay unmatched, or the tolerance for slips
  // would turn unrelated data into tax inputs.
  for (const char* frei : {"Personalnummer", "Name", "Abteilung", "Alter", "Bemerkung"})
    EXPECT_EQ(EingabeGemeint(frei, M::Nettolohn), std::nullopt) << frei;
}

// Inputs not listed keep their default value, which the reader treats as not given. That differs
// from Eingabewert::Leer(), which is given but empty. If an index is listed twice, the later value
// wins.
Eingabewerte Werte(std::initializer_list<std::pair<std::size_t, Eingabewert>> gegeben) {
  Eingabewerte w;
  for (const auto& [i, wert] : gegeben) w[i] = wert;
  return w;
}

TEST(FallLesen, WhatIsNotGivenIsTheStartValueFollowsItsSourceOrIsRefused) {
  const auto T = Eingabewert::Getippt;
  const Fallurteil u =
      FallLesen(Werte({{EingabeBruttolohn, T("3000")}, {EingabeSVpflLohn, Eingabewert::Leer()}}),
                M::Nettolohn, Zahlweise::Punkt);
  // One refused field, here the missing tax class, makes the whole case invalid, although the
  // other fields are still judged and filled.
  EXPECT_FALSE(u.gueltig);
  EXPECT_EQ(u.felder[EingabeSteuerklasse].stand, Feldstand::Abgelehnt);
  EXPECT_EQ(u.felder[EingabeSteuerklasse].verstoss, Verstoss::Fehlt);
  EXPECT_EQ(u.felder[EingabeKrankenkasse].stand, Feldstand::Startwert);
  EXPECT_EQ(u.felder[EingabeKrankenkasse].wert, 1);
  EXPECT_EQ(u.felder[EingabeBruttolohn].stand, Feldstand::Gegeben);
  EXPECT_EQ(u.felder[EingabeSteuerpflLohn].stand, Feldstand::Folgt);
  EXPECT_EQ(u.felder[EingabeSteuerpflLohn].folgt, EingabeBruttolohn);
  EXPECT_EQ(u.felder[EingabeSVpflLohn].stand, Feldstand::Folgt) << "empty: follows";
  // folgt names the direct source, not the end of the chain: social security wage to taxable wage
  // to gross wage. The 3000 below arrives over both steps.
  EXPECT_EQ(u.felder[EingabeSVpflLohn].folgt, EingabeSteuerpflLohn);
  EXPECT_EQ(u.fall.SVpflLohn, 3000);
  EXPECT_EQ(u.felder[EingabeTageWochen].stand, Feldstand::Startwert) << "not asked for a month";
}

TEST(FallLesen, AnEmptyValueIsRefusedWhereEmptinessMeansNothing) {
  const auto T = Eingabewert::Getippt;
  const auto L = Eingabewert::Leer();
  // The health fund has a start value of 1 when it is absent, yet an empty one is refused: the
  // start value stands in only for an input that was not given.
  const Fallurteil u = FallLesen(Werte({{EingabeSteuerklasse, L},
                                        {EingabeKrankenkasse, L},
                                        {EingabeFreibetrag, L},
                                        {EingabeBruttolohn, T("3000")}}),
                                 M::Nettolohn, Zahlweise::Punkt);
  for (std::size_t i : {EingabeSteuerklasse, EingabeKrankenkasse, EingabeFreibetrag}) {
    EXPECT_EQ(u.felder[i].stand, Feldstand::Abgelehnt) << kLohnEingaben[i].name;
    EXPECT_EQ(u.felder[i].verstoss, Verstoss::Leer) << kLohnEingaben[i].name;
  }
  // The day count is asked for the day table: empty is refused, 0 is one day.
  const Fallurteil tag = FallLesen(
      Werte(
          {{EingabeSteuertabelle, T("2")}, {EingabeTageWochen, L}, {EingabeSteuerklasse, T("1")}}),
      M::Nettolohn, Zahlweise::Punkt);
  EXPECT_EQ(tag.felder[EingabeTageWochen].verstoss, Verstoss::Leer);
  const Fallurteil null = FallLesen(Werte({{EingabeSteuertabelle, T("2")},
                                           {EingabeTageWochen, T("0")},
                                           {EingabeSteuerklasse, T("1")}}),
                                    M::Nettolohn, Zahlweise::Punkt);
  EXPECT_EQ(null.fall.TageWochen, 1);
  // In the week table a negative count breaks a rule of its own; it is not raised to 1 as the 0
  // above is.
  const Fallurteil negativ = FallLesen(Werte({{EingabeSteuertabelle, T("3")},
                                              {EingabeTageWochen, T("-2")},
                                              {EingabeSteuerklasse, T("1")}}),
                                       M::Nettolohn, Zahlweise::Punkt);
  EXPECT_EQ(negativ.felder[EingabeTageWochen].verstoss, Verstoss::NegativeAnzahl);
}

TEST(FallLesen, ARefusalCarriesTheRuleAndTheFieldsLimits) {
  // 3000 * 1.1 is 3300.0000000000005 in binary floating point. The exact comparison with 3300
  // below therefore shows that reading removes such noise from a number.
  const Fallurteil u = FallLesen(Werte({{EingabeSteuerklasse, Eingabewert::Getippt("7")},
                                        {EingabeBruttolohn, Eingabewert::AlsZahl(3000 * 1.1)}}),
                                 M::Nettolohn, Zahlweise::Punkt);
  const Feldurteil& k = u.felder[EingabeSteuerklasse];
  EXPECT_EQ(k.verstoss, Verstoss::NichtErlaubt);
  EXPECT_EQ(k.text, "7");
  EXPECT_EQ(k.art.von, 0);
  EXPECT_EQ(k.art.bis, 6);
  EXPECT_EQ(u.fall.Steuerklasse, 0) << "the start value, not the refused one";
  EXPECT_EQ(u.felder[EingabeBruttolohn].wert, 3300);
  // The limit is filled in for an accepted field too, not just for a refused one.
  EXPECT_EQ(u.felder[EingabeBruttolohn].hoechstens, 9999999.99);
}

TEST(FallLesen, NetToGrossTakesTheWantedNetWageAndTheWagesFollowTheSearch) {
  // In the German notation the point groups thousands and the comma starts the decimals, so
  // "2.000,00" reads as 2000. The wanted net wage lands in the Bruttolohn field.
  const BenannterWert paare[] = {{"Nettolohn", Eingabewert::Getippt("2.000,00")},
                                 {"Steuerklasse", Eingabewert::Getippt("3")},
                                 {"Steuerpflichtiger Lohn", Eingabewert::Getippt("5000")},
                                 {"Abteilung", Eingabewert::Getippt("7")}};
  std::vector<std::size_t> unbekannt;
  const Fallurteil u = FallLesen(paare, M::NettoZuBrutto, Zahlweise::Deutsch, &unbekannt);
  ASSERT_TRUE(u.gueltig);
  EXPECT_EQ(u.fall.Bruttolohn, 2000);
  EXPECT_EQ(u.fall.Steuerklasse, 3);
  // The 5000 given for the taxable wage is set aside without a refusal, since the search varies
  // the gross and the other wages have to move with it.
  EXPECT_EQ(u.felder[EingabeSteuerpflLohn].stand, Feldstand::Folgt);
  // Unknown names are reported by their position in the list, here 3 for "Abteilung", and do not
  // make the case invalid.
  EXPECT_EQ(unbekannt, std::vector<std::size_t>{3});
}

// Case after case through one reader, as a file's rows: a refusal does not
// stay for the next case, the count follows each case's period (a day table
// counts one day for 0, a month none), the wages follow each case's gross,
// and an input never given is refused with every case.
TEST(Fallleser, EachCaseHasItsOwnVerdicts) {
  const auto T = Eingabewert::Getippt;
  const auto L = Eingabewert::Leer();
  std::array<bool, kLohnEingabenZahl> gegeben{};
  for (std::size_t i :
       {EingabeSteuertabelle, EingabeSteuerklasse, EingabeBruttolohn, EingabeSteuerpflLohn})
    gegeben[i] = true;
  // Which inputs are given is fixed when the reader is built; the rows supply only their values.
  Fallleser leser(gegeben, M::Nettolohn, Zahlweise::Punkt);

  // A row of the file: its period, tax class, gross and taxable wage.
  auto zeile = [&](const char* tabelle, const char* klasse, const char* brutto,
                   const Eingabewert& steuerpfl) -> const Fallurteil& {
    // The lambda passes on a reference, so each row's verdicts are checked before the next row is
    // read.
    return leser.Lesen(Werte({{EingabeSteuertabelle, T(tabelle)},
                              {EingabeSteuerklasse, T(klasse)},
                              {EingabeBruttolohn, T(brutto)},
                              {EingabeSteuerpflLohn, steuerpfl}}));
  };

  const Fallurteil& tag = zeile("2", "1", "100", L);
  EXPECT_TRUE(tag.gueltig);
  EXPECT_EQ(tag.felder[EingabeTageWochen].stand, Feldstand::Startwert);
  EXPECT_EQ(tag.fall.TageWochen, 1);
  EXPECT_EQ(tag.felder[EingabeSteuerpflLohn].stand, Feldstand::Folgt);
  // The social security wage is no column of this file. It follows the empty taxable wage, which
  // in turn follows the gross of 100.
  EXPECT_EQ(tag.fall.SVpflLohn, 100);
  EXPECT_EQ(tag.fall.Krankenkasse, 1);

  const Fallurteil& monat = zeile("1", "7", "3000", T("2500"));
  EXPECT_FALSE(monat.gueltig);
  EXPECT_EQ(monat.felder[EingabeSteuerklasse].verstoss, Verstoss::NichtErlaubt);
  EXPECT_EQ(monat.felder[EingabeSteuerklasse].text, "7");
  EXPECT_EQ(monat.fall.TageWochen, 0);
  EXPECT_EQ(monat.felder[EingabeSteuerpflLohn].stand, Feldstand::Gegeben);
  // With a taxable wage given, the chain stops there: 2500, not the gross of 3000.
  EXPECT_EQ(monat.fall.SVpflLohn, 2500);

  // The same columns after a refused row: the verdict, the tax class and the followed wages must
  // all come from this row, with nothing left of the 7 or the 2500.
  const Fallurteil& wieder = zeile("1", "3", "3000", L);
  EXPECT_TRUE(wieder.gueltig);
  EXPECT_EQ(wieder.felder[EingabeSteuerklasse].stand, Feldstand::Gegeben);
  EXPECT_EQ(wieder.felder[EingabeSteuerklasse].verstoss, Verstoss::Keiner);
  EXPECT_EQ(wieder.fall.Steuerklasse, 3);
  EXPECT_EQ(wieder.fall.SVpflLohn, 3000);

  gegeben[EingabeSteuerklasse] = false;
  Fallleser ohneKlasse(gegeben, M::Nettolohn, Zahlweise::Punkt);
  // The second round would catch a missing input that is refused once and then forgotten.
  for (int n = 0; n < 2; ++n) {
    const Fallurteil& u = ohneKlasse.Lesen(Werte({{EingabeBruttolohn, T("3000")}}));
    EXPECT_FALSE(u.gueltig) << n;
    EXPECT_EQ(u.felder[EingabeSteuerklasse].verstoss, Verstoss::Fehlt) << n;
  }
}

}  // namespace
}  // namespace kalvora
