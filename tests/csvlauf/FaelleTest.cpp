// The cross-face table of cases (tests/faelle/faelle.csv) through the
// reader as a face that takes numbers and missing values uses it (the Python
// module): the columns' names by FallSpaltenZuordnen, a text as typed, a
// number as a double, a missing value (NaN, None) as given empty.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/Muster.h"
#include "csvlauf/Kopfzeile.h"
#include "engine/Abrechnung.h"
#include "engine/Fallleser.h"
#include "faelle/Faelle.h"
#include "masterdata/StammDatei.h"

namespace kalvora {
namespace {

// ADD_FAILURE notes the failure without leaving the function, which the ASSERT macros could not do
// here because a value is returned. The 0 only lets the test go on.
double Betrag(const Lohnfall& l, const std::string& spalte) {
  if (const std::optional<double> b = faelle::Fallbetrag(l, spalte)) return *b;
  ADD_FAILURE() << "no column " << spalte;
  return 0;
}

// Each case goes through the same stages: assign the column names, fill the values, judge them,
// calculate. A case whose expected outcome is a refusal ends at the stage that refuses it.
TEST(ZahlenFaelle, EachCaseOfTheTableGivesItsFiguresOrItsRefusal) {
  const Stammdaten stamm = StammdatenLesen(std::string(KALVORA_DIST) + "/Stamm.dat");
  std::size_t gerechnet = 0;
  for (const faelle::Fall& f : faelle::Lesen()) {
    if (!f.Fuer("zahlen")) continue;
    // Counted before the outcome is looked at, so refused cases count as well.
    ++gerechnet;
    const Fallmodus modus = f.netto ? Fallmodus::NettoZuBrutto : Fallmodus::Nettolohn;
    std::vector<std::string_view> namen;
    for (const faelle::Paar& p : f.eingaben) namen.push_back(p.name);
    std::vector<std::size_t> zuordnung;
    const std::string kopf = FallSpaltenZuordnen(namen, modus, zuordnung);
    // Here the header itself is refused. The message must hold the words of the rule directly
    // followed by the column's name, and no value is read.
    if (f.ausgang == "unbrauchbar") {
      EXPECT_NE(kopf.find(std::string(faelle::RegelWorte(f.regel, true)) + f.feld),
                std::string::npos)
          << f.nr << ": " << kopf;
      continue;
    }
    ASSERT_EQ(kopf, "") << f.nr;
    Eingabewerte werte;
    for (std::size_t k = 0; k < f.eingaben.size(); ++k) {
      // A column with this mark has no place among the inputs, so its entry must not be used as an
      // index into werte.
      if (zuordnung[k] == kDurchgereicht) continue;
      const faelle::Wert& w = f.eingaben[k].wert;
      using A = faelle::Wert::Art;
      // A number goes in as a double and not as its text, so it takes another way in than a typed
      // entry. Whatever is neither text nor number counts as given empty.
      werte[zuordnung[k]] = w.art == A::Text ? Eingabewert::Getippt(w.text)
                            : w.art == A::Zahl
                                ? Eingabewert::AlsZahl(std::strtod(w.text.c_str(), nullptr))
                                : Eingabewert::Leer();
    }
    Fallurteil u = FallLesen(werte, modus, Zahlweise::Punkt);
    if (f.ausgang == "abgelehnt") {
      EXPECT_FALSE(u.gueltig) << f.nr;
      // Finds the input by the name it has in this mode. If no name matches, i ends at the count,
      // and the ASSERT below stops the test before u.felder is indexed with it.
      std::size_t i = 0;
      while (i < kLohnEingabenZahl && EingabeName(i, modus) != f.feld) ++i;
      ASSERT_LT(i, kLohnEingabenZahl) << f.nr;
      EXPECT_EQ(u.felder[i].stand, Feldstand::Abgelehnt) << f.nr;
      EXPECT_EQ(VerstossName(u.felder[i].verstoss), f.regel) << f.nr;
      continue;
    }
    ASSERT_TRUE(u.gueltig) << f.nr;
    // An accepted net case would have no figures to compare, so it stops the test instead of
    // passing unchecked.
    ASSERT_FALSE(f.netto) << f.nr << ": the table gives no figures of a search";
    // The results are written into u.fall itself, so this must run before the amounts are read
    // from it.
    Abrechnung(u.fall, stamm);
    for (const auto& [spalte, betrag] : f.betraege)
      EXPECT_EQ(ZahlGerundet(Betrag(u.fall, spalte), 2), betrag) << f.nr << " " << spalte;
  }
  // Without a lower bound the test would pass without checking anything if the table were empty or
  // no case were marked for this face.
  EXPECT_GE(gerechnet, 25u);
}

}  // namespace
}  // namespace kalvora
