// The cross-face table of cases (tests/faelle/faelle.csv) through the page's
// CSV area and through its form as a link sets it, natively.
#include <gtest/gtest.h>

#include "common/Muster.h"
#include "faelle/Faelle.h"
#include "web/WebCsv.h"
#include "web/WebFormular.h"
#include "web/WebRechner.h"

namespace kalvora {
namespace {

TEST(SeiteFaelle, TheCsvAreaGivesEachCaseItsFiguresOrItsRefusal) {
  const WebRechner rechner;
  std::size_t gerechnet = 0;
  for (const faelle::Fall& f : faelle::Lesen()) {
    if (!f.Fuer("datei")) continue;
    WebCsvLauf lauf(f.netto ? "netto" : "lohn", faelle::DateiText(f), rechner.Stamm());
    // The body is empty because Weiter does the work itself; the result is read only after it
    // returns false.
    while (lauf.Weiter(100)) {
    }
    const WebCsv& e = lauf.Ergebnis();
    // An empty string means the case holds; anything else appears in the failure message.
    EXPECT_EQ(faelle::DateiPruefen(f, e.status, e.ausgabe, e.meldungen), "");
    ++gerechnet;
  }
  // Without a minimum count, a filter that matches no case would let the test pass unchecked.
  EXPECT_GE(gerechnet, 30u);
}

// A result's figure by its batch column.
double Betrag(const WebAbrechnung& a, const std::string& spalte) {
  // Columns found in a.fall win; the two named below are read from the result around it.
  if (const std::optional<double> b = faelle::Fallbetrag(a.fall, spalte)) return *b;
  if (spalte == "Auszahlung") return a.auszahlung;
  if (spalte == "BruttoGefunden") return a.brutto;
  // This marks the test failed without ending it, so the 0 returned cannot pass for a real figure.
  ADD_FAILURE() << "no column " << spalte;
  return 0;
}

TEST(SeiteFaelle, TheFormAsALinkSetsItGivesEachCaseItsFiguresOrItsRefusal) {
  const WebRechner rechner;
  std::size_t gerechnet = 0;
  for (const faelle::Fall& f : faelle::Lesen()) {
    if (!f.Fuer("seite")) continue;
    std::vector<std::pair<std::string, std::string>> paare;
    for (const faelle::Paar& p : f.eingaben) paare.emplace_back(p.name, p.wert.text);
    const WebFormular w = LinkLesen(paare, SeitenStarttexte(), f.netto);
    if (f.ausgang == "abgelehnt") {
      EXPECT_FALSE(w.gueltig) << f.nr;
      std::size_t i = 0;
      // The table gives the refused field by name, and EingabeName depends on the mode, so the
      // index is searched under the case's own mode.
      while (i < kLohnEingabenZahl &&
             EingabeName(i, f.netto ? Fallmodus::NettoZuBrutto : Fallmodus::Nettolohn) != f.feld)
        ++i;
      // An unmatched name leaves i at kLohnEingabenZahl; stopping here keeps the lookups below in
      // range.
      ASSERT_LT(i, kLohnEingabenZahl) << f.nr;
      EXPECT_FALSE(w.felder[i].angenommen) << f.nr;
      EXPECT_EQ(VerstossName(w.urteile[i].verstoss), f.regel) << f.nr;
    } else {
      ASSERT_EQ(f.ausgang, "") << f.nr << ": a header refusal is no case of the page";
      ASSERT_TRUE(w.gueltig) << f.nr;
      const WebAbrechnung a = f.netto ? rechner.Netto(w.werte) : rechner.Lohn(w.werte);
      for (const auto& [spalte, betrag] : f.betraege)
        EXPECT_EQ(ZahlGerundet(Betrag(a, spalte), 2), betrag) << f.nr << " " << spalte;
    }
    ++gerechnet;
  }
  EXPECT_GE(gerechnet, 25u);
}

}  // namespace
}  // namespace kalvora
