#include "engine/Lohnsteuer.h"

#include "engine/Lohnsteuerwerte.h"
#include "engine/Pfennig.h"
#include "engine/Zeitraum.h"

namespace kalvora {
namespace {

constexpr const Lohnsteuerwerte& W = kLohnsteuer1994;

// 40 % plus 0.9 pfennig, truncated to pfennigs.
double VierzigProzent(double betrag) {
  return AufPfennigAbgeschnitten(W.vierzigProzent * betrag + W.vierzigProzentZuschlag);
}

// Each step below computes into its record of steps, which is copied to
// `weg` when the steps are asked for (`A`); without, the compiler keeps only
// the figures the result needs, as long as the steps are inlined into the
// annual tax (flatten: everything it calls in this file).

// The Vorsorgepauschale of the annual wage `jl` at the end of its step.
VorsorgeWeg Vorsorgepauschale(const Lohnfall& fall, double jl) {
  const double klasse = fall.Steuerklasse;
  const double art = fall.Tabellenart;
  VorsorgeWeg s;
  if (klasse == 5 || klasse == 6) {
    s.art = Vorsorgeart::KlasseFuenfSechs;
  } else if ((art == 1 || art == 3) && klasse < 5) {
    s.art = Vorsorgeart::Voll;
    s.v = NichtNegativ(W.vorwegabzug.Fuer(klasse) - W.vorwegabzugKuerzung * jl);
    s.p = W.vorsorgeAnteil * jl;
    s.r = NichtNegativ(s.p - s.v);
    s.a = Gekappt(s.v, s.p);
    const double grenzeB = W.grundhoechstbetrag.Fuer(klasse);
    s.b = Gekappt(grenzeB, s.r);
    s.haelfte = NichtNegativ(s.r - grenzeB) / 2;
    s.h = Gekappt(AufDMAufgerundet(s.haelfte), W.haelfteHoechst.Fuer(klasse));
    s.summe = s.a + s.b + s.h;
    s.betrag = AufStufeAbgerundet(s.summe);
  } else if (art == 2 || art == 4) {
    s.art = Vorsorgeart::Gekuerzt;
    s.c = W.gekuerzteAnteil * jl;
    s.a = Gekappt(W.gekuerzteHoechst.Fuer(klasse), s.c);
    s.summe = s.a + s.a;
    s.betrag = AufStufeAbgerundet(s.summe);
  }
  return s;
}

// Classes V and VI: twice the difference of the tariff on 1.25 and 0.75 of
// the step amount, at least 19 %, with 53 % above 60048.
template <bool A>
double KlasseFuenfSechs(double zvE, double klasse, FuenfSechsWeg* weg) {
  FuenfSechsWeg s;
  s.stufe = AufStufeAbgerundet(zvE);
  s.x = s.stufe;
  if (s.x > W.kappung) {
    s.t53 = AufDMAbgerundet(W.spitzensatz * (s.x - W.kappung));
    s.x = W.kappung;
  }
  s.obenBetrag = W.faktorOben * s.x;
  const double t1 = Tarif(s.obenBetrag, klasse, A ? &s.oben : nullptr).ESt;
  s.untenBetrag = W.faktorUnten * s.x;
  const double t2 = Tarif(s.untenBetrag, klasse, A ? &s.unten : nullptr).ESt;
  s.d = t1 - t2;
  s.mindestFormel = W.mindestsatz * s.x;
  s.m = AufDMAbgerundet(s.mindestFormel);
  if (A) *weg = s;
  return s.t53 + (s.d > s.m ? s.d : s.m);
}

// The annual wage raised to the end of the 54-DM step that contains it (a
// wage already at a step end stays).
void AufStufenende(JahresWeg& s) {
  s.stufenQuotient =
      AufFuenfStellenAbgeschnitten((s.lohnNachFreibetraegen - W.stufenende) / W.stufe);
  s.stufenZahl = AufDMAbgerundet(s.stufenQuotient);
  s.stufenlohn = s.stufenQuotient == s.stufenZahl ? W.stufenende + W.stufe * s.stufenZahl
                                                  : W.stufenende + W.stufe * (s.stufenZahl + 1);
}

// The taxable wage and the pension payments of the period `zeitraum` for a
// year (of one day or week, then for a year, for a counted period).
void Jahreslohn(const Lohnfall& fall, Zeitraum zeitraum, JahresWeg& s) {
  switch (zeitraum) {
    case Zeitraum::Monat:
      s.lohnJeEinheit = fall.SteuerpflLohn;
      s.versorgungJeEinheit = fall.Versorgungsbezuege;
      s.jahreslohn = W.monate * (s.lohnJeEinheit + W.pfennig - fall.Freibetrag);
      s.versorgungJahr = W.monate * s.versorgungJeEinheit;
      break;
    case Zeitraum::Tag:
    case Zeitraum::Woche: {
      // The tables' year in days; of a week, that divided by its days.
      s.lohnJeEinheit = fall.SteuerpflLohn / s.anzahl;
      s.versorgungJeEinheit = fall.Versorgungsbezuege / s.anzahl;
      const double lohnTage = W.tage * (s.lohnJeEinheit + W.pfennig - fall.Freibetrag);
      const double versorgungTage = s.versorgungJeEinheit * W.tage;
      const bool woche = zeitraum == Zeitraum::Woche;
      s.jahreslohn = woche ? lohnTage / W.wochenTage : lohnTage;
      s.versorgungJahr = woche ? versorgungTage / W.wochenTage : versorgungTage;
      break;
    }
    case Zeitraum::Jahr:
      s.lohnJeEinheit = fall.SteuerpflLohn;
      s.versorgungJeEinheit = fall.Versorgungsbezuege;
      s.jahreslohn = s.lohnJeEinheit - fall.Freibetrag;
      s.versorgungJahr = s.versorgungJeEinheit;
      break;
    case Zeitraum::Keiner:
      break;
  }
}

// The annual tax of the period `zeitraum` (ZeitraumAusCode of the case's
// Steuertabelle).
template <bool A>
[[gnu::flatten]] double Jahres(const Lohnfall& fall, bool freibetraegeAbziehen, JahresWeg* weg) {
  const double klasse = fall.Steuerklasse;
  JahresWeg s;
  s.anzahl = ZeitraumAnzahl(fall.TageWochen);
  Jahreslohn(fall, ZeitraumAusCode(fall.Steuertabelle), s);

  s.versorgungsFreibetrag40 = VierzigProzent(s.versorgungJahr);
  s.versorgungsFreibetrag = NichtNegativ(
      Gekappt(Gekappt(s.versorgungsFreibetrag40, s.jahreslohn), W.versorgungsFreibetragHoechst));
  s.altersentlastungGilt = fall.Altersentlastung == 1;
  if (s.altersentlastungGilt) {
    s.altersBasis = NichtNegativ(s.jahreslohn - s.versorgungJahr);
    s.altersentlastung40 = VierzigProzent(s.altersBasis);
    s.altersentlastung = Gekappt(s.altersentlastung40, W.altersentlastungHoechst);
  }
  s.freibetraegeAbgezogen = freibetraegeAbziehen;
  s.lohnNachFreibetraegen = freibetraegeAbziehen
                                ? s.jahreslohn - s.versorgungsFreibetrag - s.altersentlastung
                                : s.jahreslohn;
  AufStufenende(s);

  const double jl = s.stufenlohn;
  s.klasseFuenfSechs = klasse == 5 || klasse == 6;
  s.arbeitnehmerPauschbetrag = klasse == 6 ? 0 : W.arbeitnehmerPauschbetrag;
  s.sonderausgabenPauschbetrag = s.klasseFuenfSechs ? 0 : W.sonderausgabenPauschbetrag.Fuer(klasse);
  s.vorsorge = Vorsorgepauschale(fall, jl);
  s.haushaltsfreibetrag = klasse == 2 ? W.haushaltsfreibetrag : 0;
  s.kinderfreibetrag = W.kinderfreibetrag * fall.Kinderfreibetraege;
  if (klasse == 4) s.kinderfreibetrag = W.kinderfreibetragKlasseVier * fall.Kinderfreibetraege;
  if (s.klasseFuenfSechs) s.kinderfreibetrag = 0;
  s.abzugKlasseSechs = klasse == 6 ? W.abzugKlasseSechs : 0;

  s.zvE = NichtNegativ(jl - s.arbeitnehmerPauschbetrag - s.sonderausgabenPauschbetrag -
                       s.vorsorge.betrag - s.haushaltsfreibetrag - s.kinderfreibetrag -
                       s.abzugKlasseSechs);
  s.jahressteuer = s.klasseFuenfSechs
                       ? KlasseFuenfSechs<A>(s.zvE, klasse, A ? &s.fuenfSechs : nullptr)
                       : Tarif(s.zvE, klasse, A ? &s.tarif : nullptr).ESt;
  if (A) *weg = s;
  return s.jahressteuer;
}

// A counted period: the tax of one day or week, `einheit`, truncated to
// pfennigs, times the count.
template <bool A>
double JeEinheit(double einheit, double anzahl, LohnsteuerWeg* weg) {
  const double steuer = AufPfennigAbgeschnitten(einheit);
  if (A) {
    weg->einheitRoh = einheit;
    weg->einheitHundertfach = 100 * einheit;
    weg->einheitSteuer = steuer;
  }
  return anzahl * steuer;
}

template <bool A>
double Umrechnen(const Lohnfall& fall, double j, LohnsteuerWeg* weg) {
  switch (ZeitraumAusCode(fall.Steuertabelle)) {
    case Zeitraum::Monat:
      if (A) weg->einheitHundertfach = 100 * j / W.monate;
      return ZwoelftelAufPfennig(j);
    case Zeitraum::Tag:
      return JeEinheit<A>(W.tagesanteil * j, fall.TageWochen, weg);
    case Zeitraum::Woche:
      return JeEinheit<A>(W.wochenTage * j * W.tagesanteil, fall.TageWochen, weg);
    case Zeitraum::Jahr:
      return j;
    case Zeitraum::Keiner:
      break;
  }
  return 0;
}

// The wage tax of the period; `A`: whether the steps are written to `weg`
// (then never null).
template <bool A>
double Zeitraumsteuer(const Lohnfall& fall, LohnsteuerWeg* weg) {
  double j = Jahres<A>(fall, true, A ? &weg->jahr : nullptr);
  if (A) *weg = {.jahr = weg->jahr, .jahressteuer = j};

  const double klasse = fall.Steuerklasse;
  const bool entlastung = (fall.Tabellenart == 1 || fall.Tabellenart == 2) &&
                          (klasse == 1 || klasse == 2 || klasse == 3 || klasse == 4);
  if (entlastung) {
    const double u = W.entlastungUntergrenze.Fuer(klasse);
    const double o = W.entlastungObergrenze.Fuer(klasse);
    if (A) {
      weg->entlastungGilt = true;
      weg->untergrenze = u;
      weg->obergrenze = o;
    }
    if (j < o) {
      const double j2 = Jahres<A>(fall, false, A ? &weg->ohneFreibetraege : nullptr);
      const double dreifach = NichtNegativ(W.entlastungFaktor * (j2 - u));
      const double l = Gekappt(dreifach, j2);
      if (A) {
        weg->entlastungGeprueft = true;
        weg->grenzeDreifach = dreifach;
        weg->grenze = l;
      }
      if (j > l) {
        j = l;
        if (A) weg->entlastet = true;
      }
    }
  }
  const double steuer = Umrechnen<A>(fall, j, weg);
  if (A) {
    weg->jahressteuerEntlastet = j;
    weg->zeitraumSteuer = steuer;
  }
  return steuer;
}

}  // namespace

double JahresLohnsteuer(const Lohnfall& fall, bool freibetraegeAbziehen, JahresWeg* weg) {
  return weg ? Jahres<true>(fall, freibetraegeAbziehen, weg)
             : Jahres<false>(fall, freibetraegeAbziehen, nullptr);
}

double LohnsteuerZeitraum(const Lohnfall& fall, LohnsteuerWeg* weg) {
  return weg ? Zeitraumsteuer<true>(fall, weg) : Zeitraumsteuer<false>(fall, nullptr);
}

}  // namespace kalvora
