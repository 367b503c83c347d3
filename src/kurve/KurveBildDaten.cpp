#include "kurve/KurveBildDaten.h"

#include "ansicht/Zeitraumworte.h"
#include "common/Muster.h"
#include "csvlauf/LohnSpalten.h"
#include "engine/Abzuege.h"
#include "engine/LohnEingaben.h"
#include "engine/Rechtskreis.h"
#include "engine/Zeitraum.h"
#include "kurve/KurveAchsen.h"
#include "kurve/KurveStufen.h"

namespace kalvora {
namespace {

// Caption characters that fit on a line of the page.
constexpr size_t kZeichenJeZeile = 150;

// Class 0 takes no wage tax, and the chart says so in place of a class.
constexpr const char* kKeineLohnsteuer = "keine Lohnsteuer";

// A tax class in a list of classes: I to VI.
std::string Klasse(double klasse) {
  constexpr const char* kRoemisch[] = {kKeineLohnsteuer, "I", "II", "III", "IV", "V", "VI"};
  const int k = static_cast<int>(klasse);
  return k >= 0 && k <= 6 ? kRoemisch[k] : DeutscheZahl(klasse, 0);
}

// A tax class on its own: "Steuerklasse III".
std::string KlassenWort(double klasse) {
  return klasse == 0 ? kKeineLohnsteuer : "Steuerklasse " + Klasse(klasse);
}

// A value of the case: as few places as it has ("0,5", "1.250").
std::string Wert(double wert) {
  std::string text = DeutscheZahl(wert, 2);
  if (text.ends_with(",00")) return text.substr(0, text.size() - 3);
  if (text.ends_with('0')) text.pop_back();
  return text;
}

// What the amounts are for: the pay period of the case, a count of days or
// weeks other than one with it.
std::string Einheit(const Lohnfall& fall) {
  const Zeitraum z = ZeitraumAusCode(fall.Steuertabelle);
  if (Regel(z).gezaehlt && fall.TageWochen != 1)
    return "DM für " + Wert(fall.TageWochen) + " " + std::string(Texte(z).mehrzahl);
  return std::string(Texte(z).einheit);
}

// A file name in the caption as valid UTF-8: a byte that is not is shown as "?".
std::string Utf8(std::string_view text) {
  std::string gut;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const size_t laenge = c < 0x80         ? 1
                          : (c >> 5) == 6  ? 2
                          : (c >> 4) == 14 ? 3
                          : (c >> 3) == 30 ? 4
                                           : 0;
    bool ok = laenge > 0 && i + laenge <= text.size() && c >= 0x20;
    for (size_t k = 1; ok && k < laenge; ++k)
      ok = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (ok) {
      gut.append(text.substr(i, laenge));
      i += laenge;
    } else {
      gut += '?';
      ++i;
    }
  }
  return gut;
}

}  // namespace

