/*
 * Composes the net wage print-out as plain lines, by setting the case's inputs and the rows of
 * Ergebniszeilen side by side, index by index. Zeile joins one pair and Ab places the parts at
 * fixed print positions. The strings are in code page 437 with one byte per character, which is
 * why a string's size can serve as its printed width. The headline is built separately from the
 * body.
 */
#include "ansicht/NettoAusdruckText.h"

#include <algorithm>

#include "ansicht/Ergebniszeilen.h"
#include "ansicht/Zeitraumworte.h"
#include "common/Cp437Literal.h"
#include "common/Muster.h"
#include "common/ZahlText.h"
#include "engine/Abrechnung.h"
#include "engine/Zeitraum.h"

namespace kalvora {
namespace {

// Pads the line with blanks up to print position `spalte` - 1 and appends.
void Ab(std::string& zeile, std::size_t spalte, std::string_view text) {
  // Positions count from 1, so text at 41 needs 40 characters before it. A line already longer is
  // not cut: the text follows directly and shifts to the right.
  if (zeile.size() < spalte - 1) zeile.resize(spalte - 1, ' ');
  zeile += text;
}

// The row's label from position 41, a total's from 43; its amount from 69.
std::string Zeile(std::string links, const Ergebniszeile* rechts) {
  if (rechts == nullptr) return links;
  // Rule rows have no label and get just their amount column. A 27-character label from 41 ends at
  // 67, which leaves one blank before the amount at 69.
  if (!rechts->druck.empty()) Ab(links, rechts->art == Zeilenart::Summe ? 43 : 41, rechts->druck);
  Ab(links, 69, rechts->Betrag());
  return links;
}

std::string ZeitraumText(const Lohnfall& f) {
  const Zeitraumregel& r = Regel(ZeitraumAusCode(f.Steuertabelle));
  std::string text(Texte(ZeitraumAusCode(f.Steuertabelle)).druck);
  if (r.gezaehlt) text += " (" + ZahlFrei(f.TageWochen) + ")";
  return text;
}

// Codes other than 1 and 2 give an empty text, so the print-out then shows the caption alone.
// JaNein treats values other than 0 and 1 the same way.
std::string Tabellenart(double art) {
  if (art == 1) return "allgemeine";
  if (art == 2) return "besondere";
  return "";
}

std::string Kassenname(const Stammdaten& st, double krankenkasse) {
  const auto kasse = KassenIndex(krankenkasse);
  // The index is read only if KassenIndex found a fund; otherwise the name stays empty.
  return kasse ? st.Kassen[*kasse].Name : "";
}

std::string JaNein(double pflicht) {
  if (pflicht == 0) return "nein";
  if (pflicht == 1) return "ja";
  return "";
}

}  // namespace

std::string AusdruckUeberschrift(std::string_view ueberschrift, bool erreicht) {
  if (erreicht) return std::string(ueberschrift);
  std::string kopf(kNettoNichtErreicht);
  // The two blanks are added just when a typed headline follows, so the note alone has no trailing
  // blanks.
  if (!ueberschrift.empty()) kopf += "  " + std::string(ueberschrift);
  return kopf;
}

std::vector<std::string> NettoAusdruckKoerper(const Lohnfall& f, const Stammdaten& st,
                                              double brutto) {
  auto betrag = [](double x) { return MitMuster(x, kBetragsmuster); };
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
  const std::vector<Ergebniszeile> rechts = Ergebniszeilen(f, brutto);
  std::vector<std::string> zeilen;
  // Both columns hold 14 entries at present. Running to the longer one keeps surplus rows on
  // either side if one grows: a missing input becomes an empty string, a missing amount a null
  // pointer that Zeile accepts.
  for (std::size_t i = 0; i < std::max(links.size(), rechts.size()); ++i)
    zeilen.push_back(
        Zeile(i < links.size() ? links[i] : "", i < rechts.size() ? &rechts[i] : nullptr));
  zeilen.emplace_back();
  return zeilen;
}

}  // namespace kalvora
