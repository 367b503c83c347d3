#include "engine/TabellenStufen.h"

#include <stdexcept>

#include "engine/Lohnsteuer.h"
#include "engine/Pfennig.h"
#include "engine/Tarif.h"

namespace kalvora {
namespace {

struct TabellenArt {
  double tabellenart;  // wage tax tables; tariff selector for income tax tables
  Zeitraum zeitraum;   // Keiner for the income tax tables
  double ersteStufe;
  double schritt;
};

// A wage tax table: its steps are those of its period.
constexpr TabellenArt Lohnsteuertabelle(double tabellenart, Zeitraum z) {
  const Zeitraumregel& r = Regel(z);
  return {tabellenart, z, r.ersteStufe, r.stufe};
}

constexpr TabellenArt kArten[kTabellenAnzahl] = {
    Lohnsteuertabelle(1, Zeitraum::Monat), Lohnsteuertabelle(1, Zeitraum::Tag),
    Lohnsteuertabelle(1, Zeitraum::Woche), Lohnsteuertabelle(1, Zeitraum::Jahr),
    Lohnsteuertabelle(2, Zeitraum::Monat), Lohnsteuertabelle(2, Zeitraum::Tag),
    Lohnsteuertabelle(2, Zeitraum::Woche), Lohnsteuertabelle(2, Zeitraum::Jahr),
    {1, Zeitraum::Keiner, 0, 54},          {3, Zeitraum::Keiner, 0, 108},
};

const TabellenArt& Art(int tabelle) {
  if (tabelle < 1 || tabelle > kTabellenAnzahl) {
    throw std::invalid_argument("tax table number outside 1 to 10");
  }
  return kArten[tabelle - 1];
}

// The next step end at or above `von`.
double ErsteStufe(double von, const TabellenArt& art) {
  const double q = AufFuenfStellenAbgeschnitten((von - art.ersteStufe) / art.schritt);
  const double k = AufDMAbgerundet(q);
  return q == k ? art.ersteStufe + art.schritt * k : art.ersteStufe + art.schritt * (k + 1);
}

}  // namespace

Zeitraum TabellenZeitraum(int tabelle) {
  return Art(tabelle).zeitraum;
}

bool IstBesondereTabelle(int tabelle) {
  return IstLohnsteuertabelle(tabelle) && Art(tabelle).tabellenart == 2;
}

TabellenStufen::TabellenStufen(int tabelle, double vonDM, double bisDM)
    : tabelle_(tabelle), bis_(bisDM) {
  const TabellenArt& art = Art(tabelle);
  schritt_ = art.schritt;
  if (IstLohnsteuertabelle(tabelle)) {
    fall_.Tabellenart = art.tabellenart;
    fall_.Steuertabelle = ZeitraumCode(art.zeitraum);
    fall_.TageWochen = 1;
    fall_.Freibetrag = 0;
    fall_.Versorgungsbezuege = 0;
    fall_.Altersentlastung = 0;
    wert_ = ErsteStufe(vonDM, art);
  } else {
    wert_ = vonDM;
    if (wert_ == 0) wert_ = tabelle == 9 ? 5616 : 11232;
  }
}

double TabellenStufen::LohnsteuerStufe() {
  fall_.SteuerpflLohn = wert_;
  auto steuer = [this](double klasse, double kinder) {
    fall_.Steuerklasse = klasse;
    fall_.Kinderfreibetraege = kinder;
    return LohnsteuerZeitraum(fall_);
  };
  // Order of computation: I, III, V, VI without child allowances, then
  // I, II, III, IV with 0.5 to 3.
  stufe_[0] = wert_;
  stufe_[1] = steuer(1, 0);
  stufe_[2] = steuer(3, 0);
  stufe_[3] = steuer(5, 0);
  stufe_[4] = steuer(6, 0);
  for (int klasse = 0; klasse < 4; ++klasse) {
    for (int k = 0; k < 6; ++k)
      stufe_[static_cast<std::size_t>(5 + 6 * klasse + k)] = steuer(klasse + 1, 0.5 * (k + 1));
  }
  return wert_ + schritt_;
}

double TabellenStufen::EinkommensteuerStufe() {
  const TarifErgebnis t = Tarif(wert_, kArten[tabelle_ - 1].tabellenart);
  double untergrenze = t.ZvEStufe;
  if (tabelle_ == 10) untergrenze = 2 * untergrenze;
  stufe_[0] = untergrenze;
  stufe_[1] = untergrenze + schritt_ - 1;
  stufe_[2] = t.ESt;
  return untergrenze + schritt_;  // the first income of the next step
}

bool TabellenStufen::Naechste(std::array<double, kLohnsteuerStufenWerte>& werte) {
  if (fertig_) return false;
  const double naechster =
      IstLohnsteuertabelle(tabelle_) ? LohnsteuerStufe() : EinkommensteuerStufe();
  werte = stufe_;
  if (!(wert_ < bis_)) {  // "bis DM" at or below the row just made
    fertig_ = true;
  } else {
    wert_ = naechster;
  }
  return true;
}

}  // namespace kalvora
