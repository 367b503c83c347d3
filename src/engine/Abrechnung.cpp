#include "engine/Abrechnung.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/Lohnsteuer.h"
#include "engine/Pfennig.h"
#include "engine/Rechtskreis.h"
#include "engine/Zeitraum.h"

namespace kalvora {
namespace {

constexpr double kAKFaktor = 0.010000000001;

// The smaller of the wage and its ceiling; the ceiling only when strictly below.
double Basis(double lohn, double grenze) {
  return grenze < lohn ? grenze : lohn;
}

// Every value written to the case is one step: `schritt(ziel, formel)` stores
// the formula's value (or, under a guard, may keep the old one).
template <class Schritt>
void Kirchensteuer(Lohnfall& fall, const Stammdaten& stamm, Schritt& schritt) {
  schritt(fall.KiStKinderKuerzung, [] { return 0.0; });
  if (fall.KiStPflicht == 0) {
    schritt(fall.Kirchensteuer, [] { return 0.0; });
    return;
  }
  const double klasse = fall.Steuerklasse;
  if (klasse != 5 && klasse != 6) {
    schritt(fall.KiStKinderKuerzung, [&] {
      const Zeitraumregel& r = Regel(ZeitraumAusCode(fall.Steuertabelle));
      const double kinder = fall.Kinderfreibetraege;
      double kuerzung = r.kistKuerzung * kinder;
      if (r.gezaehlt) kuerzung = kuerzung * fall.TageWochen;
      if (klasse == 4) kuerzung = kuerzung / 2;
      return AufPfennigAbgeschnitten(kuerzung);
    });
  }
  schritt(fall.Kirchensteuer, [&] {
    const double kist = AufPfennigAbgeschnitten(
        stamm.KiStSatz * (fall.Lohnsteuer - fall.KiStKinderKuerzung) * kProzent);
    return kist < 0 ? 0 : kist;
  });
}

// The ceilings of one period (of one day or week for a counted period) in
// each legal area, derived once from the monthly figures.
struct Grenzen {
  double rente = 0;
  double kranken = 0;
};
using Grenzentafel = std::array<std::array<Grenzen, kZeitraumregeln.size()>, kRechtskreise.size()>;
const Grenzentafel kGrenzen = [] {
  Grenzentafel t{};
  for (std::size_t k = 0; k < kRechtskreise.size(); ++k)
    for (std::size_t z = 0; z < kZeitraumregeln.size(); ++z)
      t[k][z] = {Beitragsgrenze(kZeitraumregeln[z], kRechtskreise[k].bbgRenteMonat),
                 Beitragsgrenze(kZeitraumregeln[z], kRechtskreise[k].bbgKrankenMonat)};
  return t;
}();

template <class Schritt>
void Beitragsgrenzen(Lohnfall& fall, Schritt& schritt) {
  const double n = fall.TageWochen;
  const Zeitraum zeitraum = ZeitraumAusCode(fall.Steuertabelle);
  const bool gezaehlt = Regel(zeitraum).gezaehlt;
  const Grenzen& g = kGrenzen[static_cast<std::size_t>(RechtskreisAusCode(fall.Rechtskreis))]
                             [static_cast<std::size_t>(zeitraum)];
  // For a counted period: per day or week times the count.
  schritt(fall.BBGRente, [&] { return gezaehlt ? g.rente * n : g.rente; });
  schritt(fall.BBGKranken, [&] { return gezaehlt ? g.kranken * n : g.kranken; });
}

template <class Schritt>
void Sozialversicherung(Lohnfall& fall, const Stammdaten& stamm, Schritt& schritt) {
  Beitragsgrenzen(fall, schritt);
  const double lohn = fall.SVpflLohn;
  schritt(fall.KVBasis, [&] { return fall.Krankenkasse == 0 ? 0 : Basis(lohn, fall.BBGKranken); });
  schritt(fall.RVBasis, [&] { return fall.RVPflicht == 0 ? 0 : Basis(lohn, fall.BBGRente); });
  schritt(fall.AVBasis, [&] { return fall.AVPflicht == 0 ? 0 : Basis(lohn, fall.BBGRente); });
  schritt(fall.PVBasis, [&] { return fall.PVPflicht == 0 ? 0 : Basis(lohn, fall.BBGKranken); });

  if (fall.Krankenkasse == 0) {
    schritt(fall.KVBeitrag, [] { return 0.0; });
  } else if (const auto kasse = KassenIndex(fall.Krankenkasse)) {
    schritt(fall.KVBeitrag, [&] {
      return AufPfennigGerundet(stamm.Kassen[*kasse].Satz * fall.KVBasis / 2 * kProzent);
    });
  }
  schritt(fall.RVBeitrag, [&] { return AufPfennigGerundet(kRVAnteil * fall.RVBasis); });
  schritt(fall.AVBeitrag, [&] { return AufPfennigGerundet(kAVAnteil * fall.AVBasis); });
  schritt(fall.PVBeitrag,
          [&] { return AufPfennigGerundet(stamm.PVSatz * fall.PVBasis / 2 * kProzent); });
}

template <class Schritt>
void Arbeitskammer(Lohnfall& fall, const Stammdaten& stamm, Schritt& schritt) {
  if (!Regel(ZeitraumAusCode(fall.Steuertabelle)).arbeitskammer) {
    schritt(fall.AKBeitrag, [] { return 0.0; });
    return;
  }
  schritt(fall.AKBasis, [&] { return stamm.AKAb > fall.SVpflLohn ? 0 : fall.SVpflLohn; });
  schritt(fall.AKBeitrag, [&] {
    double ak = stamm.AKSatz * fall.AKBasis * kProzent;
    if (stamm.AKHoechst < ak) ak = stamm.AKHoechst;
    return kAKFaktor * std::floor(100 * ak);
  });
}

template <class Schritt>
void Rechnen(Lohnfall& fall, const Stammdaten& stamm, Schritt& schritt) {
  schritt(fall.Lohnsteuer, [&] { return LohnsteuerZeitraum(fall); });
  Kirchensteuer(fall, stamm, schritt);
  Sozialversicherung(fall, stamm, schritt);
  Arbeitskammer(fall, stamm, schritt);
  schritt(fall.Nettolohn, [&] {
    return fall.Bruttolohn - fall.Lohnsteuer - fall.Kirchensteuer - fall.KVBeitrag -
           fall.RVBeitrag - fall.AVBeitrag - fall.PVBeitrag - fall.AKBeitrag;
  });
}

}  // namespace

void Abrechnung(Lohnfall& fall, const Stammdaten& stamm, const Rechenschritt& schritt) {
  if (!schritt) {
    auto zuweisen = [](double& ziel, auto&& formel) { ziel = formel(); };
    Rechnen(fall, stamm, zuweisen);
    return;
  }
  auto geschuetzt = [&schritt](double& ziel, auto&& formel) { schritt(ziel, Formel(formel)); };
  Rechnen(fall, stamm, geschuetzt);
}

double Auszahlung(const Lohnfall& fall) {
  return fall.AbzugZuzahlung + fall.Nettolohn;
}

}  // namespace kalvora
