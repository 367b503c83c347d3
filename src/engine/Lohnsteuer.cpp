#include "engine/Lohnsteuer.h"

#include "engine/Lohnsteuerwerte.h"
#include "engine/Pfennig.h"
#include "engine/Zeitraum.h"

namespace kalvora {
namespace {

constexpr const Lohnsteuerwerte& W = kLohnsteuer1994;

double NichtNegativ(double x) {
  return x < 0 ? 0 : x;
}

// 40 % plus 0.9 pfennig, truncated to pfennigs.
double VierzigProzent(double betrag) {
  return AufPfennigAbgeschnitten(W.vierzigProzent * betrag + W.vierzigProzentZuschlag);
}

template <bool A>
double Vorsorgepauschale(const Lohnfall& fall, double jl, VorsorgeWeg* weg) {
  const double klasse = fall.Steuerklasse;
  const double art = fall.Tabellenart;
  if (klasse == 5 || klasse == 6) {
    if (A && weg) weg->art = Vorsorgeart::KlasseFuenfSechs;
    return 0;
  }
  if ((art == 1 || art == 3) && klasse < 5) {
    const double v = NichtNegativ(W.vorwegabzug.Fuer(klasse) - W.vorwegabzugKuerzung * jl);
    const double p = W.vorsorgeAnteil * jl;
    const double r = NichtNegativ(p - v);
    double a = v;
    if (a > p) a = p;
    const double grenzeB = W.grundhoechstbetrag.Fuer(klasse);
    double b = grenzeB;
    if (b > r) b = r;
    double h = NichtNegativ(r - grenzeB);
    h = h / 2;
    const double haelfte = h;
    h = AufDMAufgerundet(h);
    const double grenzeH = W.haelfteHoechst.Fuer(klasse);
    if (h > grenzeH) h = grenzeH;
    const double vp = a + b + h;
    const double betrag = AufStufeAbgerundet(vp);
    if (A && weg)
      *weg = {.art = Vorsorgeart::Voll,
              .v = v,
              .p = p,
              .r = r,
              .a = a,
              .b = b,
              .haelfte = haelfte,
              .h = h,
              .summe = vp,
              .betrag = betrag};
    return betrag;
  }
  if (art == 2 || art == 4) {
    const double c = W.gekuerzteAnteil * jl;
    double a = W.gekuerzteHoechst.Fuer(klasse);
    if (a > c) a = c;
    const double vp = a + a;
    const double betrag = AufStufeAbgerundet(vp);
    if (A && weg)
      *weg = {.art = Vorsorgeart::Gekuerzt, .a = a, .c = c, .summe = vp, .betrag = betrag};
    return betrag;
  }
  if (A && weg) weg->art = Vorsorgeart::Keine;
  return 0;
}

// Classes V and VI: twice the difference of the tariff on 1.25 and 0.75 of
// the step amount, at least 19 %, with 53 % above 60048.
template <bool A>
double KlasseFuenfSechs(double zvE, double klasse, FuenfSechsWeg* weg) {
  double x = AufStufeAbgerundet(zvE);
  const double stufe = x;
  double t53 = 0;
  if (x > W.kappung) {
    t53 = AufDMAbgerundet(W.spitzensatz * (x - W.kappung));
    x = W.kappung;
  }
  const double obenBetrag = W.faktorOben * x;
  const double t1 = Tarif(obenBetrag, klasse, A && weg ? &weg->oben : nullptr).ESt;
  const double untenBetrag = W.faktorUnten * x;
  const double t2 = Tarif(untenBetrag, klasse, A && weg ? &weg->unten : nullptr).ESt;
  const double d = t1 - t2;
  const double mindest = W.mindestsatz * x;
  const double m = AufDMAbgerundet(mindest);
  if (A && weg) {
    weg->stufe = stufe;
    weg->x = x;
    weg->t53 = t53;
    weg->obenBetrag = obenBetrag;
    weg->untenBetrag = untenBetrag;
    weg->d = d;
    weg->mindestFormel = mindest;
    weg->m = m;
  }
  return t53 + (d > m ? d : m);
}

// The annual wage raised to the end of the 54-DM step that contains it (a
// wage already at a step end stays).
template <bool A>
double AufStufenende(double jl, JahresWeg* weg) {
  const double q = AufFuenfStellenAbgeschnitten((jl - W.stufenende) / W.stufe);
  const double k = AufDMAbgerundet(q);
  if (A && weg) {
    weg->stufenQuotient = q;
    weg->stufenZahl = k;
  }
  return q == k ? W.stufenende + W.stufe * k : W.stufenende + W.stufe * (k + 1);
}

// The annual tax; `A`: whether the steps are written to `weg` (without, the
// calculation carries no test of it).
template <bool A>
double Jahres(const Lohnfall& fall, bool freibetraegeAbziehen, JahresWeg* weg) {
  const double klasse = fall.Steuerklasse;
  const double n = ZeitraumAnzahl(fall.TageWochen);

  double jl = 0;
  double jv = 0;
  double je = 0;
  double jeVersorgung = 0;
  switch (ZeitraumAusCode(fall.Steuertabelle)) {
    case Zeitraum::Monat:
      je = fall.SteuerpflLohn;
      jeVersorgung = fall.Versorgungsbezuege;
      jl = W.monate * (je + W.pfennig - fall.Freibetrag);
      jv = W.monate * jeVersorgung;
      break;
    case Zeitraum::Tag:
      je = fall.SteuerpflLohn / n;
      jeVersorgung = fall.Versorgungsbezuege / n;
      jl = W.tage * (je + W.pfennig - fall.Freibetrag);
      jv = jeVersorgung * W.tage;
      break;
    case Zeitraum::Woche:
      je = fall.SteuerpflLohn / n;
      jeVersorgung = fall.Versorgungsbezuege / n;
      jl = W.tage * (je + W.pfennig - fall.Freibetrag) / W.wochenTage;
      jv = jeVersorgung * W.tage / W.wochenTage;
      break;
    case Zeitraum::Jahr:
      je = fall.SteuerpflLohn;
      jeVersorgung = fall.Versorgungsbezuege;
      jl = je - fall.Freibetrag;
      jv = jeVersorgung;
      break;
    case Zeitraum::Keiner:
      break;
  }

  const double vfb40 = VierzigProzent(jv);
  double vfb = vfb40;
  if (vfb > jl) vfb = jl;
  if (vfb > W.versorgungsFreibetragHoechst) vfb = W.versorgungsFreibetragHoechst;
  vfb = NichtNegativ(vfb);

  double aeb = 0;
  double aebBasis = 0;
  double aeb40 = 0;
  if (fall.Altersentlastung == 1) {
    aebBasis = NichtNegativ(jl - jv);
    aeb40 = VierzigProzent(aebBasis);
    aeb = aeb40;
    if (aeb > W.altersentlastungHoechst) aeb = W.altersentlastungHoechst;
  }

  if (A && weg)
    *weg = {.lohnJeEinheit = je,
            .versorgungJeEinheit = jeVersorgung,
            .anzahl = n,
            .jahreslohn = jl,
            .versorgungJahr = jv,
            .versorgungsFreibetrag40 = vfb40,
            .versorgungsFreibetrag = vfb,
            .altersentlastungGilt = fall.Altersentlastung == 1,
            .altersBasis = aebBasis,
            .altersentlastung40 = aeb40,
            .altersentlastung = aeb,
            .freibetraegeAbgezogen = freibetraegeAbziehen};
  if (freibetraegeAbziehen) jl = jl - vfb - aeb;
  if (A && weg) weg->lohnNachFreibetraegen = jl;

  jl = AufStufenende<A>(jl, weg);

  const double anp = klasse == 6 ? 0 : W.arbeitnehmerPauschbetrag;
  const double sap = klasse == 5 || klasse == 6 ? 0 : W.sonderausgabenPauschbetrag.Fuer(klasse);
  const double vp = Vorsorgepauschale<A>(fall, jl, A && weg ? &weg->vorsorge : nullptr);
  const double hfb = klasse == 2 ? W.haushaltsfreibetrag : 0;
  double kfb = W.kinderfreibetrag * fall.Kinderfreibetraege;
  if (klasse == 4) kfb = W.kinderfreibetragKlasseVier * fall.Kinderfreibetraege;
  if (klasse == 5 || klasse == 6) kfb = 0;
  const double z = klasse == 6 ? W.abzugKlasseSechs : 0;

  const double zvE = NichtNegativ(jl - anp - sap - vp - hfb - kfb - z);
  const bool fuenfSechs = klasse == 5 || klasse == 6;
  if (A && weg) {
    weg->stufenlohn = jl;
    weg->arbeitnehmerPauschbetrag = anp;
    weg->sonderausgabenPauschbetrag = sap;
    weg->haushaltsfreibetrag = hfb;
    weg->kinderfreibetrag = kfb;
    weg->abzugKlasseSechs = z;
    weg->zvE = zvE;
    weg->klasseFuenfSechs = fuenfSechs;
  }
  double steuer;
  if (fuenfSechs) {
    steuer = KlasseFuenfSechs<A>(zvE, klasse, A && weg ? &weg->fuenfSechs : nullptr);
  } else {
    steuer = Tarif(zvE, klasse, A && weg ? &weg->tarif : nullptr).ESt;
  }
  if (A && weg) weg->jahressteuer = steuer;
  return steuer;
}

template <bool A>
double Umrechnen(const Lohnfall& fall, double j, LohnsteuerWeg* weg) {
  const double tw = fall.TageWochen;
  switch (ZeitraumAusCode(fall.Steuertabelle)) {
    case Zeitraum::Monat:
      if (A && weg) weg->einheitHundertfach = 100 * j / W.monate;
      return ZwoelftelAufPfennig(j);
    case Zeitraum::Tag: {
      const double tag = W.tagesanteil * j;
      const double steuer = AufPfennigAbgeschnitten(tag);
      if (A && weg) {
        weg->einheitRoh = tag;
        weg->einheitHundertfach = 100 * tag;
        weg->einheitSteuer = steuer;
      }
      return tw * steuer;
    }
    case Zeitraum::Woche: {
      const double woche = W.wochenTage * j * W.tagesanteil;
      const double steuer = AufPfennigAbgeschnitten(woche);
      if (A && weg) {
        weg->einheitRoh = woche;
        weg->einheitHundertfach = 100 * woche;
        weg->einheitSteuer = steuer;
      }
      return tw * steuer;
    }
    case Zeitraum::Jahr:
      return j;
    case Zeitraum::Keiner:
      break;
  }
  return 0;
}

template <bool A>
double Zeitraumsteuer(const Lohnfall& fall, LohnsteuerWeg* weg) {
  double j = Jahres<A>(fall, true, A && weg ? &weg->jahr : nullptr);
  if (A && weg) *weg = {.jahr = weg->jahr, .jahressteuer = j};

  const double klasse = fall.Steuerklasse;
  const bool entlastung = (fall.Tabellenart == 1 || fall.Tabellenart == 2) &&
                          (klasse == 1 || klasse == 2 || klasse == 3 || klasse == 4);
  if (entlastung) {
    const double u = W.entlastungUntergrenze.Fuer(klasse);
    const double o = W.entlastungObergrenze.Fuer(klasse);
    if (A && weg) {
      weg->entlastungGilt = true;
      weg->untergrenze = u;
      weg->obergrenze = o;
    }
    if (j < o) {
      const double j2 = Jahres<A>(fall, false, A && weg ? &weg->ohneFreibetraege : nullptr);
      double l = NichtNegativ(W.entlastungFaktor * (j2 - u));
      if (A && weg) {
        weg->entlastungGeprueft = true;
        weg->grenzeDreifach = l;
      }
      if (l > j2) l = j2;
      if (A && weg) weg->grenze = l;
      if (j > l) {
        j = l;
        if (A && weg) weg->entlastet = true;
      }
    }
  }
  const double steuer = Umrechnen<A>(fall, j, weg);
  if (A && weg) {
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
