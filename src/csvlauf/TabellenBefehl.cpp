#include "csvlauf/TabellenBefehl.h"

#include <ostream>

#include "common/Cp437.h"
#include "csvlauf/Eingabefeld.h"
#include "engine/SteuerEingaben.h"
#include "engine/TabellenZeilen.h"

namespace kalvora {

int TabelleAusgeben(const std::vector<std::string>& operanden, bool cp437, const CsvZiel& aus,
                    const CsvZiel& meldungen, Fortschrittsanzeige* fortschritt) {
  auto unbrauchbar = [&](const std::string& text) {
    meldungen("kalvora-rechner: tabelle: " + text + "\n");
    return 2;
  };
  if (operanden.size() != 3) return unbrauchbar("erwartet NR VON BIS");
  const char* const namen[] = {"NR", "VON", "BIS"};
  double werte[3];
  for (int i = 0; i < 3; ++i) {
    const Feldpruefung e = FeldPruefen(operanden[i], i == 0 ? kTabellenNr : kTabellenGrenze);
    if (!e.fehler.empty()) return unbrauchbar(std::string(namen[i]) + ": " + e.fehler);
    werte[i] = e.wert;
  }

  TabellenZeilen tabelle(static_cast<int>(werte[0]), werte[1], werte[2]);
  std::string zeile;
  std::string puffer;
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
    if (puffer.size() >= 1 << 16) {
      aus(puffer);
      puffer.clear();
    }
  }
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
