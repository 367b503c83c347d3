/*
 * Runs the whole command: gets the case, computes its curves, then delivers the chart, the rows or
 * both. The case is read from the stream unless options gave it, and its range and completeness
 * are settled before Kurvenrechner starts. The chart is written before the rows, so a chart that
 * fails leaves `aus` without any. Failures end in one message with the command's prefix and status
 * 2.
 */
#include "kurve/KurveBefehl.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <memory>
#include <ostream>

#include "common/DateiErsetzen.h"
#include "common/Laufzeitfehler.h"
#include "common/Zitat.h"
#include "csvlauf/Csv.h"
#include "csvlauf/LohnSpalten.h"
#include "csvlauf/Zeilenleser.h"
#include "kurve/KurveBild.h"
#include "kurve/KurveBildDaten.h"
#include "kurve/KurveRechnen.h"

namespace kalvora {
namespace {

// The case as one CSV row under its header, the columns those of lohn.
// Returns what is wrong with it, empty when nothing is; `trenner` is the
// separator it was read with.
std::string FallLesen(std::istream& ein, Kurvenauftrag& auftrag, char& trenner) {
  // A `trenner` of 0 means that none was prescribed; the reader then gets no separator and reports
  // the one it used through Trenner().
  Zeilenleser zeilen(QuelleAus(ein), kLohnSpalten,
                     trenner != 0 ? std::optional<char>(trenner) : std::nullopt,
                     Fallmodus::Nettolohn);
  const std::string fehler =
      EinenFallLesen(zeilen, auftrag.werte.data(), auftrag.gegeben.data(),
                     "kurve rechnet einen Fall", "; Steuerklassen vergleicht --klasse");
  trenner = zeilen.Trenner();
  return fehler;
}

void CsvSchreiben(const Kurvenrechner& rechner, const std::vector<Kurve>& kurven, char trenner,
                  bool kopfzeile, std::ostream& aus) {
  CsvSchreiber schreiber(aus, trenner);
  const auto spalten = rechner.Spalten();
  if (kopfzeile) {
    for (const AusgabeSpalte& s : spalten) schreiber.Feld(s.name);
    schreiber.ZeileEnde();
  }
  for (const Kurve& kurve : kurven) {
    // The values are stored by column, the rows written by step, so the first column gives the
    // number of rows for all of them.
    for (size_t i = 0; i < kurve.spalten[0].size(); ++i) {
      for (size_t s = 0; s < spalten.size(); ++s) {
        const double wert = kurve.spalten[s][i];
        if (std::isnan(wert))
          schreiber.RohFeld();  // no step before the first row
        else
          schreiber.Zahl(wert, spalten[s].nachkommastellen);
      }
      schreiber.ZeileEnde();
    }
  }
  schreiber.Leeren();
  aus.flush();
}

}  // namespace

int KurveAusgeben(Kurvenauftrag auftrag, const Stammdaten& stamm, const KurveUmgebung& umgebung,
                  std::istream& ein, std::ostream& aus, std::ostream& meldungen) {
  auto fehlschlag = [&](const std::string& text) {
    meldungen << "kalvora-rechner: kurve: " << text << "\n";
    return 2;
  };
  char trenner = umgebung.trenner.value_or(0);
  if (!auftrag.fallAusOptionen) {
    const std::string fehler = FallLesen(ein, auftrag, trenner);
    if (!fehler.empty()) return fehlschlag(fehler);
  }
  // Still 0 when options gave the case and no separator was set, as no row was read to take one
  // from.
  if (trenner == 0) trenner = ',';
  // Has to wait for FallLesen: the row may hold the pay period and the count of days that this
  // range depends on.
  BereichDesZeitraums(auftrag);
  if (const std::string fehler = KurvenfallPruefen(auftrag); !fehler.empty())
    return fehlschlag(fehler);

  Kurvenrechner rechner(stamm);
  std::vector<Kurve> kurven;
  std::string fehler;
  if (!rechner.Rechnen(auftrag, kurven, fehler)) return fehlschlag(fehler);

  if (!auftrag.bild.empty()) {
    const bool pdf = BildartVon(auftrag.bild) == Bildart::Pdf;
    const Kurvenbild bild = BildDaten(rechner, kurven, auftrag, umgebung.stammDatei);
    std::unique_ptr<Zeichenflaeche> flaeche =
        pdf ? PdfFlaeche(kBildBreite, kBildHoehe, bild.titel, fehler)
            : SvgFlaeche(kBildBreite, kBildHoehe, bild.titel);
    if (!flaeche) return fehlschlag(fehler);
    BildZeichnen(bild, *flaeche);
    // The chart is completed in memory first, so an error while drawing or closing it leaves a
    // file already at that path untouched.
    std::string bytes;
    if (!flaeche->Abschliessen(bytes, fehler))
      return fehlschlag(Lesbar(auftrag.bild) + ": " + fehler);
    try {
      DateiErsetzen(auftrag.bild, bytes);
    } catch (const Laufzeitfehler& f) {
      return fehlschlag(std::string("das Bild ist nicht geschrieben: ") + f.what());
    }
  }
  // Without a chart the rows are the sole result and are written even if --csv was not given.
  if (auftrag.csv || auftrag.bild.empty())
    CsvSchreiben(rechner, kurven, trenner, umgebung.kopfzeile, aus);
  return 0;
}

}  // namespace kalvora
