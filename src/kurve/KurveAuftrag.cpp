/*
 * Turns kurve's arguments, or a case the form already holds, into one Kurvenauftrag and settles
 * its range. On the command line KurveAufrufLesen comes first and fills in the range, the classes
 * and the inputs; BereichDesZeitraums and KurvenfallPruefen follow once the case is known, since
 * it may still come from a CSV row. KurveDesFalls is the other way in and needs no arguments. What
 * can fail returns its message as text, empty for success, and `auftrag` then keeps whatever was
 * set before the failure.
 */
#include "kurve/KurveAuftrag.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/Befehlszeile.h"
#include "common/Textform.h"
#include "common/Zitat.h"
#include "csvlauf/Eingabefeld.h"
#include "csvlauf/LohnSpalten.h"
#include "engine/Eingabenamen.h"
#include "engine/Zeitraum.h"

namespace kalvora {
namespace {

// An amount of the range: a wage as the form's wage field takes it, in whole
// pfennigs.
std::string BetragLesen(const std::string& option, const std::string& text, std::int64_t& pfennig) {
  const Feldpruefung feld = FeldPruefen(text, kLohnSpalten[EingabeBruttolohn].art);
  if (!feld.fehler.empty()) return option + ": " + feld.fehler;
  // Rounding and then comparing back tells a real third decimal from the noise of binary
  // fractions: 0.29 * 100 is slightly under 29, rounds to 29, and 29 / 100 is 0.29 again, while
  // 12.345 comes back as 12.34 or 12.35 and is refused.
  pfennig = std::llround(feld.wert * 100);
  if (static_cast<double>(pfennig) / 100 != feld.wert)
    return option + ": höchstens zwei Stellen nach dem Komma (" + Lesbar(text) + ")";
  return "";
}

// The sign needs a step of its own because -50 / 100 is 0 and loses it: -50 becomes "0", "-0",
// then "-0.50". 5 gives "0.05", and 1000 stays "10".
std::string Pfennigtext(std::int64_t pfennig) {
  std::string text = std::to_string(pfennig / 100);
  const std::int64_t rest = std::llabs(pfennig % 100);
  if (pfennig < 0 && text[0] != '-') text.insert(0, "-");
  if (rest != 0) text += (rest < 10 ? ".0" : ".") + std::to_string(rest);
  return text;
}

// One option of kurve into `auftrag`: the range, the classes, the rows, the
// chart's file, or an input of the case (--SPALTE WERT).
std::string OptionSetzen(const std::string& name, const std::string& wert, Kurvenauftrag& auftrag) {
  if (name == "--csv") {
    auftrag.csv = true;
  } else if (name == "-o") {
    auftrag.bild = wert;
    // A name under four characters gets an empty ending: size() - 4 would wrap round and substr
    // would throw.
    const std::string endung = wert.size() >= 4 ? wert.substr(wert.size() - 4) : "";
    if (!GleichOhneGross(endung, ".svg") && !GleichOhneGross(endung, ".pdf"))
      return "-o: der Dateiname endet auf .svg oder .pdf, nicht \"" + Lesbar(wert) + "\"";
  } else if (name == "--von" || name == "--bis" || name == "--schritt") {
    // One of the three is enough to keep BereichDesZeitraums from replacing the range. Whether
    // they fit together is checked after the last argument, as they may come in any order.
    auftrag.bereichGegeben = true;
    return BetragLesen(name, wert,
                       name == "--von"   ? auftrag.von
                       : name == "--bis" ? auftrag.bis
                                         : auftrag.schritt);
  } else if (name == "--klasse") {
    // Several classes: the option again, or one list "3,5".
    for (size_t anfang = 0; anfang <= wert.size();) {
      // In "3,5" the pieces start at 0 and 2. Without a further comma find gives npos, min turns
      // it into the size, and `anfang` then passes the size and ends the loop. "3," thus has a
      // last, empty piece, which is checked like the others.
      const size_t ende = std::min(wert.find(',', anfang), wert.size());
      const std::string klasse = wert.substr(anfang, ende - anfang);
      const Feldpruefung feld = FeldPruefen(klasse, kLohnSpalten[EingabeSteuerklasse].art);
      if (!feld.fehler.empty()) return "--klasse: " + feld.fehler;
      auftrag.klassen.push_back(feld.wert);
      anfang = ende + 1;
    }
    auftrag.fallAusOptionen = true;
  } else if (const auto spalte = name.starts_with("--")
                                     ? EingabeZuName(name.substr(2), Fallmodus::Nettolohn)
                                     : std::nullopt) {
    if (auftrag.gegeben[*spalte])
      return std::string("--") + kLohnSpalten[*spalte].name + " ist doppelt angegeben";
    const Feldpruefung feld = FeldPruefen(wert, kLohnSpalten[*spalte].art);
    if (!feld.fehler.empty())
      return std::string("--") + kLohnSpalten[*spalte].name + ": " + feld.fehler;
    auftrag.werte[*spalte] = feld.wert;
    auftrag.gegeben[*spalte] = true;
    auftrag.fallAusOptionen = true;
  } else {
    return "unbekannte Option " + Lesbar(name) + " für kurve";
  }
  return "";
}

}  // namespace

std::string KurveAufrufLesen(std::span<const std::string> argumente, Kurvenauftrag& auftrag) {
  static constexpr std::string_view kSchalter[] = {"--csv"};
  if (std::string fehler =
          BefehlsargumenteLesen(argumente, "kurve", kSchalter, auftrag.eingabe,
                                [&auftrag](const std::string& name, const std::string& wert) {
                                  return OptionSetzen(name, wert, auftrag);
                                });
      !fehler.empty())
    return fehler;
  // The order counts: Stufen() divides by `schritt`, so zero must be refused before the steps are
  // counted. The range 0 to 1000000 by 1000 has 1001 steps, both ends included, and three classes
  // make 3003.
  if (auftrag.schritt <= 0)
    return "--schritt muss größer als 0 sein, nicht " + Pfennigtext(auftrag.schritt);
  if (auftrag.bis < auftrag.von)
    return "--bis " + Pfennigtext(auftrag.bis) + " liegt unter --von " + Pfennigtext(auftrag.von);
  const std::int64_t stufen = auftrag.Stufen() * static_cast<std::int64_t>(auftrag.Kurven());
  if (stufen > kKurveHoechstStufen)
    return "zu viele Stufen: " + std::to_string(stufen) + ", höchstens " +
           std::to_string(kKurveHoechstStufen) +
           " (alle Klassen zusammen); --schritt größer wählen";
  return "";
}

void BereichDesZeitraums(Kurvenauftrag& auftrag) {
  if (auftrag.bereichGegeben || !auftrag.gegeben[EingabeSteuertabelle] ||
      ZeitraumAusCode(auftrag.werte[EingabeSteuertabelle]) != Zeitraum::Tag)
    return;
  // 0,50 DM a day in whole pfennigs, 1 000 steps.
  const double tage =
      ZeitraumAnzahl(auftrag.gegeben[EingabeTageWochen] ? auftrag.werte[EingabeTageWochen] : 0);
  auftrag.von = 0;
  // For a count of 5 days the step is 250 pfennigs and the end 250000, or 2500 DM. The lower limit
  // of 1 keeps Stufen() from dividing by zero.
  auftrag.schritt = std::max<std::int64_t>(1, std::llround(50 * tage));
  auftrag.bis = 1000 * auftrag.schritt;
}

void BereichFuer(double brutto, Kurvenauftrag& auftrag) {
  // Negated so that NaN, which compares false, returns here as well.
  if (!(brutto < 1e12)) return;
  const std::int64_t bis = auftrag.bis, schritt = auftrag.schritt;
  for (std::int64_t zehner = 1; static_cast<double>(auftrag.bis) < brutto * 100; zehner *= 10) {
    for (const std::int64_t faktor : {2, 5, 10}) {
      // Both are multiplied from the starting values, not from the last try, so their ratio stays.
      // For 30000 DM the end of 1000000 pfennigs goes to 2000000, then 5000000, and the step of
      // 1000 to 5000.
      auftrag.bis = bis * zehner * faktor;
      auftrag.schritt = schritt * zehner * faktor;
      if (static_cast<double>(auftrag.bis) >= brutto * 100) break;
    }
  }
}

Kurvenauftrag KurveDesFalls(const std::array<double, kLohnEingabenZahl>& werte, double brutto) {
  Kurvenauftrag auftrag;
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i) {
    auftrag.werte[i] = werte[i];
    auftrag.gegeben[i] = i != EingabeSteuerpflLohn && i != EingabeSVpflLohn;
  }
  auftrag.werte[EingabeBruttolohn] = brutto;
  // The period's range must be set first: it overwrites `von`, `bis` and `schritt` and would undo
  // the widening.
  BereichDesZeitraums(auftrag);
  BereichFuer(brutto, auftrag);
  return auftrag;
}

