// The module's interface to the page's scripts, in one list: each name the
// scripts call and the function of web/Seitenaufrufe.h behind it.
#include <emscripten/bind.h>

#include "web/Seitenaufrufe.h"

EMSCRIPTEN_BINDINGS(kalvora) {
  using namespace kalvora::seite;
  using emscripten::function;
  // The net wage form, its result and the master data file.
  function("formularLesen", &FormularLesenJs);
  function("linkLesen", &LinkLesenJs);
  function("linkPaare", &LinkPaareJs);
  function("seitenBetrag", &SeitenBetragJs);
  function("gelieferteStammDatei", &GelieferteStammDateiJs);
  function("seitentexte", &SeitentexteJs);
  function("seitenhinweise", &SeitenhinweiseJs);
  function("seitensatz", &SeitensatzJs);
  function("bruttoNr", &BruttoNr);
  emscripten::class_<kalvora::WebRechner>("Rechner")
      .constructor<>()
      .function("seitenfelder", &SeitenfelderJs)
      .function("stammDatei", &StammDateiJs)
      .function("lohn", &LohnJs)
      .function("netto", &NettoJs);
  // The master data area.
  function("stammFelder", &StammFelderJs);
  function("stammWerte", &StammWerteJs);
  function("stammUebernehmen", &StammUebernehmenJs);
  function("stammFeldPruefen", &StammFeldPruefenJs);
  function("stammLesen", &StammLesenJs);
  function("stammGemerkt", &StammGemerktJs);
  function("stammHoechstens", &StammHoechstens);
  // The direct insurance comparison and the print-out.
  function("dvFelder", &DvFelder);
  function("dvFeld", &DvFeld);
  function("vergleich", &VergleichJs);
  function("ausdruck", &AusdruckJs);
  // The record to file.
  function("nachweis", &NachweisJs);
  // The chart of the case.
  function("kurve", &KurveJs);
  // Income tax and the tables.
  function("einkommensteuer", &Einkommensteuer);
  function("estUeberschriften", &Ueberschriften);
  function("estTitel", &EstTitel);
  function("estMeldung", &EstMeldung);
  function("tabelle", &TabelleJs);
  function("tabellenMenue", &TabellenMenue);
  // Cases side by side.
  function("faelleHoechstens", &FaelleHoechstens);
  function("faelleKopf", &FaelleKopf);
  function("faelleUnterschied", &FaelleUnterschied);
  // A CSV file computed in slices.
  function("csvArten", &CsvArten);
  emscripten::class_<kalvora::WebCsvLauf>("CsvLauf")
      .constructor(&CsvLaufNeu, emscripten::allow_raw_pointers())
      .function("fuettern", &Fuettern)
      .function("schliessen", &kalvora::WebCsvLauf::Schliessen)
      .function("schritt", &SchrittJs)
      .function("ausgabeNehmen", &AusgabeNehmenJs)
      .function("anteil", &kalvora::WebCsvLauf::Anteil)
      .function("ergebnis", &ErgebnisJs);
  function("csvGrenze", &CsvGrenze);
  function("csvStand", &CsvStand);
  function("csvFertig", &CsvFertig);
  function("csvAusgaben", &CsvAusgaben);
  function("csvBeispielName", &CsvBeispielName);
  function("csvErgebnisName", &CsvErgebnisName);
}
