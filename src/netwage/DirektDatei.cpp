#include "netwage/DirektDatei.h"

#include "common/DateiErsetzen.h"
#include "common/Muster.h"
#include "netwage/Nettolohnzustand.h"
#include "shell/FehlerBehandlung.h"

namespace kalvora {

std::string DirektDateiText(const Ersparnis& e) {
  std::string text;
  for (double betrag :
       {e.DVBeitrag, e.SteuerOhneDV, e.SteuerMitDV, e.Steuervorteil, e.AuszahlungOhneDV,
        e.AuszahlungMitDV, e.PauschSteuer, e.Auszahlungsminderung}) {
    MindestensMusterbreiteAnhaengen(text, betrag, "#######.##");
    text += "\r\n";
  }
  return text;
}

void DirektDateiSchreiben(Sitzung& s, const Nettolohnzustand& z, const Ersparnis& e) {
  const std::string text = DirektDateiText(e);
  Geschuetzt(s, ort::DirektSpeichern,
             [&] { DateiErsetzen(z.direktDatei, text, z.direktSchreiben); });
}

}  // namespace kalvora