Kurvenbild BildDaten(const Kurvenrechner& rechner, const std::vector<Kurve>& kurven,
                     const Kurvenauftrag& auftrag, const std::string& stammDatei, Grenzmass mass) {
  Lohnfall fall;
  std::string fehler;
  LohnfallAusZeile(auftrag.werte.data(), auftrag.gegeben.data(), fall, fehler);
  const bool vergleich = kurven.size() > 1;

  Kurvenbild bild;
  bild.einheit = Einheit(fall);
  const std::string rechtskreis =
      ", Rechtskreis " + std::string(RechtskreisName(RechtskreisAusCode(fall.Rechtskreis)));
  if (vergleich) {
    std::string klassen;
    for (size_t k = 0; k < kurven.size(); ++k)
      klassen += (k == 0                   ? ""
                  : k + 1 == kurven.size() ? " und "
                                           : ", ") +
                 Klasse(kurven[k].steuerklasse);
    bild.titel = "Nettolohn 1994 nach dem Bruttolohn, Steuerklassen " + klassen + rechtskreis;
  } else {
    bild.titel = "Nettolohn und Abzüge 1994 nach dem Bruttolohn, " +
                 KlassenWort(kurven.empty() ? 0 : kurven[0].steuerklasse) + rechtskreis;
  }

  const auto stufen = auftrag.Stufen();
  bild.unterschrift.push_back(
      "Stammdaten " + Utf8(stammDatei) + "; Bruttolohn " + Wert(auftrag.von / 100.0) + " bis " +
      Wert(static_cast<double>(auftrag.von + (stufen - 1) * auftrag.schritt) / 100) +
      " DM in Schritten von " + Wert(auftrag.schritt / 100.0) + " DM, " +
      DeutscheZahl(static_cast<double>(stufen), 0) + (stufen == 1 ? " Stufe" : " Stufen") +
      (vergleich ? " je Steuerklasse" : ""));
  // The inputs of the case but the wages, which follow the steps, and the
  // class of the curves, which the title names; in lines that fit the page.
  std::string zeile = "Fall:";
  for (size_t i = 0; i < kLohnEingaben.size(); ++i) {
    if (i == EingabeBruttolohn || i == EingabeSteuerpflLohn || i == EingabeSVpflLohn) continue;
    if (i == EingabeTageWochen && !ZeitraumGezaehlt(fall.Steuertabelle)) continue;
    if (i == EingabeSteuerklasse && !auftrag.klassen.empty()) continue;
    const LohnEingabe& e = kLohnEingaben[i];
    const std::string angabe =
        std::string(e.name) + " " +
        (e.art.namen.empty() ? Wert(fall.*e.ziel) : std::string(NameDesWerts(e.art, fall.*e.ziel)));
    if (zeile.size() + angabe.size() > kZeichenJeZeile) {
      bild.unterschrift.push_back(zeile + ",");
      zeile.clear();
    } else if (zeile != "Fall:") {
      zeile += ",";
    }
    zeile += (zeile.empty() ? "" : " ") + angabe;
  }
  bild.unterschrift.push_back(zeile + ". Gerechnet mit kalvora-rechner kurve.");
  if (auftrag.gegeben[EingabeBruttolohn]) bild.markierung = auftrag.werte[EingabeBruttolohn];

  // Over the rows of whole table steps, named above the panel with the
  // span in DM and in steps.
  const double schritt = static_cast<double>(auftrag.schritt) / 100;
  const double stufe = Tabellenstufe(fall.Steuertabelle, fall.TageWochen);
  const std::size_t spanne =
      mass == Grenzmass::Tabellenstufen && stufe > 0 ? StufenSpanne(schritt, stufe) : 1;
  if (spanne > 1) {
    const double dm = static_cast<double>(spanne) * schritt;
    bild.grenzErklaerung =
        "Grenzbelastung über je " + DeutscheZahl(dm, 2) + " DM mehr Bruttolohn (" +
        DeutscheZahl(dm / stufe, 0) +
        " Tabellenstufen): was von einer Mark mehr abgezogen wird, 1 \xE2\x88\x92 "
        "\xCE\x94Nettolohn / \xCE\x94"
        "Bruttolohn";
  }

  const std::size_t netto = rechner.Spalte("Nettolohn");
  for (const Kurve& kurve : kurven) {
    Bildkurve k;
    k.beschriftung = KlassenWort(kurve.steuerklasse);
    k.farbe = static_cast<int>(kurve.steuerklasse);
    k.brutto = kurve.spalten[rechner.Brutto()];
    k.netto = kurve.spalten[netto];
    const std::vector<double>& spalte = kurve.spalten[rechner.Grenzbelastung()];
    k.grenzbelastung = spanne > 1 ? GrenzbelastungUeberSpanne(k.brutto, k.netto, spanne) : spalte;
    // Stacked from the bottom in the order of the table, named in words.
    for (const Abzug& a : kAbzuege)
      k.abzuege.push_back(
          {std::string(a.spalte), std::string(a.name), kurve.spalten[rechner.Spalte(a.spalte)]});
    bild.kurven.push_back(std::move(k));
  }
  return bild;
}

}  // namespace kalvora
