/*
 * Explains the figures of a result by turning the values recorded in an Abrechnungsweg into lines
 * of text with a figure beside them. The Rechenweg overload for a result row passes a deduction on
 * to the second overload, which chooses the builder by Abzugsart; net wage and payout have
 * builders of their own. The insurance builders write their rate rows first and then append the
 * common part from Beitrag, which in turn calls Grenze. The formulas are written out as text for
 * the reader, and the figure next to them is the recorded one.
 */
#include "ansicht/Rechenweg.h"

#include "ansicht/RechenwegZeilen.h"
#include "ansicht/Zeitraumworte.h"
#include "common/Cp437.h"
#include "engine/Pfennig.h"
#include "engine/Rechtskreis.h"
#include "engine/Zeitraum.h"

namespace kalvora {
namespace {

using namespace rechenweg;

// The steps run from the wage tax through the reduction for children to the base, then the rate
// and the tax. Without liability the reason replaces them all.
Zeilen Kirchensteuer(const KirchensteuerWeg& w, const Lohnfall& f) {
  if (!w.pflichtig) return Entfaellt("nicht kirchensteuerpflichtig: keine Kirchensteuer");
  Zeilen z;
  Betrag(z, "Lohnsteuer", f.Lohnsteuer);
  if (!w.kuerzungGilt) {
    // The zero row stays in the list so that the subtraction in the base row below has a visible
    // source.
    Betrag(z, "− Kürzung für Kinderfreibeträge: keine in den Klassen V und VI", 0);
  } else {
    std::string formel = Dm(w.jeKind) + " je Kinderfreibetrag × " + Zahl(f.Kinderfreibetraege);
    // In a counted period the amount per child is one for a single day or week, so the formula
    // gains the number of units as a further factor.
    if (w.gezaehlt)
      formel = Dm(w.jeKind) + " je " + std::string(ZeitraumWort(ZeitraumAusCode(f.Steuertabelle))) +
               " und Kinderfreibetrag × " + Zahl(f.Kinderfreibetraege) + " × " + Zahl(w.anzahl) +
               " " + std::string(Texte(ZeitraumAusCode(f.Steuertabelle)).mehrzahl);
    if (w.halbiert) formel += " ÷ 2 (Klasse IV)";
    Betrag(z,
           "− Kürzung für Kinderfreibeträge: " + formel + " = " +
               VorDemAbschneiden(w.kuerzungRoh, 10, DezimalAbweichung(w.kuerzungRoh).has_value()) +
               ", auf Pfennig abgeschnitten",
           w.kuerzung);
    // The note on the cut belongs directly below the row it explains, and depends on the same
    // DezimalAbweichung result as the raw figure printed there.
    Abschneidehinweis(z, DezimalAbweichung(w.kuerzungRoh), w.kuerzungRoh, w.kuerzung);
  }
  Betrag(z, "= Bemessungsgrundlage: " + Dm(f.Lohnsteuer) + " − " + Dm(w.kuerzung), w.basis);
  Figur(z, "Kirchensteuersatz", Prozent(w.satz), w.satz);
  // A negative raw result is shown with the remark that it becomes 0. The decimal check and the
  // note on the cut are then skipped, since the final figure does not come from cutting.
  Betrag(z,
         "Kirchensteuer: " + Zahl(w.satz) + " × " + Dm(w.basis) + " × " + Zahl(kProzent) +
             " (ein Hundertstel, wie das Programm es nimmt) = " +
             VorDemAbschneiden(w.roh, 8, w.roh >= 0 && DezimalAbweichung(w.roh).has_value()) +
             ", auf Pfennig abgeschnitten" + (w.roh < 0 ? ", negativ: 0" : ""),
         w.betrag);
  if (w.roh >= 0) Abschneidehinweis(z, DezimalAbweichung(w.roh), w.roh, w.betrag);
  return z;
}

// A ceiling of the case's Rechtskreis: the monthly one for the period (a
// day 1/30, a week 7/30, a year 12 months), rounded to pfennigs; per day or
// week times the count ("190,00 je Tag × 5 Tage").
void Grenze(Zeilen& z, const GrenzWeg& g, const Lohnfall& f) {
  const Zeitraum zr = ZeitraumAusCode(f.Steuertabelle);
  const std::string kreis(RechtskreisName(RechtskreisAusCode(f.Rechtskreis)));
  const std::string name = "Beitragsbemessungsgrenze im Rechtskreis " + kreis;
  // A month needs no conversion and goes straight to the last row. For the other periods the
  // fraction is spelled out: a week gives "× 7 ÷ 30", while a year has the divisor 1 and shows
  // just "× 12".
  if (zr != Zeitraum::Monat && zr != Zeitraum::Keiner) {
    const std::string anteil =
        g.durch == 1 ? " × " + Zahl(g.mal) : " × " + Zahl(g.mal) + " ÷ " + Zahl(g.durch);
    const std::string einheit = zr == Zeitraum::Tag     ? "je Tag"
                                : zr == Zeitraum::Woche ? "je Woche"
                                                        : "im Jahr";
    Betrag(z,
           "Beitragsbemessungsgrenze " + einheit + ": " + Dm(g.monat) + " im Monat (" + kreis +
               ")" + anteil + ", auf Pfennig gerundet",
           g.je);
    if (g.gezaehlt) {
      Betrag(z,
             name + ": " + Dm(g.je) + " " + einheit + " × " + Zahl(g.anzahl) + " " +
                 std::string(Texte(zr).mehrzahl),
             g.grenze);
      // The row with the count already states the ceiling under its full name; going on would list
      // it twice. A year does go on, so its converted amount is followed by the named ceiling.
      return;
    }
  }
  Betrag(z, name, g.grenze);
}

// A contribution: the wage, the ceiling, the base and the share.
Zeilen Beitrag(const BeitragsWeg& b, const GrenzWeg& g, const Lohnfall& f, std::string formel) {
  // The caller supplies formel, the product up to the equals sign, because the insurances differ
  // in whether the rate still has to be halved. Wage, ceiling and rounding are common to them.
  if (!b.pflichtig) return Entfaellt("nicht versicherungspflichtig: kein Beitrag");
  Zeilen z;
  Betrag(z, "Sozialversicherungspflichtiger Lohn", b.lohn);
  Grenze(z, g, f);
  // gekappt chooses the wording only; the figure is the recorded base in both cases.
  Betrag(z,
         b.gekappt ? "Grenze überschritten: die Grenze ist der beitragspflichtige Lohn"
                   : "Grenze nicht überschritten: der Lohn ist der beitragspflichtige Lohn",
         b.basis);
  Betrag(z, "Beitrag: " + formel + " = " + Zahl(b.roh, 8) + ", auf Pfennig gerundet", b.beitrag);
  return z;
}

Zeilen Krankenversicherung(const Abrechnungsweg& w, const Lohnfall& f, const Stammdaten& s) {
  const auto kasse = KassenIndex(f.Krankenkasse);
  // Without a statutory fund there is no index into s.Kassen, so this must come before the name is
  // read.
  if (!kasse) return Entfaellt("keine gesetzliche Krankenkasse: kein Beitrag");
  Zeilen z;
  const BeitragsWeg& b = w.kranken;
  // Fund names are held in code page 437, the rows in UTF-8, hence the conversion.
  Figur(z, "Krankenkasse " + Cp437NachUtf8(s.Kassen[*kasse].Name) + ", Beitragssatz",
        Prozent(b.satz), b.satz);
  Wort(z, "der Arbeitnehmer trägt die Hälfte des Beitrags");
  // The rate is the full one in percent, so the formula halves it and multiplies by kProzent.
  const Zeilen r = Beitrag(b, w.grenzeKranken, f,
                           Zahl(b.satz) + " × " + Dm(b.basis) + " ÷ 2 × " + Zahl(kProzent));
  z.insert(z.end(), r.begin(), r.end());
  return z;
}

Zeilen Pflegeversicherung(const Abrechnungsweg& w, const Lohnfall& f) {
  const BeitragsWeg& b = w.pflege;
  Zeilen z;
  // Rate and halving are left out for an uninsured case, so that Beitrag's reason stands alone.
  // The ceiling passed on below is that of the health insurance.
  if (b.pflichtig) {
    Figur(z, "Beitragssatz der Pflegeversicherung", Prozent(b.satz), b.satz);
    Wort(z, "der Arbeitnehmer trägt die Hälfte des Beitrags");
  }
  const Zeilen r = Beitrag(b, w.grenzeKranken, f,
                           Zahl(b.satz) + " × " + Dm(b.basis) + " ÷ 2 × " + Zahl(kProzent));
  z.insert(z.end(), r.begin(), r.end());
  return z;
}

// Pension and unemployment insurance: the employee's share of the base.
Zeilen Anteil(const BeitragsWeg& b, const GrenzWeg& g, const Lohnfall& f, std::string satz) {
  Zeilen z;
  // The rate here is already the employee's share as a fraction, so the formula has neither a
  // halving nor kProzent. Half of 19,2 % on a base of 3.000,00 gives 288,00.
  if (b.pflichtig) Wort(z, "Arbeitnehmeranteil " + Zahl(b.satz) + " (" + satz + ")");
  const Zeilen r = Beitrag(b, g, f, Zahl(b.satz) + " × " + Dm(b.basis));
  z.insert(z.end(), r.begin(), r.end());
  return z;
}

Zeilen Arbeitskammer(const KammerWeg& k, const Stammdaten& s) {
  if (!k.erhoben) return Entfaellt("keine Arbeitskammer in der Jahrestabelle");
  Zeilen z;
  Betrag(z, "Sozialversicherungspflichtiger Lohn", k.lohn);
  // The test is strict: a wage equal to s.AKAb counts as having reached the threshold.
  Betrag(z,
         k.lohn < s.AKAb
             ? "erhoben ab einem Lohn von " + Dm(s.AKAb) + ": nicht erreicht, keine Grundlage"
             : "erhoben ab einem Lohn von " + Dm(s.AKAb) + ": erreicht",
         k.basis);
  Figur(z, "Satz der Arbeitskammer", Prozent(s.AKSatz), s.AKSatz);
  Figur(z, "Beitrag: " + Zahl(s.AKSatz) + " × " + Dm(k.basis) + " × " + Zahl(kProzent),
        Zahl(k.roh, 8), k.roh);
  // If the maximum applies, the row carries the capped amount; otherwise it is a remark without a
  // figure, and the last row continues with the uncut contribution.
  if (k.gekappt)
    Betrag(z, "höchstens " + Dm(s.AKHoechst) + " (für jeden Zeitraum derselbe Betrag)",
           k.gekappterBetrag);
  else
    Wort(z,
         "höchstens " + Dm(s.AKHoechst) + " (für jeden Zeitraum derselbe Betrag): nicht erreicht");
  // The floor is taken on the hundredfold, then the factor brings it back: 3,456 becomes 345 and
  // from there a hair over 3,45.
  Betrag(z,
         "auf Pfennig abgeschnitten und mal " + Zahl(kKammerFaktor) +
             " genommen (ein Hauch über einem Hundertstel): ⌊100 × " + Zahl(k.gekappterBetrag, 8) +
             "⌋ × " + Zahl(kKammerFaktor),
         k.beitrag);
  return z;
}

}  // namespace

std::vector<Rechenwegzeile> Rechenweg(const Ergebniszeile& zeile, const Abrechnungsweg& w,
                                      const Lohnfall& f, const Stammdaten& s, double brutto) {
  // A row marked Abzug must have abzug set, as Ergebniszeilen does, because it is dereferenced
  // without a check. Gross wage, Abzug/Zuzahlung and the rules get an empty list.
  switch (zeile.posten) {
    case Ergebnisposten::Abzug:
      return Rechenweg(*zeile.abzug, w, f, s);
    case Ergebnisposten::Nettolohn:
      return NettolohnRechenweg(f, brutto);
    case Ergebnisposten::Auszahlung:
      return AuszahlungRechenweg(f);
    default:
      return {};
  }
}

std::vector<Rechenwegzeile> Rechenweg(const Abzug& abzug, const Abrechnungsweg& w,
                                      const Lohnfall& f, const Stammdaten& s) {
  switch (abzug.art) {
    case Abzugsart::Lohnsteuer:
      return rechenweg::Lohnsteuer(w.lohnsteuer, f);
    case Abzugsart::Kirchensteuer:
      return Kirchensteuer(w.kirchensteuer, f);
    case Abzugsart::Krankenversicherung:
      return Krankenversicherung(w, f, s);
    case Abzugsart::Rentenversicherung:
      // The percentages in these two phrases are fixed words, not derived from the recorded rate,
      // so a changed rate needs a changed phrase. Pension and unemployment insurance share one
      // ceiling.
      return Anteil(w.rente, w.grenzeRente, f, "die Hälfte von 19,2 %");
    case Abzugsart::Arbeitslosenversicherung:
      return Anteil(w.arbeitslosen, w.grenzeRente, f, "die Hälfte von 6,5 %");
    case Abzugsart::Pflegeversicherung:
      return Pflegeversicherung(w, f);
    case Abzugsart::Arbeitskammer:
      return Arbeitskammer(w.kammer, s);
  }
  return {};
}

std::vector<Rechenwegzeile> NettolohnRechenweg(const Lohnfall& f, double brutto) {
  Zeilen z;
  Betrag(z, "Bruttolohn", brutto);
  // Walking kAbzuege keeps the list in the order of the result rows and takes in a new deduction
  // without a change here.
  for (const Abzug& a : kAbzuege) Betrag(z, "− " + std::string(a.name), f.*a.betrag);
  Betrag(z, "= Nettolohn", f.Nettolohn);
  return z;
}

std::vector<Rechenwegzeile> AuszahlungRechenweg(const Lohnfall& f) {
  Zeilen z;
  Betrag(z, "Nettolohn", f.Nettolohn);
  Betrag(z, "+ Abzug/Zuzahlung", f.AbzugZuzahlung);
  // The same function fills the payout row of the result, so both displays agree.
  Betrag(z, "= Auszahlung", Auszahlung(f));
  return z;
}

}  // namespace kalvora
