#include "engine/Lohnsteuer.h"

#include <cmath>

#include "engine/Pfennig.h"
#include "engine/Tarif.h"
#include "engine/Zeitraum.h"

namespace kalvora {
namespace {

constexpr double kTageImJahr = 360;            // the tables' year of the day and week tables
constexpr double kTagesanteil = 0.0027777778;  // a 360th of a year as the tables write it

double NichtNegativ(double x) {
  return x < 0 ? 0 : x;
}

// 40 % plus 0.9 pfennig, truncated to pfennigs.
double VierzigProzent(double betrag) {
  return std::floor(100 * (0.4 * betrag + 0.009)) / 100;
}

double Vorsorgepauschale(const Lohnfall& fall, double jl) {
  const double klasse = fall.Steuerklasse;
  const double art = fall.Tabellenart;
  if (klasse == 5 || klasse == 6) return 0;
  const bool drei = klasse == 3;
  if ((art == 1 || art == 3) && klasse < 5) {
    const double v = NichtNegativ((drei ? 12000 : 6000) - 0.16 * jl);
    const double p = 0.18 * jl;
    const double r = NichtNegativ(p - v);
    double a = v;
    if (a > p) a = p;
    const double grenzeB = drei ? 5220 : 2610;
    double b = grenzeB;
    if (b > r) b = r;
    double h = NichtNegativ(r - grenzeB);
    h = h / 2;
    h = std::floor(h + 0.991);
    const double grenzeH = drei ? 2610 : 1305;
    if (h > grenzeH) h = grenzeH;
    const double vp = a + b + h;
    return 54 * std::floor(vp / 54);
  }
  if (art == 2 || art == 4) {
    const double c = 0.09 * jl;
    double a = drei ? 2000 : 1000;
    if (a > c) a = c;
    const double vp = a + a;
    return 54 * std::floor(vp / 54);
  }
  return 0;
}

// Classes V and VI: twice the difference of the tariff on 1.25 and 0.75 of
// the step amount, at least 19 %, with 53 % above 60048.
double KlasseFuenfSechs(double zvE, double klasse, LohnsteuerWeg* weg) {
  double x = 54 * std::floor(zvE / 54);
  double t53 = 0;
  if (x > 60048) {
    t53 = std::floor(0.53 * (x - 60048));
    x = 60048;
  }
  const TarifErgebnis oben = Tarif(2.5 * x, klasse);
  const double t1 = oben.ESt;
  const double t2 = Tarif(1.5 * x, klasse).ESt;
  if (weg) {
    weg->tarifStufe = x;
    weg->tarifZone = oben.zone;
  }
  const double d = t1 - t2;
  const double m = std::floor(0.19 * x);
  return t53 + (d > m ? d : m);
}

}  // namespace

double JahresLohnsteuer(const Lohnfall& fall, bool freibetraegeAbziehen, LohnsteuerWeg* weg) {
  const double klasse = fall.Steuerklasse;
  const double n = ZeitraumAnzahl(fall.TageWochen);

  double jl = 0;
  double jv = 0;
  switch (ZeitraumAusCode(fall.Steuertabelle)) {
    case Zeitraum::Monat:
      jl = 12 * (fall.SteuerpflLohn + 0.01 - fall.Freibetrag);
      jv = 12 * fall.Versorgungsbezuege;
      break;
    case Zeitraum::Tag:
      jl = kTageImJahr * (fall.SteuerpflLohn / n + 0.01 - fall.Freibetrag);
      jv = fall.Versorgungsbezuege / n * kTageImJahr;
      break;
    case Zeitraum::Woche:
      jl = kTageImJahr * (fall.SteuerpflLohn / n + 0.01 - fall.Freibetrag) / 7;
      jv = fall.Versorgungsbezuege / n * kTageImJahr / 7;
      break;
    case Zeitraum::Jahr:
      jl = fall.SteuerpflLohn - fall.Freibetrag;
      jv = fall.Versorgungsbezuege;
      break;
    case Zeitraum::Keiner:
      break;
  }

  double vfb = VierzigProzent(jv);
  if (vfb > jl) vfb = jl;
  if (vfb > 6000) vfb = 6000;
  vfb = NichtNegativ(vfb);

  double aeb = 0;
  if (fall.Altersentlastung == 1) {
    const double b = NichtNegativ(jl - jv);
    aeb = VierzigProzent(b);
    if (aeb > 3720) aeb = 3720;
  }

  if (weg)
    *weg = {.jahreslohn = jl,
            .versorgungJahr = jv,
            .versorgungsFreibetrag = vfb,
            .altersentlastung = aeb};
  if (freibetraegeAbziehen) jl = jl - vfb - aeb;

  // Raise the annual wage to the end of its 54-DM step.
  const double q = std::floor(100000 * ((jl - 55.99) / 54)) / 100000;
  const double k = std::floor(q);
  jl = q == k ? 55.99 + 54 * k : 55.99 + 54 * (k + 1);

  const double anp = klasse == 6 ? 0 : 2000;
  const double sap = klasse == 3 ? 216 : (klasse == 5 || klasse == 6 ? 0 : 108);
  const double vp = Vorsorgepauschale(fall, jl);
  const double hfb = klasse == 2 ? 5616 : 0;
  double kfb = 4104 * fall.Kinderfreibetraege;
  if (klasse == 4) kfb = 2052 * fall.Kinderfreibetraege;
  if (klasse == 5 || klasse == 6) kfb = 0;
  const double z = klasse == 6 ? 2 : 0;

  const double zvE = NichtNegativ(jl - anp - sap - vp - hfb - kfb - z);
  if (weg) {
    weg->stufenlohn = jl;
    weg->arbeitnehmerPauschbetrag = anp;
    weg->sonderausgabenPauschbetrag = sap;
    weg->vorsorgepauschale = vp;
    weg->haushaltsfreibetrag = hfb;
    weg->kinderfreibetrag = kfb;
    weg->abzugKlasseSechs = z;
    weg->zvE = zvE;
    weg->klasseFuenfSechs = klasse == 5 || klasse == 6;
  }
  if (klasse == 5 || klasse == 6) return KlasseFuenfSechs(zvE, klasse, weg);
  const TarifErgebnis t = Tarif(zvE, klasse);
  if (weg) {
    weg->tarifStufe = t.ZvEStufe;
    weg->tarifZone = t.zone;
  }
  return t.ESt;
}

namespace {

double Umrechnen(const Lohnfall& fall, double j) {
  const double tw = fall.TageWochen;
  switch (ZeitraumAusCode(fall.Steuertabelle)) {
    case Zeitraum::Monat:
      return std::floor(100 * j / 12) / 100;
    case Zeitraum::Tag:
      return tw * AufPfennigAbgeschnitten(kTagesanteil * j);
    case Zeitraum::Woche:
      return tw * AufPfennigAbgeschnitten(7 * j * kTagesanteil);
    case Zeitraum::Jahr:
      return j;
    case Zeitraum::Keiner:
      break;
  }
  return 0;
}

}  // namespace

double LohnsteuerZeitraum(const Lohnfall& fall, LohnsteuerWeg* weg) {
  double j = JahresLohnsteuer(fall, true, weg);
  if (weg) weg->jahressteuer = j;

  const double klasse = fall.Steuerklasse;
  const bool entlastung = (fall.Tabellenart == 1 || fall.Tabellenart == 2) &&
                          (klasse == 1 || klasse == 2 || klasse == 3 || klasse == 4);
  if (entlastung) {
    const double u = klasse == 3 ? 2076 : 1038;
    const double o = klasse == 3 ? 3128 : 1564;
    if (j < o) {
      const double j2 = JahresLohnsteuer(fall, false);
      double l = NichtNegativ(3 * (j2 - u));
      if (l > j2) l = j2;
      if (j > l) {
        j = l;
        if (weg) weg->entlastet = true;
      }
    }
  }
  const double steuer = Umrechnen(fall, j);
  if (weg) {
    weg->jahressteuerEntlastet = j;
    weg->zeitraumSteuer = steuer;
  }
  return steuer;
}

}  // namespace kalvora