std::string KurvenfallPruefen(const Kurvenauftrag& auftrag) {
  for (const LohnEingabeNr folgt : {EingabeSteuerpflLohn, EingabeSVpflLohn}) {
    if (auftrag.gegeben[folgt])
      return std::string(kLohnSpalten[folgt].name) +
             " folgt in kurve dem Bruttolohn jeder Stufe und bleibt leer";
  }
  // The case of the options: no tax class is completed (OhneWert of the
  // input table).
  for (std::size_t i = 0; i < kLohnEingabenZahl && auftrag.fallAusOptionen; ++i) {
    // Inputs that may be left out are passed over; a list from --klasse stands in for the tax
    // class.
    if (kLohnEingaben[i].ohneWert != OhneWert::MussGegeben || auftrag.gegeben[i]) continue;
    if (i == EingabeSteuerklasse && !auftrag.klassen.empty()) continue;
    return std::string("--") + kLohnSpalten[i].name + " fehlt; es wird nicht ergänzt" +
           (i == EingabeSteuerklasse
                ? " (für keine Lohnsteuer --Steuerklasse 0, mehrere Klassen mit --klasse)"
                : "");
  }
  return "";
}

Bildart BildartVon(const std::string& datei) {
  const std::string endung = datei.size() >= 4 ? datei.substr(datei.size() - 4) : "";
  return GleichOhneGross(endung, ".pdf") ? Bildart::Pdf : Bildart::Svg;
}

}  // namespace kalvora
