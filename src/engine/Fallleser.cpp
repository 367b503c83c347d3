#include "engine/Fallleser.h"

#include <utility>

#include "engine/Zeitraum.h"

namespace kalvora {
namespace {

Feldlesung Lesen(const Eingabewert& w, const FeldArt& art, Zahlweise zahlweise) {
  if (w.art == Eingabewert::Art::Zahl) return FeldLesen(w.zahl, art);
  return FeldLesen(w.text, art, zahlweise);
}

// The input whose member a takeover input reads.
std::size_t Quelle(const LohnEingabe& e) {
  for (std::size_t k = 0; k < kLohnEingabenZahl; ++k)
    if (kLohnEingaben[k].ziel == e.uebernahmeVon) return k;
  return kLohnEingabenZahl;
}

}  // namespace

Fallurteil FallLesen(const Eingabewerte& werte, Fallmodus modus, Zahlweise zahlweise) {
  Fallurteil u;
  static constexpr Lohnfall start{};  // the start values, worked out at compile time
  // In the order of the form, so that a following input reads the value its
  // source has just been given, and the count knows its period.
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i) {
    const LohnEingabe& e = kLohnEingaben[i];
    const Eingabewert& w = werte[i];
    Feldurteil& f = u.felder[i];
    f.art = e.art;
    f.hoechstens = FeldHoechstwert(e.art);
    const bool folgtSuche = modus == Fallmodus::NettoZuBrutto && e.ohneWert == OhneWert::Folgt;
    const bool gezaehlt = i != EingabeTageWochen || ZeitraumGezaehlt(u.fall.Steuertabelle);
    auto ablehnen = [&](Verstoss v) {
      f.stand = Feldstand::Abgelehnt;
      f.verstoss = v;
      f.wert = 0;
      u.gueltig = false;
    };
    auto folgen = [&] {
      f.stand = Feldstand::Folgt;
      f.folgt = folgtSuche ? EingabeBruttolohn : Quelle(e);
      f.wert = u.fall.*e.uebernahmeVon;
    };
    const bool ohne = w.art == Eingabewert::Art::Fehlt || w.art == Eingabewert::Art::Leer;
    if (ohne) {
      if (e.ohneWert == OhneWert::Folgt) {
        folgen();
      } else if (w.art == Eingabewert::Art::Leer && gezaehlt) {
        ablehnen(Verstoss::Leer);
      } else if (e.ohneWert == OhneWert::MussGegeben) {
        ablehnen(Verstoss::Fehlt);
      } else {
        f.stand = Feldstand::Startwert;
        f.wert = start.*e.ziel;
        if (i == EingabeTageWochen && gezaehlt) f.wert = ZeitraumAnzahl(f.wert);
      }
    } else {
      Feldlesung l = Lesen(w, e.art, zahlweise);
      f.text = std::move(l.text);
      if (l.verstoss != Verstoss::Keiner) {
        ablehnen(l.verstoss);
      } else if (i == EingabeTageWochen && gezaehlt && !ZeitraumZulaessig(l.wert)) {
        ablehnen(Verstoss::NegativeAnzahl);
      } else if (folgtSuche) {
        folgen();
      } else {
        f.stand = Feldstand::Gegeben;
        f.wert = i == EingabeTageWochen && gezaehlt ? ZeitraumAnzahl(l.wert) : l.wert;
      }
    }
    u.fall.*e.ziel = f.stand == Feldstand::Abgelehnt ? start.*e.ziel : f.wert;
  }
  return u;
}

Fallurteil FallLesen(std::span<const BenannterWert> paare, Fallmodus modus, Zahlweise zahlweise,
                     std::vector<std::size_t>* unbekannt) {
  Eingabewerte werte;
  std::array<bool, kLohnEingabenZahl> da{};
  for (std::size_t p = 0; p < paare.size(); ++p) {
    const std::optional<std::size_t> i = EingabeZuName(paare[p].name, modus);
    if (!i) {
      if (unbekannt) unbekannt->push_back(p);
      continue;
    }
    if (da[*i]) continue;
    da[*i] = true;
    werte[*i] = paare[p].wert;
  }
  return FallLesen(werte, modus, zahlweise);
}

}  // namespace kalvora
