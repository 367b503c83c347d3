// The Rechenweg of the wage tax: annual wage, allowances, the step, the lump
// sums, the taxable income, the tariff (zone, y, p and its formula; classes V
// and VI with both tariff amounts and the 19 % minimum), the low-wage relief
// and the conversion to the period, from the steps the engine recorded.
#include "ansicht/RechenwegZeilen.h"
#include "ansicht/Zeitraumworte.h"
#include "engine/Lohnsteuerwerte.h"
#include "engine/Pfennig.h"
#include "engine/Tarif.h"
#include "engine/Zeitraum.h"

namespace kalvora::rechenweg {
namespace {

// The explanations quote their constants from these tables, so the numbers in them follow the
// tables. Some are spelled out in the German phrases, such as the step of 54, and have to be
// changed by hand.
constexpr const Lohnsteuerwerte& W = kLohnsteuer1994;
constexpr const Tarifwerte& T = kTarif1994;

std::string Klasse(double k) {
  constexpr std::string_view roemisch[] = {"0", "I", "II", "III", "IV", "V", "VI"};
  // The range is tested before the cast, because casting a double outside the range of int is
  // undefined and the result indexes the array. A value such as 2,5 is printed as a number
  // instead.
  return k >= 0 && k <= 6 && k == static_cast<int>(k) ? std::string(roemisch[static_cast<int>(k)])
                                                      : Zahl(k);
}

// Brings the wage of the period to a year. The three kinds of period have formulas of their own:
// counted days or weeks go through the wage of one unit, a month is multiplied up, a year is taken
// as it is.
void Jahreslohn(Zeilen& z, const JahresWeg& j, const Lohnfall& f) {
  const Zeitraum zr = ZeitraumAusCode(f.Steuertabelle);
  const Zeitraumregel& r = Regel(zr);
  const std::string frei = Dm(f.Freibetrag);
  if (r.gezaehlt) {
    const std::string n = Zahl(j.anzahl);
    Betrag(z, "Steuerpflichtiger Lohn für " + n + " " + std::string(Texte(zr).mehrzahl),
           f.SteuerpflLohn);
    Betrag(z,
           std::string(zr == Zeitraum::Tag ? "Lohn eines Tages: " : "Lohn einer Woche: ") +
               Dm(f.SteuerpflLohn) + " ÷ " + n,
           j.lohnJeEinheit);
    // The allowance gets a row just when there is one, but the formula below still subtracts it,
    // as 0,00 if need be. For counted periods it applies to one day or week, so it is not divided
    // by the count.
    if (f.Freibetrag != 0)
      Betrag(z,
             "Freibetrag lt. Lohnsteuerkarte je " + std::string(ZeitraumWort(zr)) +
                 " (nicht je Zeitraum)",
             f.Freibetrag);
    // The day's formula is also the core of the week's, which is divided by the days of a week
    // afterwards.
    const std::string formel =
        Zahl(W.tage) + " × (" + Dm(j.lohnJeEinheit) + " + " + Dm(W.pfennig) + " − " + frei + ")";
    Betrag(z,
           "Jahresarbeitslohn: " +
               (zr == Zeitraum::Tag ? formel : formel + " ÷ " + Zahl(W.wochenTage)) +
               " (die Tabellen von 1994 rechnen mit einem Pfennig mehr je " +
               std::string(ZeitraumWort(zr)) + ", das Jahr zu " + Zahl(W.tage) + " Tagen)",
           j.jahreslohn);
  } else if (zr == Zeitraum::Monat) {
    Betrag(z, "Steuerpflichtiger Lohn des Monats", f.SteuerpflLohn);
    if (f.Freibetrag != 0) Betrag(z, "Freibetrag lt. Lohnsteuerkarte je Monat", f.Freibetrag);
    // The extra pfennig goes in before the multiplication, so it counts twelve times: 3.000,00
    // without an allowance gives 12 × 3.000,01 = 36.000,12.
    Betrag(z,
           "Jahresarbeitslohn: " + Zahl(W.monate) + " × (" + Dm(f.SteuerpflLohn) + " + " +
               Dm(W.pfennig) + " − " + frei +
               ") (die Tabellen von 1994 rechnen mit einem Pfennig mehr je Monat)",
           j.jahreslohn);
  } else if (zr == Zeitraum::Jahr) {
    Betrag(z, "Steuerpflichtiger Lohn des Jahres", f.SteuerpflLohn);
    if (f.Freibetrag != 0) Betrag(z, "Freibetrag lt. Lohnsteuerkarte je Jahr", f.Freibetrag);
    // A yearly wage gets no extra pfennig, since nothing is scaled up.
    Betrag(z, "Jahresarbeitslohn: " + Dm(f.SteuerpflLohn) + " − " + frei, j.jahreslohn);
  } else {
    Betrag(z, "ohne Lohnzahlungszeitraum kein Jahresarbeitslohn", j.jahreslohn);
  }

  if (f.Versorgungsbezuege != 0) {
    // The pension payments are entered for the period and need the same scaling to a year, but
    // without the pfennig. Without a pay period the explanation stays empty.
    std::string wie;
    if (zr == Zeitraum::Monat) wie = Zahl(W.monate) + " × " + Dm(f.Versorgungsbezuege);
    if (zr == Zeitraum::Jahr) wie = "wie eingegeben";
    if (r.gezaehlt)
      wie = Dm(f.Versorgungsbezuege) + " ÷ " + Zahl(j.anzahl) + " × " + Zahl(W.tage) +
            (zr == Zeitraum::Woche ? " ÷ " + Zahl(W.wochenTage) : "");
    Betrag(z, "Versorgungsbezüge im Jahr: " + wie, j.versorgungJahr);
  }
}

void Freibetraege(Zeilen& z, const JahresWeg& j) {
  if (j.versorgungJahr != 0) {
    Betrag(z,
           "Versorgungs-Freibetrag: " + Zahl(W.vierzigProzent) + " × " + Dm(j.versorgungJahr) +
               " + " + Zahl(W.vierzigProzentZuschlag) + ", auf Pfennig abgeschnitten",
           j.versorgungsFreibetrag40);
    // The row on the limits appears only if they changed the amount; otherwise the figure above is
    // already the final one.
    if (j.versorgungsFreibetrag != j.versorgungsFreibetrag40)
      Betrag(z,
             "höchstens der Jahresarbeitslohn und höchstens " + Dm(W.versorgungsFreibetragHoechst) +
                 ", mindestens 0",
             j.versorgungsFreibetrag);
  }
  // The pension payments are taken out of the base first, so the relief for age is worked out on
  // the remaining wage. Its maximum again gets a row only where it changed the amount.
  if (j.altersentlastungGilt) {
    Betrag(z,
           "Altersentlastungsbetrag: " + Zahl(W.vierzigProzent) + " × (" + Dm(j.jahreslohn) +
               " − " + Dm(j.versorgungJahr) + " Versorgungsbezüge = " + Dm(j.altersBasis) + ") + " +
               Zahl(W.vierzigProzentZuschlag) + ", auf Pfennig abgeschnitten",
           j.altersentlastung40);
    if (j.altersentlastung != j.altersentlastung40)
      Betrag(z, "höchstens " + Dm(W.altersentlastungHoechst), j.altersentlastung);
  }
  // With nothing deducted this subtraction would merely repeat the annual wage, so it is left out;
  // Stufe then starts from the same figure.
  if (j.freibetraegeAbgezogen && (j.versorgungsFreibetrag != 0 || j.altersentlastung != 0))
    Betrag(z,
           "Jahresarbeitslohn − Versorgungs-Freibetrag − Altersentlastungsbetrag: " +
               Dm(j.jahreslohn) + " − " + Dm(j.versorgungsFreibetrag) + " − " +
               Dm(j.altersentlastung),
           j.lohnNachFreibetraegen);
}

void Stufe(Zeilen& z, const JahresWeg& j) {
  // A whole quotient means that the wage already lies on the end of a step. Cutting to five places
  // beforehand keeps a tiny remainder from raising it: 12,000001 becomes 12,00000 and stays.
  const bool am = j.stufenQuotient == j.stufenZahl;
  Figur(z,
        "Stufe des Jahresarbeitslohns: (" + Dm(j.lohnNachFreibetraegen) + " − " +
            Zahl(W.stufenende) + ") ÷ " + Zahl(W.stufe) + ", auf 5 Stellen abgeschnitten",
        Zahl(j.stufenQuotient, 5), j.stufenQuotient);
  // Any remainder moves the wage up to the next step end: a quotient of 12,5 with stufenZahl 12
  // gives 13 steps, while an exact 12 stays at 12.
  const double m = am ? j.stufenZahl : j.stufenZahl + 1;
  Betrag(z,
         std::string(am ? "schon am Ende seiner 54-DM-Stufe: "
                        : "angehoben an das Ende seiner 54-DM-Stufe: ") +
             Zahl(W.stufenende) + " + " + Zahl(W.stufe) + " × " + Zahl(m),
         j.stufenlohn);
}

// Three of the four kinds finish inside the switch; the full allowance leaves it and goes through
// the long calculation below. Amounts that depend on the class come from Fuer(klasse), and class
// III is named beside them.
void Vorsorge(Zeilen& z, const VorsorgeWeg& v, const JahresWeg& j, double klasse) {
  const std::string jl = Dm(j.stufenlohn);
  switch (v.art) {
    case Vorsorgeart::KlasseFuenfSechs:
      Betrag(z, "− Vorsorgepauschale: keine in den Klassen V und VI", 0);
      return;
    case Vorsorgeart::Keine:
      Betrag(z, "− Vorsorgepauschale: keine bei dieser Tabellenart", 0);
      return;
    case Vorsorgeart::Gekuerzt:
      Betrag(
          z,
          "Vorsorgepauschale, gekürzt (besondere Tabelle): " + Zahl(W.gekuerzteAnteil) + " × " + jl,
          v.c);
      Betrag(z,
             "davon höchstens " + Dm(W.gekuerzteHoechst.Fuer(klasse)) +
                 (klasse == 3 ? " (Klasse III)" : ""),
             v.a);
      // The capped amount is doubled first and rounded down afterwards: 1.000,00 twice is
      // 2.000,00, which gives 37 × 54 = 1.998,00.
      Betrag(z, "zweimal genommen: " + Dm(v.a) + " + " + Dm(v.a), v.summe);
      Betrag(z, "− Vorsorgepauschale: auf ein Vielfaches von 54 abgerundet", v.betrag);
      return;
    case Vorsorgeart::Voll:
      break;
  }
  const std::string drei = klasse == 3 ? " (Klasse III)" : "";
  // The full allowance splits the share p of the annual wage into three capped parts. Supposing v
  // = 4.000, p = 7.000 and a basic maximum of 2.600, the rest is 3.000: part 1 is 4.000, part 2 is
  // 2.600 and part 3 half of the remaining 400, so 200. The sum of 6.800 is rounded down to 125 ×
  // 54 = 6.750.
  Betrag(z,
         "Vorsorgepauschale: Vorwegabzug " + Dm(W.vorwegabzug.Fuer(klasse)) + drei + " − " +
             Zahl(W.vorwegabzugKuerzung) + " × " + jl + ", mindestens 0",
         v.v);
  Betrag(z, Zahl(W.vorsorgeAnteil) + " × Jahresarbeitslohn " + jl, v.p);
  Betrag(z, "Rest: " + Dm(v.p) + " − " + Dm(v.v) + ", mindestens 0", v.r);
  Betrag(z, "Teil 1: der Vorwegabzug, höchstens " + Dm(v.p), v.a);
  Betrag(z, "Teil 2: der Rest, höchstens " + Dm(W.grundhoechstbetrag.Fuer(klasse)) + drei, v.b);
  // Rounding up ignores a fraction below 0,009: 200,005 stays 200, while 200,50 becomes 201. The
  // maximum is applied after the rounding.
  Betrag(z,
         "Teil 3: (Rest − " + Dm(W.grundhoechstbetrag.Fuer(klasse)) +
             ", mindestens 0) ÷ 2 = " + Zahl(v.haelfte, 4) +
             ", auf volle DM aufgerundet (ein Bruchteil unter 0,009 fällt weg), höchstens " +
             Dm(W.haelfteHoechst.Fuer(klasse)),
         v.h);
  Betrag(z, "Summe der drei Teile: " + Dm(v.a) + " + " + Dm(v.b) + " + " + Dm(v.h), v.summe);
  Betrag(z, "− Vorsorgepauschale: auf ein Vielfaches von 54 abgerundet", v.betrag);
}

// Indexed by the recorded zone, which counts from 0, while the texts count from 1.
constexpr std::string_view kZonen[] = {"Grundfreibetrag", "untere Proportionalzone",
                                       "Progressionszone", "obere Proportionalzone"};

// One application of the tariff: the halving, the step, the zone and its
// formula with its numbers, the doubling. `name` says which amount it is.
void TarifZeilen(Zeilen& z, const TarifWeg& t, double selektor, double betrag,
                 const std::string& name) {
  const bool halbiert = TarifHalbiert(selektor);
  // FuenfSechs has already rounded the income to a step before it takes its two multiples, so no
  // rounding row is written for these classes.
  const bool ohneStufe = selektor == 5 || selektor == 6;
  if (halbiert) Betrag(z, "Tarif" + name + ": die Hälfte von " + Dm(betrag), t.E);
  if (!ohneStufe)
    Betrag(z, "Tarif" + name + ": auf ein Vielfaches von 54 abgerundet (Tabellenstufe)",
           t.ZvEStufe);
  // Two figures are in play: the zone is decided by E, the amount before rounding to the step, but
  // the formula calculates with ZvEStufe. Printing both lets the reader follow the choice of zone
  // as well as the tax.
  const std::string s = Zahl(t.ZvEStufe, 4);
  const std::string e = Zahl(t.E, 4);
  switch (t.zone) {
    case 0:
      Betrag(z,
             "Zone 1, " + std::string(kZonen[0]) + ": " + e + " bis " + Zahl(T.grundfreibetrag) +
                 ", keine Steuer",
             0);
      break;
    case 1:
      Betrag(z,
             "Zone 2, " + std::string(kZonen[1]) + " (" + e + " über " + Zahl(T.grundfreibetrag) +
                 " und unter " + Zahl(T.untereZoneBis) + "): ⌊" + Zahl(T.untererSatz) + " × " + s +
                 "⌋ − " + Zahl(T.untererAbzug) + " = ⌊" + Zahl(t.formel, 4) + "⌋ − " +
                 Zahl(T.untererAbzug),
             t.einfach);
      break;
    case 2:
      // y and p are plain figures, not amounts in DM. p is cut to thousandths before it enters the
      // formula, so 303,4567 goes on as 303,456; using the uncut value could change the tax.
      Figur(z,
            "Zone 3, " + std::string(kZonen[2]) + " (" + e + " über " + Zahl(T.progressionAb) +
                " und unter " + Zahl(T.obereZoneAb) + "): y = (" + s + " − " +
                Zahl(T.progressionSockel) + ") ÷ " + Zahl(T.progressionTeiler),
            Zahl(t.y, 6), t.y);
      Figur(z, "p = y × " + Zahl(T.progressionFaktor) + ", auf Tausendstel abgeschnitten",
            Zahl(t.p, 3), t.p);
      Betrag(z,
             "Steuer = ⌊y × (p + " + Zahl(T.progressionGrundsatz) + ") + " +
                 Zahl(T.progressionBetrag) + "⌋ = ⌊" + Zahl(t.y, 6) + " × (" + Zahl(t.p, 3) +
                 " + " + Zahl(T.progressionGrundsatz) + ") + " + Zahl(T.progressionBetrag) +
                 "⌋ = ⌊" + Zahl(t.formel, 4) + "⌋",
             t.einfach);
      break;
    default:
      // The upper zone is linear again: the fixed deduction is taken off after the product has
      // been cut to a whole number.
      Betrag(z,
             "Zone 4, " + std::string(kZonen[3]) + " (" + e + " ab " + Zahl(T.obereZoneAb) +
                 "): ⌊" + Zahl(T.obererSatz) + " × " + s + "⌋ − " + Zahl(T.obererAbzug) + " = ⌊" +
                 Zahl(t.formel, 4) + "⌋ − " + Zahl(T.obererAbzug),
             t.einfach);
      break;
  }
  // The doubling comes after the cut, so 1.234 for half the income gives 2.468 for the whole. A
  // negative intermediate result ends as 0. Without halving, a result that is not negative needs
  // no further row, because the zone's row already shows the tax.
  if (halbiert) {
    Betrag(z, "verdoppelt: 2 × " + Zahl(t.einfach) + (t.einfach < 0 ? ", negativ: 0" : ""), t.ESt);
  } else if (t.einfach < 0) {
    Betrag(z, "negativ: keine Steuer", t.ESt);
  }
}

// Classes V and VI take the difference between two tariff amounts on multiples of the same income
// x, but at least a minimum tax. Income above a cap is taxed separately and added at the end.
void FuenfSechs(Zeilen& z, const FuenfSechsWeg& k, double klasse, double jahressteuer) {
  Betrag(z,
         "Klasse " + Klasse(klasse) +
             ": zu versteuerndes Einkommen auf ein Vielfaches von 54 abgerundet",
         k.stufe);
  // An excess can round down to a tax of 0 and still replace x by the cap. The second test makes
  // sure that the change of x is explained in this case too.
  if (k.t53 != 0 || k.stufe > W.kappung) {
    Betrag(z,
           "über " + Dm(W.kappung) + ": " + Zahl(W.spitzensatz) + " × (" + Dm(k.stufe) + " − " +
               Dm(W.kappung) + "), abgerundet auf volle DM",
           k.t53);
    Betrag(z, "weiter gerechnet mit x = " + Dm(W.kappung), k.x);
  }
  const std::string x = Dm(k.x);
  // Passing the class as selector makes TarifZeilen leave out the rounding row. k.oben and k.unten
  // are complete tariff runs, so zone and formula are listed separately for both, and the rows
  // after them pick up the finished tax.
  TarifZeilen(z, k.oben, klasse, k.obenBetrag, " auf " + Zahl(W.faktorOben) + " × " + x);
  Betrag(z,
         "erster Tarifbetrag (die doppelte Steuer der Hälfte von " + Zahl(W.faktorOben) + " × x)",
         k.oben.ESt);
  TarifZeilen(z, k.unten, klasse, k.untenBetrag, " auf " + Zahl(W.faktorUnten) + " × " + x);
  Betrag(z,
         "zweiter Tarifbetrag (die doppelte Steuer der Hälfte von " + Zahl(W.faktorUnten) + " × x)",
         k.unten.ESt);
  Betrag(z, "Unterschied: " + Zahl(k.oben.ESt) + " − " + Zahl(k.unten.ESt), k.d);
  Betrag(z,
         "Mindeststeuer: " + Zahl(W.mindestsatz) + " × " + x + " = " + Zahl(k.mindestFormel, 4) +
             ", abgerundet auf volle DM",
         k.m);
  // If both are equal the text names the minimum tax; the amount is the same either way. With a
  // difference of 9.000, a minimum of 8.500 and 100 from above the cap, the annual tax is 9.100.
  const bool mindest = !(k.d > k.m);
  Betrag(z,
         std::string("Jahreslohnsteuer: der größere Betrag, ") +
             (mindest ? "die Mindeststeuer" : "der Unterschied") +
             (k.t53 != 0 ? ", + " + Zahl(k.t53) + " über der Kappung" : ""),
         jahressteuer);
}

// Follows the annual computation from top to bottom, so the order of the calls matters:
// Freibetraege starts from the annual wage, Stufe from what is left of it, and the lump sums are
// then taken off the raised wage.
void Jahressteuer(Zeilen& z, const JahresWeg& j, const Lohnfall& f) {
  Jahreslohn(z, j, f);
  Freibetraege(z, j);
  Stufe(z, j);
  const double klasse = f.Steuerklasse;
  // The lump sums keep their rows even for classes that get none, with the reason in the label, so
  // that the deductions can be compared across classes.
  Betrag(z,
         klasse == 6 ? "− Arbeitnehmer-Pauschbetrag: keiner in Klasse VI"
                     : "− Arbeitnehmer-Pauschbetrag",
         j.arbeitnehmerPauschbetrag);
  Betrag(z,
         klasse == 5 || klasse == 6
             ? "− Sonderausgaben-Pauschbetrag: keiner in den Klassen V und VI"
         : klasse == 3 ? "− Sonderausgaben-Pauschbetrag (Klasse III)"
                       : "− Sonderausgaben-Pauschbetrag",
         j.sonderausgabenPauschbetrag);
  Vorsorge(z, j.vorsorge, j, klasse);
  if (j.haushaltsfreibetrag != 0)
    Betrag(z, "− Haushaltsfreibetrag (Klasse II)", j.haushaltsfreibetrag);
  // The test looks at the number entered, not at the deduction, so that someone in class V or VI
  // who entered children sees why nothing is taken off. In class IV the amount per child is the
  // smaller one, so 2 children there show 2 × that amount.
  if (f.Kinderfreibetraege != 0) {
    if (klasse == 5 || klasse == 6)
      Betrag(z, "− Kinderfreibeträge: keine in den Klassen V und VI", 0);
    else
      Betrag(z,
             "− Kinderfreibeträge: " + Zahl(f.Kinderfreibetraege) + " × " +
                 Dm(klasse == 4 ? W.kinderfreibetragKlasseVier : W.kinderfreibetrag) +
                 (klasse == 4 ? " (Klasse IV: die Hälfte)" : ""),
             j.kinderfreibetrag);
  }
  if (j.abzugKlasseSechs != 0) Betrag(z, "− Abzug der Klasse VI", j.abzugKlasseSechs);
  Betrag(z, "= zu versteuerndes Einkommen (mindestens 0)", j.zvE);
  if (j.klasseFuenfSechs) {
    FuenfSechs(z, j.fuenfSechs, klasse, j.jahressteuer);
    // FuenfSechs writes the row of the annual tax itself; going on would list a second tariff and
    // the tax again.
    return;
  }
  if (klasse == 3)
    Wort(z, "Splittingtarif: die Hälfte des Einkommens, die Steuer verdoppelt");
  else
    Wort(z, "Grundtarif");
  // The class serves as selector and decides whether the income is halved. The empty name leaves
  // the row labels without an addition, as there is just one tariff run.
  TarifZeilen(z, j.tarif, klasse, j.zvE, "");
  Betrag(z, "Jahreslohnsteuer", j.jahressteuer);
}

// Tells whether the relief for low wages was applied, in the order of the tests: does it apply to
// this case at all, is the annual tax below the upper limit, and does the tax exceed the computed
// bound. The first two tests end the explanation when they fail.
void Entlastung(Zeilen& z, const LohnsteuerWeg& w, const Lohnfall& f) {
  const double klasse = f.Steuerklasse;
  if (!w.entlastungGilt) {
    if (klasse == 5 || klasse == 6)
      Wort(z, "Entlastung kleiner Löhne: gilt nicht in den Klassen V und VI");
    else
      Wort(z, "Entlastung kleiner Löhne: gilt nicht bei Tabellenart " + Zahl(f.Tabellenart));
    return;
  }
  const std::string grenzen = " (Klasse " + Klasse(klasse) + ": Untergrenze " +
                              Zahl(w.untergrenze) + ", Obergrenze " + Zahl(w.obergrenze) + ")";
  // An annual tax equal to the upper limit is not below it, so the relief ends here in that case
  // as well.
  if (!w.entlastungGeprueft) {
    Wort(z, "Entlastung kleiner Löhne geprüft: die Jahreslohnsteuer " + Zahl(w.jahressteuer) +
                " liegt nicht unter " + Zahl(w.obergrenze) + grenzen + ", sie gilt nicht");
    return;
  }
  Wort(z, "Entlastung kleiner Löhne geprüft: die Jahreslohnsteuer " + Zahl(w.jahressteuer) +
              " liegt unter " + Zahl(w.obergrenze) + grenzen);
  // A second annual computation in which the two allowances were not deducted. It still records
  // their amounts, which is how the next test tells whether the detailed derivation is worth
  // showing; if both are 0, the tax is the same as before and one row is enough.
  const JahresWeg& o = w.ohneFreibetraege;
  if (o.versorgungsFreibetrag != 0 || o.altersentlastung != 0) {
    Wort(
        z,
        "die Grenze folgt aus der Steuer ohne Versorgungs-Freibetrag und Altersentlastungsbetrag:");
    Betrag(z, "Jahresarbeitslohn ohne diese Freibeträge, am Ende seiner 54-DM-Stufe", o.stufenlohn);
    Betrag(z, "− Arbeitnehmer-Pauschbetrag", o.arbeitnehmerPauschbetrag);
    Betrag(z, "− Sonderausgaben-Pauschbetrag", o.sonderausgabenPauschbetrag);
    // The steps of this allowance are not repeated; the row refers to the earlier ones and names
    // the wage that takes their place.
    Betrag(z, "− Vorsorgepauschale (wie oben gerechnet auf " + Dm(o.stufenlohn) + ")",
           o.vorsorge.betrag);
    if (o.haushaltsfreibetrag != 0) Betrag(z, "− Haushaltsfreibetrag", o.haushaltsfreibetrag);
    if (o.kinderfreibetrag != 0) Betrag(z, "− Kinderfreibeträge", o.kinderfreibetrag);
    Betrag(z, "= zu versteuerndes Einkommen", o.zvE);
    TarifZeilen(z, o.tarif, klasse, o.zvE, "");
    Betrag(z, "Jahreslohnsteuer ohne diese Freibeträge", o.jahressteuer);
  } else {
    Betrag(z,
           "Jahreslohnsteuer ohne Versorgungs-Freibetrag und Altersentlastungsbetrag (keine "
           "abgezogen: dieselbe)",
           o.jahressteuer);
  }
  // The bound rises by a multiple of what the tax exceeds the lower limit by. Supposing a factor
  // of 3 and a lower limit of 500, a tax of 600 gives 300. A tax of 800 would give 900, so the row
  // below brings it back to 800.
  Betrag(z,
         "Grenze: " + Zahl(W.entlastungFaktor) + " × (" + Zahl(o.jahressteuer) + " − " +
             Zahl(w.untergrenze) + "), mindestens 0",
         w.grenzeDreifach);
  if (w.grenze != w.grenzeDreifach)
    Betrag(z, "höchstens die Steuer ohne diese Freibeträge, " + Zahl(o.jahressteuer), w.grenze);
  // The bound can only lower the tax: 400 with a bound of 300 becomes 300, while 250 stays.
  // Umrechnung continues with this figure in both cases.
  if (w.entlastet)
    Betrag(z, "Jahreslohnsteuer über der Grenze: auf sie gesenkt", w.jahressteuerEntlastet);
  else
    Betrag(z, "Jahreslohnsteuer nicht über der Grenze: sie bleibt", w.jahressteuerEntlastet);
}

// Turns the annual tax after relief into the tax of the pay period. The place of the cut differs:
// a month is cut once, while days and weeks are cut for a single unit and then multiplied.
void Umrechnung(Zeilen& z, const LohnsteuerWeg& w, const Lohnfall& f) {
  const std::string j = Zahl(w.jahressteuerEntlastet);
  switch (ZeitraumAusCode(f.Steuertabelle)) {
    case Zeitraum::Monat:
      // The cut to pfennigs is shown on the hundredfold: 1.000 ÷ 12 is 83,333…, so 8333 remains
      // and the tax is 83,33.
      Betrag(z,
             "Lohnsteuer des Monats: " + j + " ÷ " + Zahl(W.monate) +
                 ", auf Pfennig abgeschnitten: ⌊100 × " + j + " ÷ " + Zahl(W.monate) +
                 "⌋ ÷ 100 = ⌊" +
                 VorDemAbschneiden(w.einheitHundertfach, 4,
                                   DezimalAbweichungHundertfach(w.einheitHundertfach).has_value()) +
                 "⌋ ÷ 100",
             w.zeitraumSteuer);
      // The month's row prints the hundredfold and has no raw figure in DM, so NaN is passed in
      // its place.
      Abschneidehinweis(z, DezimalAbweichungHundertfach(w.einheitHundertfach),
                        std::numeric_limits<double>::quiet_NaN(), w.zeitraumSteuer);
      return;
    case Zeitraum::Tag:
    case Zeitraum::Woche: {
      const bool tag = ZeitraumAusCode(f.Steuertabelle) == Zeitraum::Tag;
      // A day is the annual tax times tagesanteil, a week seven times that. The factor is printed
      // as the tables write it, so a reader gets the same digits as the engine.
      const std::string formel = tag ? j + " × " + Zahl(W.tagesanteil)
                                     : Zahl(W.wochenTage) + " × " + j + " × " + Zahl(W.tagesanteil);
      Betrag(z,
             std::string(tag ? "Lohnsteuer eines Tages: " : "Lohnsteuer einer Woche: ") + formel +
                 " (ein 360stel des Jahres, wie die Tabellen es schreiben) = " +
                 VorDemAbschneiden(w.einheitRoh, 4,
                                   DezimalAbweichungHundertfach(w.einheitHundertfach).has_value()) +
                 ", auf Pfennig abgeschnitten",
             w.einheitSteuer);
      Abschneidehinweis(z, DezimalAbweichungHundertfach(w.einheitHundertfach), w.einheitRoh,
                        w.einheitSteuer);
      // Multiplying after the cut matters: 10,567 a day is cut to 10,56 and gives 52,80 for five
      // days, not 52,83.
      Betrag(z,
             "Lohnsteuer für " + Zahl(f.TageWochen) + " " +
                 std::string(Texte(ZeitraumAusCode(f.Steuertabelle)).mehrzahl) + ": " +
                 Zahl(f.TageWochen) + " × " + Dm(w.einheitSteuer),
             w.zeitraumSteuer);
      return;
    }
    case Zeitraum::Jahr:
      Betrag(z, "Lohnsteuer des Jahres", w.zeitraumSteuer);
      return;
    case Zeitraum::Keiner:
      break;
  }
  // Reached without a pay period, because the branches above that handle one have returned.
  Betrag(z, "ohne Lohnzahlungszeitraum keine Lohnsteuer", w.zeitraumSteuer);
}

}  // namespace

Zeilen Lohnsteuer(const LohnsteuerWeg& w, const Lohnfall& f) {
  // Tax class 0 stops here, before a class, a step or a tariff is written.
  if (f.Steuerklasse == 0) return Entfaellt("Steuerklasse 0: keine Lohnsteuer");
  Zeilen z;
  Wort(z, "Steuerklasse " + Klasse(f.Steuerklasse));
  // The three parts follow the computation: the annual tax, its possible reduction by the relief,
  // then the share of the pay period. Each takes up the figure the one before it ended with.
  Jahressteuer(z, w.jahr, f);
  Entlastung(z, w, f);
  Umrechnung(z, w, f);
  return z;
}

}  // namespace kalvora::rechenweg
