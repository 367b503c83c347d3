#include "ansicht/Ergebniszeilen.h"

#include "common/Cp437Literal.h"
#include "common/Muster.h"
#include "engine/Abrechnung.h"
#include "engine/Abzuege.h"

namespace kalvora {

std::string Ergebniszeile::Betrag() const {
  switch (art) {
    case Zeilenart::Strich:
      return "──────────"_cp;
    case Zeilenart::Doppelstrich:
      return "==========";
    default:
      return MitMuster(wert, muster);
  }
}

std::vector<Ergebniszeile> Ergebniszeilen(const Lohnfall& f, double brutto) {
  using enum Zeilenart;
  std::vector<Ergebniszeile> zeilen;
  constexpr std::string_view kBrutto = "Bruttoarbeitslohn..........";
  constexpr std::string_view kAbzug = "+ Abzug/Zuzahlung..........";
  zeilen.push_back({Posten, kBrutto, kBrutto, kBrutto.substr(0, 24), "Bruttolohn", brutto,
                    kBetragsmuster, "Bruttolohn", Ergebnisposten::Bruttolohn});
  for (const Abzug& a : kAbzuege)
    zeilen.push_back({Posten, a.tafel, a.druck, a.vergleich, a.spalte, f.*a.betrag, a.muster,
                      a.name, Ergebnisposten::Abzug, &a});
  zeilen.push_back({Strich, {}, {}, {}, {}, 0, {}});
  zeilen.push_back({Summe, "NETTOLOHN", "NETTOLOHN", "NETTOLOHN", "Nettolohn", f.Nettolohn,
                    kBetragsmuster, "Nettolohn", Ergebnisposten::Nettolohn});
  zeilen.push_back({Posten, kAbzug, kAbzug, kAbzug.substr(0, 24), "AbzugZuzahlung",
                    f.AbzugZuzahlung, kBetragsmuster, "Abzug/Zuzahlung",
                    Ergebnisposten::AbzugZuzahlung});
  zeilen.push_back({Strich, {}, {}, {}, {}, 0, {}});
  zeilen.push_back({Summe, "AUSZAHLUNG", "AUSZAHLUNG", "AUSZAHLUNG", "Auszahlung", Auszahlung(f),
                    kBetragsmuster, "Auszahlung", Ergebnisposten::Auszahlung});
  zeilen.push_back({Doppelstrich, {}, {}, {}, {}, 0, {}});
  return zeilen;
}

}  // namespace kalvora
