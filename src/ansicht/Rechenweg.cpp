#include "ansicht/Rechenweg.h"

#include "ansicht/Seitenfelder.h"
#include "common/Cp437.h"
#include "common/Muster.h"
#include "engine/Abrechnung.h"
#include "engine/Lohnsteuer.h"
#include "engine/Zeitraum.h"

namespace kalvora {
namespace {

using Zeilen = std::vector<Rechenwegzeile>;

std::string Prozent(double satz) {
  std::string t = DeutscheZahl(satz, 3);
  while (t.back() == '0') t.pop_back();
  if (t.back() == ',') t.pop_back();
  return t + " %";
}

void Betrag(Zeilen& z, std::string text, double wert) {
  z.push_back({std::move(text), SeitenBetrag(wert)});
}

constexpr std::string_view kZonen[] = {"Grundfreibetrag (steuerfrei)", "untere Proportionalzone",
                                       "Progressionszone", "obere Proportionalzone"};

std::string Umrechnung(const Lohnfall& f) {
  const std::string n = DeutscheZahl(f.TageWochen, 0);
  switch (ZeitraumAusCode(f.Steuertabelle)) {
    case Zeitraum::Monat:
      return "Lohnsteuer des Monats: ein Zwölftel, auf Pfennig abgeschnitten";
    case Zeitraum::Tag:
      return "Lohnsteuer: ein 360stel je Tag, auf Pfennig abgeschnitten, mal " + n + " Tage";
    case Zeitraum::Woche:
      return "Lohnsteuer: 7/360 je Woche, auf Pfennig abgeschnitten, mal " + n + " Wochen";
    case Zeitraum::Jahr:
      return "Lohnsteuer des Jahres";
    case Zeitraum::Keiner:
      break;
  }
  return "ohne Lohnzahlungszeitraum keine Lohnsteuer";
}

void Tarifzeilen(Zeilen& z, const Lohnfall& f, const LohnsteuerWeg& w) {
  const std::string zone(kZonen[w.tarifZone]);
  if (w.klasseFuenfSechs) {
    Betrag(z, "Klasse V/VI: doppelter Unterschied des Tarifs auf das 1,25- und 0,75-fache von",
           w.tarifStufe);
    z.push_back({"Tarifzone beim 1,25-fachen: " + zone, {}});
  } else {
    Betrag(z,
           std::string(f.Steuerklasse == 3 ? "Splittingtarif (die Hälfte, die Steuer verdoppelt)"
                                           : "Grundtarif") +
               ", " + zone + ", auf die Tabellenstufe",
           w.tarifStufe);
  }
}

Zeilen Lohnsteuer(const Lohnfall& f) {
  Zeilen z;
  if (f.Steuerklasse == 0) return {{"Steuerklasse: keine Lohnsteuer", {}}};
  LohnsteuerWeg w;
  LohnsteuerZeitraum(f, &w);
  Betrag(z, "Steuerpflichtiger Lohn", f.SteuerpflLohn);
  if (f.Freibetrag != 0) Betrag(z, "− Freibetrag lt. Lohnsteuerkarte", f.Freibetrag);
  Betrag(z, "Jahresarbeitslohn", w.jahreslohn);
  if (w.versorgungsFreibetrag != 0) Betrag(z, "− Versorgungs-Freibetrag", w.versorgungsFreibetrag);
  if (w.altersentlastung != 0) Betrag(z, "− Altersentlastungsbetrag", w.altersentlastung);
  Betrag(z, "Jahresarbeitslohn am Ende seiner 54-DM-Stufe", w.stufenlohn);
  Betrag(z, "− Arbeitnehmer-Pauschbetrag", w.arbeitnehmerPauschbetrag);
  Betrag(z, "− Sonderausgaben-Pauschbetrag", w.sonderausgabenPauschbetrag);
  Betrag(z, "− Vorsorgepauschale", w.vorsorgepauschale);
  if (w.haushaltsfreibetrag != 0) Betrag(z, "− Haushaltsfreibetrag", w.haushaltsfreibetrag);
  if (w.kinderfreibetrag != 0) Betrag(z, "− Kinderfreibeträge", w.kinderfreibetrag);
  if (w.abzugKlasseSechs != 0) Betrag(z, "− Abzug der Klasse VI", w.abzugKlasseSechs);
  Betrag(z, "= zu versteuerndes Einkommen", w.zvE);
  Tarifzeilen(z, f, w);
  Betrag(z, "Jahreslohnsteuer", w.jahressteuer);
  if (w.entlastet) Betrag(z, "nach der Entlastung kleiner Löhne", w.jahressteuerEntlastet);
  Betrag(z, Umrechnung(f), w.zeitraumSteuer);
  return z;
}

Zeilen Kirchensteuer(const Lohnfall& f, const Stammdaten& s) {
  if (f.KiStPflicht == 0) return {{"nicht kirchensteuerpflichtig", {}}};
  Zeilen z;
  Betrag(z, "Lohnsteuer", f.Lohnsteuer);
  Betrag(z, "− Kürzung für Kinderfreibeträge", f.KiStKinderKuerzung);
  Betrag(z, "= Bemessungsgrundlage", f.Lohnsteuer - f.KiStKinderKuerzung);
  z.push_back({"Kirchensteuersatz", Prozent(s.KiStSatz)});
  Betrag(z, "Kirchensteuer, auf Pfennig abgeschnitten", f.Kirchensteuer);
  return z;
}

// A contribution: the employee's rate, the wage, the ceiling and the base.
Zeilen Beitrag(const Lohnfall& f, bool pflichtig, double anteil, double grenze, double basis,
               double beitrag) {
  if (!pflichtig) return {{"nicht versicherungspflichtig", {}}};
  Zeilen z;
  z.push_back({"Arbeitnehmeranteil", Prozent(anteil)});
  Betrag(z, "Sozialversicherungspflichtiger Lohn", f.SVpflLohn);
  Betrag(z, "Beitragsbemessungsgrenze", grenze);
  z.push_back(
      {basis < f.SVpflLohn ? "Grenze erreicht: der Beitrag endet an ihr" : "Grenze nicht erreicht",
       {}});
  Betrag(z, "Beitragspflichtiger Lohn", basis);
  Betrag(z, "Beitrag, auf Pfennig gerundet", beitrag);
  return z;
}

Zeilen Krankenkasse(const Lohnfall& f, const Stammdaten& s) {
  const auto kasse = KassenIndex(f.Krankenkasse);
  if (!kasse) return {{"keine gesetzliche Krankenkasse", {}}};
  Zeilen z{{"Krankenkasse " + Cp437NachUtf8(s.Kassen[*kasse].Name) + ", Beitragssatz",
            Prozent(s.Kassen[*kasse].Satz)}};
  const Zeilen b =
      Beitrag(f, true, s.Kassen[*kasse].Satz / 2, f.BBGKranken, f.KVBasis, f.KVBeitrag);
  z.insert(z.end(), b.begin(), b.end());
  return z;
}

Zeilen Arbeitskammer(const Lohnfall& f, const Stammdaten& s) {
  if (!Regel(ZeitraumAusCode(f.Steuertabelle)).arbeitskammer)
    return {{"kein Beitrag zur Arbeitskammer in diesem Zeitraum", {}}};
  Zeilen z;
  z.push_back({"Satz", Prozent(s.AKSatz)});
  Betrag(z, "erhoben ab einem Lohn von", s.AKAb);
  Betrag(z, "höchstens", s.AKHoechst);
  Betrag(z, "Sozialversicherungspflichtiger Lohn", f.SVpflLohn);
  Betrag(z, "Bemessungsgrundlage", f.AKBasis);
  Betrag(z, "Beitrag, auf Pfennig abgeschnitten", f.AKBeitrag);
  return z;
}

}  // namespace

std::vector<Rechenwegzeile> Rechenweg(std::string_view spalte, const Lohnfall& f,
                                      const Stammdaten& s) {
  if (spalte == "Lohnsteuer") return Lohnsteuer(f);
  if (spalte == "Kirchensteuer") return Kirchensteuer(f, s);
  if (spalte == "KVBeitrag") return Krankenkasse(f, s);
  if (spalte == "RVBeitrag")
    return Beitrag(f, f.RVPflicht != 0, kRVAnteil * 100, f.BBGRente, f.RVBasis, f.RVBeitrag);
  if (spalte == "AVBeitrag")
    return Beitrag(f, f.AVPflicht != 0, kAVAnteil * 100, f.BBGRente, f.AVBasis, f.AVBeitrag);
  if (spalte == "PVBeitrag")
    return Beitrag(f, f.PVPflicht != 0, s.PVSatz / 2, f.BBGKranken, f.PVBasis, f.PVBeitrag);
  if (spalte == "AKBeitrag") return Arbeitskammer(f, s);
  return {};
}

}  // namespace kalvora
