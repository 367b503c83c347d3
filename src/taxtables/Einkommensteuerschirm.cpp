#include "taxtables/Einkommensteuerschirm.h"

#include <array>

#include "common/FeldRegel.h"
#include "common/Muster.h"
#include "common/ZahlText.h"
#include "engine/Tarif.h"
#include "shell/Farben.h"
#include "shell/FehlerBehandlung.h"
#include "shell/Formular.h"
#include "shell/Rechnen.h"
#include "shell/Schirm.h"
#include "shell/Sitzung.h"

namespace kalvora {
namespace {

constexpr int kErsteErgebniszeile = 8;
constexpr int kLetzteErgebniszeile = 17;
constexpr FeldArt kTabellenwahl{2, 1, FeldRegel::Ganz, 1, 2};
constexpr FeldArt kEinkommen{13, 9};

enum Feldnummer { FeldTabelle, FeldEinkommen };

double TarifSelektor(double tabelle) {
  return tabelle == 2 ? 3 : 1;
}

class Abfrage {
 public:
  Abfrage(Sitzung& s, EinkommensteuerZustand& z) : s_(s), z_(z) {
    Formularfeld& tabelle = felder_[FeldTabelle];
    tabelle.feld = {19, 21, kTabellenwahl.breite, kTabellenwahl.vorkomma, {}};
    tabelle.anzeigeSpalte = 22;
    tabelle.muster = "#";
    tabelle.wert = &z_.Tabelle;
    tabelle.hilfe = [] {
      return std::string(
          " 1 = Grundtabelle                                     2 = Splittingtabelle  ");
    };
    tabelle.hilfeBeiWiederholung = false;
    tabelle.abgelehntZuruecknehmen = true;
    tabelle.pruefen = NachRegel(kTabellenwahl);

    Formularfeld& einkommen = felder_[FeldEinkommen];
    einkommen.feld = {19, 60, kEinkommen.breite, kEinkommen.vorkomma, {}};
    einkommen.anzeigeSpalte = 61;
    einkommen.muster = "#########.##";
    einkommen.wert = &zvE_;
    einkommen.hilfe = [] { return HilfeESC(); };
    einkommen.weiter = [this] { return Ergebnis(); };
  }

  Abfrage(const Abfrage&) = delete;  // the fields refer to it
  Abfrage& operator=(const Abfrage&) = delete;

  void Ausfuehren() {
    Anfangen();
    FormularAusfuehren(s_, felder_, FeldTabelle);
  }

 private:
  void Anfangen() {
    zvE_ = 0;
    Zeichnen();
  }

  void Zeichnen() {
    zeile_ = kErsteErgebniszeile;
    Konsole& k = s_.konsole;
    SchirmBeginnen(s_, 19, "   E I N K O M M E N S T E U E R    '94       ");
    k.Schreiben(5, 3,
                "             zu versteuerndes                              Einkommensteuer ");
    k.Schreiben(6, 3,
                " Tabelle        Einkommen            Einkommensteuer             in %      ");
    k.Schreiben(7, 3,
                " --------------------------------------------------------------------------");
    k.Schreiben(19, 7, "Tabelle    : <  >");
    k.Schreiben(19, 31, "zu versteuerndes Einkommen: <             >");
    for (const Formularfeld& f : felder_) FeldZeigen(s_, f);
  }

  // Computes the tax of the income and writes its line. After the tenth line
  // the form starts again at the table field with the income 0, the ten
  // lines still standing; the next income then gets a fresh screen.
  int Ergebnis() {
    if (zeile_ > kLetzteErgebniszeile) Zeichnen();
    double est = 0;
    double satz = 0;
    Berechnen(s_, ort::Einkommensteuer, est,
              [&] { return Tarif(zvE_, TarifSelektor(z_.Tabelle)).ESt; });
    Berechnen(s_, ort::Einkommensteuer, satz, [&] { return zvE_ == 0 ? 0.0 : 100 * est / zvE_; });
    Konsole& k = s_.konsole;
    FarbeSetzen(s_, Farbe::Titel);
    k.Schreiben(zeile_, 7, ZahlFrei(z_.Tabelle));
    k.Schreiben(zeile_, 16, MitMuster(zvE_, "##########.##"));
    k.Schreiben(zeile_, 39, MitMuster(est, "##########.##"));
    k.Schreiben(zeile_, 68, MitMuster(satz, "###.##"));
    FarbeSetzen(s_, Farbe::Text);
    if (++zeile_ > kLetzteErgebniszeile) {
      zvE_ = 0;
      FeldZeigen(s_, felder_[FeldEinkommen]);
      return FeldTabelle;
    }
    return FeldEinkommen;
  }

  Sitzung& s_;
  EinkommensteuerZustand& z_;
  double zvE_ = 0;
  int zeile_ = kErsteErgebniszeile;
  std::array<Formularfeld, 2> felder_;
};

}  // namespace

void EinkommensteuerAbfrage(Sitzung& s, EinkommensteuerZustand& zustand) {
  Abfrage(s, zustand).Ausfuehren();
}

}  // namespace kalvora
