/*
 * Keeps the page's sentences in one table and builds a finished sentence from a name and a list of
 * parts. Seitentexte creates the table on its first call and hands out the same one afterwards;
 * Seitensatz walks it from the top, takes the first entry whose name matches and copies its text
 * into a new string, putting one part at each gap. The table is not changed after it is built, so
 * calls leave nothing behind for each other and may come in any order.
 */
#include "web/Seitentexte.h"

#include "common/ZahlText.h"
#include "masterdata/Stammdaten.h"

namespace kalvora {

// The names are views of string literals, which live as long as the program; a name put together
// at run time would leave its view dangling. The texts are owned strings, which stammNamenHinweis
// needs, since it is joined from a number while the table is built.
const std::vector<Seitentext>& Seitentexte() {
  // Adjacent literals join without a blank, so a sentence split between two words needs one at the
  // seam. Gaps carry no number: the first takes the caller's first part, so in csvAbgebrochen the
  // thing calculated comes before the reason, and a rewording that swaps two gaps also means
  // swapping the parts at the callers. Texts that end in a colon and a blank, such as linkKaputt,
  // have no gap; a part passed for them is dropped, so the detail has to be appended to the
  // finished sentence.
  static const std::vector<Seitentext> texte{
      // The net wage form and its result.
      {"linkKaputt",
       "Der Link lässt sich nicht lesen; das Formular beginnt mit den Anfangswerten. Grund: "},
      {"linkKodierung", "ein %-Zeichen, dem keine gültige Kodierung folgt"},
      {"linkOhneName", "ein Teil ohne Namen vor dem „=“"},
      {"linkDoppelt", "ein Name steht zweimal: "},
      {"linkModus", "unbekannte Rechenart: "},
      {"linkUnbekannt",
       "Der Link nennt Felder, die das Formular nicht hat; sie sind nicht gelesen: "},
      {"linkStammAnders",
       "Dieser Fall wurde mit anderen Stammdaten gerechnet als denen dieses Browsers. Die Beträge "
       "unten gehören zu den Stammdaten dieses Browsers."},
      {"linkStammNehmen", "Stammdaten des Links übernehmen"},
      {"linkStammFalsch",
       "Die Stammdaten im Link sind nicht in Ordnung; die Seite rechnet mit denen dieses "
       "Browsers. Grund: "},
      {"linkStammGenommen", "Die Stammdaten des Links gelten jetzt."},
      {"faelleEcke", "Posten"},
      {"festhaltenUngueltig",
       "Festhalten geht erst wieder, wenn alle Eingaben gültig sind (die markierten Felder)."},
      {"festhaltenVoll", "Es sind schon drei Fälle festgehalten; „Vergleich beenden“ macht Platz."},
      {"hinweisAKBeitrag",
       "Den Beitrag zur Arbeitskammer behielten 1994 nur das Saarland und Bremen vom Lohn ein. "
       "Wer anderswo arbeitet, setzt in den Stammdaten „Arbeitskammer: Satz in %“ auf 0."},
      {"ja", "ja"},
      {"nein", "nein"},
      {"wahlFremd", "{} (nicht gültig)"},
      {"druckUngueltig",
       "Kein Ausdruck: eine Eingabe ist nicht gültig. Bitte die markierten Felder berichtigen."},
      {"linkKopiert", "Der Link zu diesem Fall ist kopiert."},
      {"linkNichtKopiert",
       "Der Browser lässt die Seite nicht in die Zwischenablage schreiben. Der Link steht "
       "markiert im Feld und lässt sich von Hand kopieren."},
      {"linkFeld", "Link zu diesem Fall"},
      {"zurueckGesetzt", "Das Formular steht wieder auf den Anfangswerten."},
      {"estVeraltet",
       "Die Liste gehört zu früheren Eingaben. „Rechnen“ rechnet sie zu den jetzigen."},
      {"tabVeraltet",
       "Die Seiten gehören zu früheren Eingaben. „Zeigen“ zeigt sie zu den jetzigen."},
      {"ohneBetrag", "–"},
      {"ergebnisTitel", "Ergebnis, Rechtskreis {}"},
      {"gefunden", "Gefunden nach {} Versuchen."},
      {"nichtGefunden",
       "Dieser Nettolohn ist nicht erreichbar: kein Bruttolohn ergibt ihn (nach {} Versuchen "
       "aufgegeben). Die Beträge gehören zum letzten Versuch."},
      {"rechenwegTitel", "So wurde {} berechnet"},
      {"kurveFehlt", "Keine Kurve: {}"},
      // Cases side by side.
      {"faelleFall", "Fall {}"},
      {"faelleAktuell", "Aktuell"},
      {"faelleUnterschied", "Unterschied"},
      {"faelleUnterschiedZuErstem", "Unterschied zu Fall 1"},
      {"ergebnisVeraltet",
       "Das Ergebnis fehlt: eine Eingabe ist nicht gültig (markiert). Es gehört erst wieder zu "
       "den Eingaben, wenn sie berichtigt ist."},
      // The direct insurance comparison.
      {"dvMit", "Mit Direktversicherung, Rechtskreis {}"},
      {"dvErsparnis", "Ersparnis"},
      {"dvOhneFall", "Erst der Nettolohn: die Eingaben oben sind nicht vollständig."},
      {"dvOhneBeitrag", "Das Ergebnis fehlt, bis der Beitrag gültig ist."},
      {"dvDatei", "Direkt.dat"},
      {"dvGespeichert", "Direkt.dat wurde gespeichert."},
      // The income tax query.
      {"estGrundtabelle", "Einkommensteuer 1994, Grundtabelle"},
      {"estSplittingtabelle", "Einkommensteuer 1994, Splittingtabelle"},
      {"estOhneEinkommen", "Bitte mindestens ein Einkommen eingeben."},
      {"estEineFalsch", "1 Zeile ist nicht gerechnet, siehe die Liste."},
      {"estFalsch", "{} Zeilen sind nicht gerechnet, siehe die Liste."},
      // Files read by the page.
      {"dateiWeg", "die Datei ist nicht mehr da."},
      {"dateiUnlesbar", "die Datei kann nicht gelesen werden."},
      {"dateiFehler", "die Datei kann nicht gelesen werden ({})."},
      // The CSV area.
      {"csvKopfSpalte", "Spalte"},
      {"csvKopfInhalt", "Inhalt"},
      {"csvKopfNoetig", "Nötig oder freiwillig"},
      {"csvNoetig", "nötig"},
      {"csvFreiwillig", "freiwillig"},
      {"csvBeispiel", "Beispieldatei „{}“ herunterladen"},
      {"csvAbgebrochen",
       "Die Rechnung von {} ist abgebrochen: {} Eine andere Datei kann gerechnet werden."},
      {"csvSpeicher", "dem Rechenwerk fehlt Speicher, oder es ist ein Fehler aufgetreten."},
      {"csvFehler", "ein Fehler ist aufgetreten ({})."},
      {"csvUnrechenbar", "Die Datei kann nicht gerechnet werden."},
      {"csvAufWunsch", "auf Wunsch."},
      // The master data area.
      {"stammDatei", "Stamm.dat"},
      {"stammSpeicherVoll", "der Speicher des Browsers für diese Seite ist voll"},
      {"stammSpeicherVerboten",
       "der Browser erlaubt dieser Seite keinen Speicher (privates Fenster oder Einstellung)"},
      {"stammNichtBehalten", "der Browser hat sie nicht behalten"},
      {"stammNamenHinweis", "Ein Kassenname hat höchstens " +
                                ZahlText(static_cast<double>(kKassenNameLaenge)) +
                                " Zeichen, wie die Datei Stamm.dat ihn hält."},
      {"stammUnbekannt", "{} (dem Programm unbekannt)"},
      {"stammNichtGemerkt",
       "Die Stammdaten gelten für diese Seite, sind aber nicht im Browser gespeichert: {}. Mit "
       "„Stamm.dat speichern“ lassen sie sich als Datei sichern."},
      {"stammUeberschreiben",
       "Die Stammdaten wurden in einem anderen Fenster geändert, seit diese Seite sie gelesen "
       "hat. Mit den Werten dieses Fensters überschreiben?"},
      {"stammNichtUebernommen",
       "Nicht übernommen: die im anderen Fenster gespeicherten Stammdaten bleiben. Die "
       "Änderungen stehen noch im Formular."},
      {"stammUebernommen", "Stammdaten übernommen."},
      {"stammNichtGeladen",
       "Nicht geladen: die im anderen Fenster gespeicherten Stammdaten bleiben."},
      {"stammAndersEntfernt",
       "In einem anderen Fenster wurden die gespeicherten Stammdaten entfernt; hier gelten die "
       "bisherigen weiter."},
      {"stammAndersFalsch",
       "In einem anderen Fenster wurden Stammdaten gespeichert, die nicht in Ordnung sind; hier "
       "gelten die bisherigen weiter. {}"},
      {"stammAndersOffen",
       "In einem anderen Fenster wurden die Stammdaten geändert; die Rechnungen dieser Seite "
       "nehmen sie. Die Änderungen hier sind noch nicht übernommen."},
      {"stammAndersGenommen",
       "In einem anderen Fenster wurden die Stammdaten geändert; sie gelten jetzt auch hier."},
      {"stammVerwerfen",
       "Die geänderten Stammdaten sind noch nicht übernommen. Änderungen verwerfen?"},
      {"stammKeinSpeicher",
       "Die Stammdaten können in diesem Browser nicht gespeichert werden: {}. Die Seite rechnet "
       "mit den gelieferten Werten."},
      {"stammGemerktFalsch",
       "Die in diesem Browser gespeicherten Stammdaten sind nicht in Ordnung; bis andere "
       "übernommen werden, rechnet die Seite mit den gelieferten Werten. {}"},
      {"stammHin", "Zu den Stammdaten"},
      {"stammGeliefert", "Die gelieferten Stammdaten gelten wieder."},
      {"stammGeladen", "{} geladen."},
      {"stammNichtLesbar", "{} wird nicht geladen: {}"},
  };
  return texte;
}

// Example: stammNichtLesbar with the parts "a.dat" and "leer". The first gap is at 0, so nothing
// is copied before "a.dat" and von becomes 2; the second is at 23, so the 21 bytes between are
// copied, then "leer", and von becomes 25, the end of the text. The result is "a.dat wird nicht
// geladen: leer".
std::string Seitensatz(std::string_view name, const std::vector<std::string>& teile) {
  // A plain search from the top: of two entries with the same name, the second would never be
  // found.
  for (const Seitentext& t : Seitentexte()) {
    if (t.name != name) continue;
    std::string satz;
    std::size_t teil = 0;
    std::size_t von = 0;
    // The search runs over the stored text and not over satz, so a part that itself contains "{}"
    // stays as it is and does not use up the next part.
    for (std::size_t luecke = t.text.find("{}"); luecke != std::string::npos;
         luecke = t.text.find("{}", von)) {
      satz.append(t.text, von, luecke - von);
      // Parts beyond the last gap are not looked at: dvErsparnis with one part still gives
      // "Ersparnis".
      if (teil < teile.size()) satz += teile[teil];
      ++teil;
      von = luecke + 2;
    }
    // Copies what follows the last gap, or the whole text if it has none. After a gap at the very
    // end von equals the text's size, a position append accepts, adding nothing.
    return satz.append(t.text, von);
  }
  // No entry is empty or made of gaps alone, so an empty result means the name is unknown; an
  // entry with an empty text would blur that.
  return {};
}

}  // namespace kalvora
