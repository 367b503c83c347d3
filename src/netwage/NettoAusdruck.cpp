#include "netwage/NettoAusdruck.h"

#include <algorithm>

#include "common/Cp437Literal.h"
#include "common/Muster.h"
#include "common/ZahlText.h"
#include "engine/Abrechnung.h"
#include "engine/Zeitraum.h"
#include "netwage/Abzuege.h"
#include "netwage/Nettoformular.h"
#include "netwage/Nettolohnzustand.h"
#include "shell/Ausdruck.h"
#include "shell/FehlerBehandlung.h"
#include "shell/Schirm.h"
#include "shell/Sitzung.h"

namespace kalvora {
namespace {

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

std::string ZeitraumText(const Lohnfall& f) {
  const Zeitraumregel& r = Regel(ZeitraumAusCode(f.Steuertabelle));
  std::string text(r.druck);
  if (r.gezaehlt) text += " (" + ZahlFrei(f.TageWochen) + ")";
  return text;
}

std::string Tabellenart(double art) {
  if (art == 1) return "allgemeine";
  if (art == 2) return "besondere";
  return "";
}

std::string Kassenname(const Stammdaten& st, double krankenkasse) {
  const auto kasse = KassenIndex(krankenkasse);
  return kasse ? st.Kassen[*kasse].Name : "";
}

std::string JaNein(double pflicht) {
  if (pflicht == 0) return "nein";
  if (pflicht == 1) return "ja";
  return "";
}

}  // namespace

std::vector<std::string> NettoAusdruckZeilen(const Lohnfall& f, const Stammdaten& st,
                                             const Druckerstrings& d, std::string_view ueberschrift,
                                             double brutto) {
  const std::string strich = "──────────"_cp;
  auto betrag = [](double x, std::string_view muster = kBetragsmuster) {
    return MitMuster(x, muster);
  };
  // The case's inputs on the left, beside the amounts from the top.
  const std::vector<std::string> links = {
      "Steuertabelle    : " + ZeitraumText(f),
      "Tabellenart      : " + Tabellenart(f.Tabellenart),
      "Krankenkasse     : " + Kassenname(st, f.Krankenkasse),
      "Rentenversich.   : " + JaNein(f.RVPflicht),
      "Arbl.versicherung: " + JaNein(f.AVPflicht),
      "Pflegeversich.: " + JaNein(f.PVPflicht),
      "Kirchensteuer    : " + JaNein(f.KiStPflicht),
      "",
      "Steuerklasse     :" + ZahlFrei(f.Steuerklasse),
      "Kinderfreibeträge:"_cp + ZahlFrei(f.Kinderfreibetraege),
      "Steuerfreibetrag :" + ZahlFrei(f.Freibetrag),
      "",
      "Steuerpflichtig  : " + betrag(f.SteuerpflLohn),
      "Sozialver.pfl.   : " + betrag(f.SVpflLohn),
  };
  struct Posten {
    std::string_view label;
    std::string betrag;
  };
  std::vector<Posten> rechts = {{"Bruttoarbeitslohn..........", betrag(brutto)}};
  for (const Abzug& a : kAbzuege) rechts.push_back({a.druck, betrag(f.*a.betrag, a.muster)});
  rechts.push_back({{}, strich});
  rechts.push_back({"NETTOLOHN", betrag(f.Nettolohn)});
  rechts.push_back({"+ Abzug/Zuzahlung..........", betrag(f.AbzugZuzahlung)});
  rechts.push_back({{}, strich});
  rechts.push_back({"AUSZAHLUNG", betrag(Auszahlung(f))});
  rechts.push_back({{}, "=========="});

  std::vector<std::string> zeilen = {
      d.DruckerInit,    "", d.DruckerDichte, d.UnterstrichAn, std::string(ueberschrift),
      d.UnterstrichAus,
  };
  for (std::size_t i = 0; i < std::max(links.size(), rechts.size()); ++i) {
    const Posten rechtsLeer;
    const Posten& r = i < rechts.size() ? rechts[i] : rechtsLeer;
    zeilen.push_back(Zeile(i < links.size() ? links[i] : "", r.label, r.betrag));
  }
  zeilen.emplace_back();
  return zeilen;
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
