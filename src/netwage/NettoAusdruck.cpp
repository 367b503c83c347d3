#include "netwage/NettoAusdruck.h"

#include "common/Cp437Literal.h"
#include "common/Muster.h"
#include "common/ZahlText.h"
#include "engine/Abrechnung.h"
#include "netwage/Nettoformular.h"
#include "netwage/Nettolohnzustand.h"
#include "shell/Ausdruck.h"
#include "shell/FehlerBehandlung.h"
#include "shell/Schirm.h"
#include "shell/Sitzung.h"

namespace kalvora {
namespace {

constexpr std::string_view kBetrag = "#######.##";

// Pads the line with blanks up to print position `spalte` - 1 and appends.
void Ab(std::string& zeile, std::size_t spalte, std::string_view text) {
  if (zeile.size() < spalte - 1) zeile.resize(spalte - 1, ' ');
  zeile += text;
}

// `label` from position 41, the two totals from 43; `betrag` from 69.
std::string Zeile(std::string links, std::string_view label, std::string_view betrag) {
  if (!label.empty()) Ab(links, label == "NETTOLOHN" || label == "AUSZAHLUNG" ? 43 : 41, label);
  if (!betrag.empty()) Ab(links, 69, betrag);
  return links;
}

std::string Zeitraum(const Lohnfall& f) {
  const double t = f.Steuertabelle;
  if (t == 1) return "Monat '94";
  if (t == 2) return "Tage '94 (" + ZahlFrei(f.TageWochen) + ")";
  if (t == 3) return "Wochen '94 (" + ZahlFrei(f.TageWochen) + ")";
  if (t == 4) return "Jahr '94 ";
  return "";
}

std::string Tabellenart(double art) {
  if (art == 1) return "allgemeine";
  if (art == 2) return "besondere";
  return "";
}

std::string Kasse(const Stammdaten& st, double kasse) {
  if (kasse == 1) return st.KassenName1;
  if (kasse == 2) return st.KassenName2;
  if (kasse == 3) return st.KassenName3;
  if (kasse == 4) return st.KassenName4;
  if (kasse == 5) return st.KassenName5;
  return "";
}

std::string JaNein(double pflicht) {
  if (pflicht == 0) return "nein";
  if (pflicht == 1) return "ja";
  return "";
}

}  // namespace

std::array<std::string, 21> NettoAusdruckZeilen(const Lohnfall& f, const Stammdaten& st,
                                                const Druckerstrings& d,
                                                std::string_view ueberschrift, double brutto) {
  const std::string strich = "──────────"_cp;
  auto betrag = [](double x) { return MitMuster(x, kBetrag); };
  return {{
      d.DruckerInit,
      "",
      d.DruckerDichte,
      d.UnterstrichAn,
      std::string(ueberschrift),
      d.UnterstrichAus,
      Zeile("Steuertabelle    : " + Zeitraum(f), "Bruttoarbeitslohn..........", betrag(brutto)),
      Zeile("Tabellenart      : " + Tabellenart(f.Tabellenart), "- Lohnsteuer...............",
            betrag(f.Lohnsteuer)),
      Zeile("Krankenkasse     : " + Kasse(st, f.Krankenkasse), "- Kirchensteuer............",
            betrag(f.Kirchensteuer)),
      Zeile("Rentenversich.   : " + JaNein(f.RVPflicht), "- Krankenversicherung......",
            betrag(f.KVBeitrag)),
      Zeile("Arbl.versicherung: " + JaNein(f.AVPflicht), "- Rentenversicherung.......",
            betrag(f.RVBeitrag)),
      Zeile("Pflegeversich.: " + JaNein(f.PVPflicht), "- Arbeitslosenversicherung.",
            betrag(f.AVBeitrag)),
      Zeile("Kirchensteuer    : " + JaNein(f.KiStPflicht), "- Pflegeversicherung.......",
            betrag(f.PVBeitrag)),
      Zeile("", "- Arbeitskammer............", betrag(f.AKBeitrag)),
      Zeile("Steuerklasse     :" + ZahlFrei(f.Steuerklasse), {}, strich),
      Zeile("Kinderfreibeträge:"_cp + ZahlFrei(f.Kinderfreibetraege), "NETTOLOHN",
            betrag(f.Nettolohn)),
      Zeile("Steuerfreibetrag :" + ZahlFrei(f.Freibetrag), "+ Abzug/Zuzahlung..........",
            betrag(f.AbzugZuzahlung)),
      Zeile("", {}, strich),
      Zeile("Steuerpflichtig  : " + betrag(f.SteuerpflLohn), "AUSZAHLUNG", betrag(Auszahlung(f))),
      Zeile("Sozialver.pfl.   : " + betrag(f.SVpflLohn), {}, "=========="),
      "",
  }};
}

void NettoDrucken(Sitzung& s, const Nettolohnzustand& z, Rechenmodus modus, Tafelstand stand) {
  const Lohnfall& f = s.lohnfall;
  const double brutto = modus == Rechenmodus::NettoBrutto ? z.BruttoGefunden : f.Bruttolohn;
  std::string kopf = z.Ueberschrift;
  if (stand == Tafelstand::NichtErreicht) {
    kopf = std::string(NichtErreichtText()) + (kopf.empty() ? "" : "  " + kopf);
  }
  Ausdruck ausdruck(s);
  for (const std::string& zeile : NettoAusdruckZeilen(f, s.stammdaten, s.steuerung, kopf, brutto)) {
    ausdruck.Zeile(ort::ErgebnisDruck, zeile);
  }
  ausdruck.Beenden(ort::ErgebnisDruck);
}

}  // namespace kalvora
