/*
 * Prints a tax table as text lines for the command line or a byte target. TabelleWaehlen turns the
 * three operands into numbers first; only then are lines drawn one by one from TabellenZeilen,
 * encoded, and gathered in a buffer. The stream overload wraps its streams as byte targets and
 * flushes the output on success.
 */
#include "csvlauf/TabellenBefehl.h"

#include <ostream>

#include "ansicht/TabellenZeilen.h"
#include "common/Cp437.h"
#include "csvlauf/Eingabefeld.h"
#include "engine/SteuerEingaben.h"

namespace kalvora {

bool TabelleWaehlen(const std::vector<std::string>& operanden, Tabellenauswahl& auswahl,
                    std::string& fehler) {
  if (operanden.size() != 3) {
    fehler = "erwartet NR VON BIS";
    return false;
  }
  const char* const namen[] = {"NR", "VON", "BIS"};
  double werte[3];
  for (int i = 0; i < 3; ++i) {
    const Feldpruefung e = FeldPruefen(operanden[i], i == 0 ? kTabellenNr : kTabellenGrenze);
    if (!e.fehler.empty()) {
      fehler = std::string(namen[i]) + ": " + e.fehler;
      return false;
    }
    werte[i] = e.wert;
  }
  // Assigned only once all three operands have passed, so a refused one leaves `auswahl` as it
  // was.
  auswahl = {static_cast<int>(werte[0]), werte[1], werte[2]};
  return true;
}

int TabelleAusgeben(const std::vector<std::string>& operanden, bool cp437, const CsvZiel& aus,
                    const CsvZiel& meldungen, Fortschrittsanzeige* fortschritt) {
  Tabellenauswahl a;
  std::string fehler;
  if (!TabelleWaehlen(operanden, a, fehler)) {
    meldungen("kalvora-rechner: tabelle: " + fehler + "\n");
    return 2;
  }
  const double werte[3] = {static_cast<double>(a.nr), a.von, a.bis};

  TabellenZeilen tabelle(a.nr, a.von, a.bis);
  std::string zeile;
  std::string puffer;
  // With VON 1000, BIS 3000 and the table at 1500, the share reported is 500 / 2000 = 0.25. A span
  // of 0 or less gives -1, the sign for an unknown total.
  const double spanne = werte[2] - werte[1];
  long zeilen = 0;
  while (tabelle.Naechste(zeile)) {
    if (fortschritt)
      fortschritt->Melden(++zeilen, spanne > 0 ? (tabelle.Stand() - werte[1]) / spanne : -1);
    if (cp437) {
      puffer += zeile;
      puffer += "\r\n";
    } else {
      puffer += Cp437NachUtf8(zeile);
      puffer += '\n';
    }
    // Handing on blocks of at least 65536 bytes keeps memory small for long tables and spares the
    // target a call per line.
    if (puffer.size() >= 1 << 16) {
      aus(puffer);
      puffer.clear();
    }
  }
  // The display goes before the last block is written, so the two don't mix on a terminal.
  if (fortschritt) fortschritt->Beenden();
  aus(puffer);
  return 0;
}

int TabelleAusgeben(const std::vector<std::string>& operanden, bool cp437, std::ostream& aus,
                    std::ostream& meldungen, Fortschrittsanzeige* fortschritt) {
  const int status =
      TabelleAusgeben(operanden, cp437, ZielAus(aus), ZielAus(meldungen), fortschritt);
  if (status == 0) aus.flush();
  return status;
}

}  // namespace kalvora
