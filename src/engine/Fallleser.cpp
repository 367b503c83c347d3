#include "engine/Fallleser.h"

#include <utility>

#include "engine/Zeitraum.h"

namespace kalvora {
namespace {

// The value `w` gives the field of input `art` into `f` (its value and
// text), and the rule broken.
Verstoss Lesen(const Eingabewert& w, const FeldArt& art, Zahlweise zahlweise, Feldurteil& f) {
  if (w.art == Eingabewert::Art::Text) return FeldLesen(w.text, art, zahlweise, f.wert, f.text);
  const Feldlesung l = w.art == Eingabewert::Art::Gelesen ? w.lesung : FeldLesen(w.zahl, art);
  f.wert = l.wert;
  f.text = l.text;
  return l.verstoss;
}

// The input whose member each takeover input reads (kLohnEingabenZahl for
// the others).
constexpr std::array<std::size_t, kLohnEingabenZahl> kQuellen = [] {
  std::array<std::size_t, kLohnEingabenZahl> q{};
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i) {
    q[i] = kLohnEingabenZahl;
    for (std::size_t k = 0; k < kLohnEingabenZahl; ++k)
      if (kLohnEingaben[i].uebernahmeVon != nullptr &&
          kLohnEingaben[k].ziel == kLohnEingaben[i].uebernahmeVon)
        q[i] = k;
  }
  return q;
}();

}  // namespace

Fallurteil::Fallurteil() {
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i) {
    felder[i].art = kLohnEingaben[i].art;
    felder[i].hoechstens = FeldHoechstwert(kLohnEingaben[i].art);
  }
}

namespace {

constexpr Lohnfall kStart{};  // the start values, worked out at compile time

// The verdict on input `i`, given as `w`, into `u`, whose case holds the
// inputs before it as read: read in the order of the form, a following
// input reads the value its source has just been given, and the count knows
// its period.
[[gnu::always_inline]] inline void EingabeLesen(std::size_t i, const Eingabewert& w,
                                                Fallmodus modus, Zahlweise zahlweise,
                                                Fallurteil& u) {
  const LohnEingabe& e = kLohnEingaben[i];
  Feldurteil& f = u.felder[i];
  f.verstoss = Verstoss::Keiner;
  f.folgt = kLohnEingabenZahl;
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
    f.folgt = folgtSuche ? EingabeBruttolohn : kQuellen[i];
    f.wert = u.fall.*e.uebernahmeVon;
  };
  const bool ohne = w.art == Eingabewert::Art::Fehlt || w.art == Eingabewert::Art::Leer;
  if (ohne) {
    f.text.clear();
    if (e.ohneWert == OhneWert::Folgt) {
      folgen();
    } else if (w.art == Eingabewert::Art::Leer && gezaehlt) {
      ablehnen(Verstoss::Leer);
    } else if (e.ohneWert == OhneWert::MussGegeben) {
      ablehnen(Verstoss::Fehlt);
    } else {
      f.stand = Feldstand::Startwert;
      f.wert = kStart.*e.ziel;
      if (i == EingabeTageWochen && gezaehlt) f.wert = ZeitraumAnzahl(f.wert);
    }
  } else {
    const Verstoss v = Lesen(w, e.art, zahlweise, f);
    if (v != Verstoss::Keiner) {
      ablehnen(v);
    } else if (i == EingabeTageWochen && gezaehlt && !ZeitraumZulaessig(f.wert)) {
      ablehnen(Verstoss::NegativeAnzahl);
    } else if (folgtSuche) {
      folgen();
    } else {
      f.stand = Feldstand::Gegeben;
      if (i == EingabeTageWochen && gezaehlt) f.wert = ZeitraumAnzahl(f.wert);
    }
  }
  u.fall.*e.ziel = f.stand == Feldstand::Abgelehnt ? kStart.*e.ziel : f.wert;
}

}  // namespace

Fallurteil FallLesen(const Eingabewerte& werte, Fallmodus modus, Zahlweise zahlweise) {
  Fallurteil u;
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i)
    EingabeLesen(i, werte[i], modus, zahlweise, u);
  return u;
}

Fallleser::Fallleser(const std::array<bool, kLohnEingabenZahl>& gegeben, Fallmodus modus,
                     Zahlweise zahlweise)
    : modus_(modus), zahlweise_(zahlweise) {
  // What is never given is read here, once; what follows another input and
  // the count, which knows its period, are read with every case.
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i) {
    if (gegeben[i] || kLohnEingaben[i].ohneWert == OhneWert::Folgt || i == EingabeTageWochen)
      jedesMal_.push_back(i);
    else
      EingabeLesen(i, Eingabewert::Nicht(), modus_, zahlweise_, urteil_);
  }
  nieGegebenGueltig_ = urteil_.gueltig;
}

const Fallurteil& Fallleser::Lesen(const Eingabewerte& werte) {
  urteil_.gueltig = nieGegebenGueltig_;
  for (const std::size_t i : jedesMal_) EingabeLesen(i, werte[i], modus_, zahlweise_, urteil_);
  return urteil_;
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
