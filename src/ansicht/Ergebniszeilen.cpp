/*
 * Turns one computed case into the ordered rows that the result displays share, so that labels,
 * amounts and their order are settled in one place. Ergebniszeilen pairs kAbzuege with the label
 * table by index, framed by gross wage, net wage and payout. The amounts go into the rows as plain
 * numbers, and Betrag turns them into text when a display asks for it. Rechenweg later uses posten
 * and abzug to find the steps behind a row.
 */
#include "ansicht/Ergebniszeilen.h"

#include <iterator>

#include "common/Cp437Literal.h"
#include "common/Muster.h"
#include "engine/Abrechnung.h"
#include "engine/Abzuege.h"

namespace kalvora {
namespace {

// The labels of the deductions on the result panel and the print-out (27
// characters) and in the comparison's left half (24), in the order of
// kAbzuege.
struct Abzugslabel {
  Abzugsart art;
  std::string_view tafel;
  std::string_view vergleich;
};
// "- Arbeitslosenversicherung" alone takes 26 characters, so the 24-character column needs the
// shortened form.
constexpr Abzugslabel kAbzugslabels[] = {
    {Abzugsart::Lohnsteuer, "- Lohnsteuer...............", "- Lohnsteuer............"},
    {Abzugsart::Kirchensteuer, "- Kirchensteuer............", "- Kirchensteuer........."},
    {Abzugsart::Krankenversicherung, "- Krankenversicherung......", "- Krankenversicherung..."},
    {Abzugsart::Rentenversicherung, "- Rentenversicherung.......", "- Rentenversicherung...."},
    {Abzugsart::Arbeitslosenversicherung, "- Arbeitslosenversicherung.",
     "- Arbeitsl.versich......"},
    {Abzugsart::Pflegeversicherung, "- Pflegeversicherung.......", "- Pflegeversicherung...."},
    {Abzugsart::Arbeitskammer, "- Arbeitskammer............", "- Arbeitskammer........."},
};
static_assert(std::size(kAbzugslabels) == kAbzuege.size());
// Ergebniszeilen joins the two tables by index alone, so a swapped row would print a label beside
// another deduction's amount. Comparing art at compile time stops the build instead; the size
// check before it keeps the index within the label table.
static_assert([] {
  for (std::size_t i = 0; i < kAbzuege.size(); ++i)
    if (kAbzugslabels[i].art != kAbzuege[i].art) return false;
  return true;
}());

}  // namespace

// Rules ignore wert and muster. Both are ten characters wide; the line-drawing one needs the
// conversion to code page 437, while "=" is plain ASCII.
std::string Ergebniszeile::Betrag() const {
  switch (art) {
    case Zeilenart::Strich:
      return "──────────"_cp;
    case Zeilenart::Doppelstrich:
      return "==========";
    default:
      return MitMuster(wert, muster);
  }
}

std::vector<Ergebniszeile> Ergebniszeilen(const Lohnfall& f, double brutto) {
  using enum Zeilenart;
  std::vector<Ergebniszeile> zeilen;
  // The views point at string literals, so they stay valid in the returned rows. Cutting 27
  // characters to 24 drops just three of the trailing dots.
  constexpr std::string_view kBrutto = "Bruttoarbeitslohn..........";
  constexpr std::string_view kAbzug = "+ Abzug/Zuzahlung..........";
  zeilen.push_back({Posten, kBrutto, kBrutto, kBrutto.substr(0, 24), "Bruttolohn", brutto,
                    kBetragsmuster, "Bruttolohn", Ergebnisposten::Bruttolohn});
  for (std::size_t i = 0; i < kAbzuege.size(); ++i) {
    const Abzug& a = kAbzuege[i];
    const Abzugslabel& l = kAbzugslabels[i];
    // The member pointer a.betrag picks the deduction's amount out of f. The row also keeps the
    // address of its kAbzuege entry, which Rechenweg dereferences for a row marked Abzug.
    zeilen.push_back({Posten, l.tafel, l.tafel, l.vergleich, a.spalte, f.*a.betrag, kBetragsmuster,
                      a.name, Ergebnisposten::Abzug, &a});
  }
  // A rule row leaves posten at Keiner and abzug null, so no steps are looked up for it.
  zeilen.push_back({Strich, {}, {}, {}, {}, 0, {}});
  zeilen.push_back({Summe, "NETTOLOHN", "NETTOLOHN", "NETTOLOHN", "Nettolohn", f.Nettolohn,
                    kBetragsmuster, "Nettolohn", Ergebnisposten::Nettolohn});
  zeilen.push_back({Posten, kAbzug, kAbzug, kAbzug.substr(0, 24), "AbzugZuzahlung",
                    f.AbzugZuzahlung, kBetragsmuster, "Abzug/Zuzahlung",
                    Ergebnisposten::AbzugZuzahlung});
  zeilen.push_back({Strich, {}, {}, {}, {}, 0, {}});
  zeilen.push_back({Summe, "AUSZAHLUNG", "AUSZAHLUNG", "AUSZAHLUNG", "Auszahlung", Auszahlung(f),
                    kBetragsmuster, "Auszahlung", Ergebnisposten::Auszahlung});
  zeilen.push_back({Doppelstrich, {}, {}, {}, {}, 0, {}});
  return zeilen;
}

}  // namespace kalvora
