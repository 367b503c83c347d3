#include "kurve/KurveBefehl.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <memory>
#include <ostream>

#include "common/DateiErsetzen.h"
#include "common/Laufzeitfehler.h"
#include "common/Muster.h"
#include "common/Zitat.h"
#include "csvlauf/Csv.h"
#include "csvlauf/Eingabefeld.h"
#include "csvlauf/Kopfzeile.h"
#include "csvlauf/LohnSpalten.h"
#include "kurve/KurveBild.h"
#include "kurve/KurveBildDaten.h"
#include "kurve/KurveRechnen.h"

namespace kalvora {
namespace {

bool NaechsterSatz(CsvLeser& leser, CsvSatz& satz) {
  while (leser.Lesen(satz))
    if (!satz.Leer()) return true;
  return false;
}

// The case as one CSV row under its header, the columns those of lohn.
// Returns what is wrong with it, empty when nothing is; `trenner` is the
// separator it was read with.
std::string FallLesen(std::istream& ein, Kurvenauftrag& auftrag, char& trenner) {
  CsvLeser leser(ein);
  if (trenner != 0)
    leser.TrennerSetzen(trenner);
  else
    leser.TrennerErkennen();
  CsvSatz satz;
  if (!NaechsterSatz(leser, satz))
    return "die Eingabe ist leer; der Fall kommt als Kopfzeile und eine Zeile oder als Optionen";
  if (!satz.Fehler().empty()) return "Kopfzeile: " + satz.Fehler();
  std::vector<size_t> zuordnung;
  const std::string kopfFehler = SpaltenZuordnen(satz, kLohnSpalten, zuordnung);
  if (!kopfFehler.empty()) return kopfFehler;
  trenner = leser.Trenner();
  const size_t spalten = satz.Anzahl();

  if (!NaechsterSatz(leser, satz)) return "unter der Kopfzeile fehlt die Zeile mit dem Fall";
  const std::string zeile = "Zeile " + std::to_string(satz.Zeile());
  if (!satz.Fehler().empty()) return zeile + ": " + satz.Fehler();
  if (satz.Anzahl() != spalten)
    return zeile + ": " + std::to_string(satz.Anzahl()) +
           (satz.Anzahl() == 1 ? " Feld statt " : " Felder statt ") + std::to_string(spalten);
  for (size_t i = 0; i < spalten; ++i) {
    const size_t feld = zuordnung[i];
    if (feld == kDurchgereicht || OhneBlanks(satz[i]).empty()) continue;
    const FeldErgebnis geprueft = FeldPruefen(satz[i], kLohnSpalten[feld].art);
    if (!geprueft.fehler.empty())
      return zeile + ", Spalte " + kLohnSpalten[feld].name + ": " + geprueft.fehler;
    auftrag.werte[feld] = geprueft.wert;
    auftrag.gegeben[feld] = true;
  }
  if (NaechsterSatz(leser, satz))
    return "kurve rechnet einen Fall, die Eingabe hat eine zweite Zeile (" +
           std::to_string(satz.Zeile()) + "); Steuerklassen vergleicht --klasse";
  return "";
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
    for (size_t i = 0; i < kurve.spalten[0].size(); ++i) {
      for (size_t s = 0; s < spalten.size(); ++s) {
        std::string& puffer = schreiber.RohFeld();
        const double wert = kurve.spalten[s][i];
        if (std::isnan(wert)) continue;  // no step before the first row
        const size_t anfang = puffer.size();
        ZahlGerundetAnhaengen(puffer, wert, spalten[s].nachkommastellen);
        if (trenner == ';')
          std::replace(puffer.begin() + static_cast<long>(anfang), puffer.end(), '.', ',');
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
  if (trenner == 0) trenner = ',';
  if (const std::string fehler = KurvenfallPruefen(auftrag); !fehler.empty())
    return fehlschlag(fehler);

  Kurvenrechner rechner(stamm);
  std::vector<Kurve> kurven;
  std::string fehler;
  if (!rechner.Rechnen(auftrag, kurven, fehler)) return fehlschlag(fehler);

  if (!auftrag.bild.empty()) {
    const bool pdf = BildartVon(auftrag.bild) == Bildart::Pdf;
    const Bild bild = BildDaten(rechner, kurven, auftrag, umgebung.stammDatei);
    std::unique_ptr<Zeichenflaeche> flaeche =
        pdf ? PdfFlaeche(kBildBreite, kBildHoehe, bild.titel, fehler)
            : SvgFlaeche(kBildBreite, kBildHoehe, bild.titel);
    if (!flaeche) return fehlschlag(fehler);
    BildZeichnen(bild, *flaeche);
    std::string bytes;
    if (!flaeche->Abschliessen(bytes, fehler))
      return fehlschlag(Lesbar(auftrag.bild) + ": " + fehler);
    try {
      DateiErsetzen(auftrag.bild, bytes);
    } catch (const Laufzeitfehler& f) {
      return fehlschlag(std::string("das Bild ist nicht geschrieben: ") + f.what());
    }
  }
  if (auftrag.csv || auftrag.bild.empty())
    CsvSchreiben(rechner, kurven, trenner, umgebung.kopfzeile, aus);
  return 0;
}

}  // namespace kalvora
