/*
 * Builds the page's list of inputs and answers questions about single inputs, all keyed by an
 * input's place in kLohnEingaben. Seitenfelder makes each entry through Feld, which gathers
 * control, help line, start value and net mode flag, and then sets the exceptions on the entry
 * just added. Seitenhinweis works later, on typed text together with the values already taken from
 * it. Nothing is stored between calls; the fund names and rates come from the Stammdaten passed
 * in.
 */
#include "ansicht/Seitenfelder.h"

#include "ansicht/Zeitraumworte.h"
#include "common/Cp437.h"
#include "common/Muster.h"
#include "common/ZahlText.h"
#include "engine/Zeitraum.h"

namespace kalvora {
namespace {

using enum Bedienart;

// The codes come from ZeitraumCode, so the list holds no numbers of its own; the choice of no
// period is added last with its own words.
std::vector<Seitenwahl> Zeitraeume() {
  std::vector<Seitenwahl> wahl;
  for (const Zeitraumwort& w : kZeitraumworte)
    wahl.push_back({ZeitraumCode(w.zeitraum), std::string(w.wort)});
  wahl.push_back({ZeitraumCode(Zeitraum::Keiner), "keiner (keine Abzüge)"});
  return wahl;
}

std::vector<Seitenwahl> Tabellenarten() {
  return {{1, "allgemeine Tabelle"},
          {2, "besondere Tabelle (z. B. Beamte)"},
          {3, "allgemeine Tabelle ohne Entlastung kleiner Löhne"},
          {4, "besondere Tabelle ohne Entlastung kleiner Löhne"}};
}

// The number in each pair is the code and the position only the display order, which is why 0 can
// stand at the end.
std::vector<Seitenwahl> Steuerklassen() {
  return {{1, "I – ledig, verwitwet, geschieden oder dauernd getrennt"},
          {2, "II – wie I, dazu mit Haushaltsfreibetrag"},
          {3, "III – verheiratet, Ehegatte ohne Arbeitslohn oder in V"},
          {4, "IV – verheiratet, beide mit Arbeitslohn"},
          {5, "V – verheiratet, Ehegatte in III"},
          {6, "VI – ein zweites oder weiteres Dienstverhältnis"},
          {0, "keine Lohnsteuer"}};
}

std::vector<Seitenwahl> Rechtskreise() {
  return {{RechtskreisCode(Rechtskreis::West), "West (alte Länder)"},
          {RechtskreisCode(Rechtskreis::Ost), "Ost (neue Länder und Berlin-Ost)"}};
}

// 0 to the field's most in steps of 0.5, written as the page writes numbers.
std::vector<Seitenwahl> Kinderfreibetraege() {
  std::vector<Seitenwahl> wahl;
  // The upper end is read from the input's own rule, so the choices follow when that rule changes.
  const double bis = kLohnEingaben[EingabeKinderfreibetraege].art.bis;
  // 0.5 is exact in binary, so the sum does not drift and an upper end that is a multiple of 0.5
  // is still reached. Whole numbers are written without a place, as "1", the others with one, as
  // "1,5".
  for (double n = 0; n <= bis; n += 0.5)
    wahl.push_back({n, n == static_cast<int>(n) ? DeutscheZahl(n, 0) : DeutscheZahl(n, 1)});
  return wahl;
}

// The funds of the master data by name and rate, and none.
std::vector<Seitenwahl> Kassen(const Stammdaten& stamm) {
  std::vector<Seitenwahl> wahl;
  for (std::size_t i = 0; i < kKassenZahl; ++i) {
    // The page's texts are UTF-8, so the name is converted before it is joined with the rate.
    std::string name = Cp437NachUtf8(stamm.Kassen[i].Name);
    // A fund's code is its index plus one, because 0 is taken by the choice of no fund: Kassen[0]
    // has code 1.
    wahl.push_back(
        {static_cast<double>(i + 1), name + " (" + DeutscheZahl(stamm.Kassen[i].Satz, 2) + " %)"});
  }
  wahl.push_back({0, "keine (nicht gesetzlich versichert)"});
  return wahl;
}

// The page's line under an input, where it has one.
std::string_view Hilfe(std::size_t eingabe) {
  // The views returned point at string literals and stay valid after the call; inputs without a
  // case get an empty one.
  switch (eingabe) {
    case EingabeBruttolohn:
      return "gesamter Bruttoarbeitslohn einschließlich steuerfreier Bezüge wie Fahrgeld";
    case EingabeFreibetrag:
      return "der Freibetrag der Lohnsteuerkarte für den Lohnzahlungszeitraum";
    case EingabeVersorgungsbezuege:
      return "im Bruttolohn enthaltene Versorgungsbezüge (meist nur bei Pensionen)";
    case EingabeAbzugZuzahlung:
      return "geht nach dem Nettolohn ab (mit Minuszeichen, z. B. ein Vorschuss) oder kommt "
             "dazu (z. B. der Zuschuss für freiwillig Versicherte); Steuern und Beiträge "
             "ändert er nicht, nur die Auszahlung";
    case EingabeRechtskreis:
      return "wo die Beiträge gezahlt werden: die Beitragsbemessungsgrenzen der Renten-, "
             "Arbeitslosen-, Kranken- und Pflegeversicherung";
    default:
      return {};
  }
}

// The control of each input, indexed like kLohnEingaben.
constexpr Bedienart kBedienarten[kLohnEingabenZahl] = {
    Auswahl,    // Steuertabelle
    Anzahl,     // TageWochen
    Auswahl,    // Tabellenart
    Auswahl,    // Krankenkasse
    Ankreuzen,  // RVPflicht
    Ankreuzen,  // AVPflicht
    Ankreuzen,  // PVPflicht
    Ankreuzen,  // KiStPflicht
    Ankreuzen,  // Altersentlastung
    Auswahl,    // Steuerklasse
    Auswahl,    // Kinderfreibetraege
    Betrag,     // Freibetrag
    Betrag,     // Versorgungsbezuege
    Betrag,     // Bruttolohn
    Betrag,     // SteuerpflLohn
    Betrag,     // SVpflLohn
    Betrag,     // AbzugZuzahlung
    Auswahl,    // Rechtskreis
};

Seitenfeld Feld(std::size_t eingabe, std::string_view gruppe, std::string_view label,
                std::vector<Seitenwahl> wahl = {}) {
  // The values are matched to the members of Seitenfeld by position: the three {} are labelNetto,
  // hilfeNetto and abweichend. A member inserted before wahl shifts this list.
  Seitenfeld f{eingabe, gruppe, SeitenBedienart(eingabe), label, {}, Hilfe(eingabe),
               {},      {},     std::move(wahl)};
  // The start value is read through the input's member pointer from a default Lohnfall, so the
  // page starts with the defaults of the case itself.
  f.start = Lohnfall{}.*kLohnEingaben[eingabe].ziel;
  f.imNettoModus = ImNettoModus(eingabe);
  return f;
}

}  // namespace

// The order of the calls is the order on the page, and the inputs of one group stand together.
// Lines that use f.back() change the entry pushed just before, so they must stay directly behind
// their push_back.
std::vector<Seitenfeld> Seitenfelder(const Stammdaten& stamm) {
  constexpr std::string_view kPerson = "Person";
  constexpr std::string_view kLohn = "Lohn";
  constexpr std::string_view kVersicherung = "Versicherung";
  constexpr std::string_view kKarte = "Steuerkarte";
  std::vector<Seitenfeld> f;
  f.push_back(Feld(EingabeKiStPflicht, kPerson, "Kirchensteuer"));
  f.push_back(
      Feld(EingabeAltersentlastung, kPerson, "Altersentlastungsbetrag (älter als 64 Jahre)"));
  f.push_back(Feld(EingabeSteuertabelle, kLohn, "Lohnzahlungszeitraum", Zeitraeume()));
  f.push_back(Feld(EingabeTageWochen, kLohn, "Anzahl"));
  f.push_back(Feld(EingabeBruttolohn, kLohn, "Bruttolohn"));
  f.back().labelNetto = "Gewünschter Nettolohn";
  f.back().hilfeNetto =
      "der Nettolohn, der herauskommen soll; gesucht wird der Bruttolohn, der ihn ergibt";
  f.push_back(Feld(EingabeSteuerpflLohn, kLohn, "Steuerpflichtiger Lohn"));
  f.back().abweichend = "Steuerpflichtiger Lohn weicht vom Bruttolohn ab";
  f.push_back(Feld(EingabeSVpflLohn, kLohn, "Sozialversicherungspflichtiger Lohn"));
  f.back().abweichend = "Sozialversicherungspflichtiger Lohn weicht vom steuerpflichtigen ab";
  f.push_back(Feld(EingabeAbzugZuzahlung, kLohn, "Abzug/Zuzahlung"));
  f.back().vorzeichen = true;
  f.push_back(Feld(EingabeKrankenkasse, kVersicherung, "Krankenkasse", Kassen(stamm)));
  f.push_back(Feld(EingabeRVPflicht, kVersicherung, "rentenversicherungspflichtig"));
  f.push_back(Feld(EingabeAVPflicht, kVersicherung, "arbeitslosenversicherungspflichtig"));
  f.push_back(Feld(EingabePVPflicht, kVersicherung, "pflegeversicherungspflichtig"));
  f.push_back(Feld(EingabeRechtskreis, kVersicherung, "Rechtskreis", Rechtskreise()));
  f.push_back(Feld(EingabeSteuerklasse, kKarte, "Steuerklasse", Steuerklassen()));
  f.back().start = 1;  // a page's reader means a class; "keine" is a choice of its own
  f.push_back(Feld(EingabeKinderfreibetraege, kKarte, "Kinderfreibeträge", Kinderfreibetraege()));
  f.push_back(Feld(EingabeTabellenart, kKarte, "Lohnsteuertabelle", Tabellenarten()));
  f.push_back(Feld(EingabeFreibetrag, kKarte, "Freibetrag"));
  f.push_back(Feld(EingabeVersorgungsbezuege, kKarte, "Versorgungsbezüge"));
  return f;
}

Bedienart SeitenBedienart(std::size_t eingabe) {
  // The index is not checked and must be below kLohnEingabenZahl. The table has to keep the order
  // of kLohnEingaben; an entry left out at its end would silently become Auswahl, the enumerator
  // with value 0.
  return kBedienarten[eingabe];
}

bool ImNettoModus(std::size_t eingabe) {
  // A new input is asked in net mode too unless it is excluded here.
  return eingabe != EingabeSteuerpflLohn && eingabe != EingabeSVpflLohn;
}

std::string_view AnzahlLabel(double steuertabelle) {
  const Zeitraum z = ZeitraumAusCode(steuertabelle);
  if (z == Zeitraum::Tag) return "Anzahl der Tage";
  if (z == Zeitraum::Woche) return "Anzahl der Wochen";
  return {};
}

std::string Seitenhinweis(std::size_t eingabe, std::string_view getippt,
                          std::span<const double, kLohnEingabenZahl> werte, bool nettoModus) {
  const double wert = werte[eingabe];
  // A text the field took: with a minus and a digit other than 0 it is below
  // 0, with no such digit it is 0.
  const bool null = getippt.find_first_of("123456789") == std::string_view::npos;
  // "-5" counts as negative, while "-0,00" has no digit from 1 to 9 and counts as 0.
  const bool negativGetippt = getippt.find('-') != std::string_view::npos && !null;
  switch (eingabe) {
    // An empty text has no such digit either, so it is ruled out first. Comparing with
    // ZeitraumAnzahl(0) ties the note to the rule: if the rule makes 1 of 0, a typed "0" is
    // answered with "Gerechnet wird mit 1".
    case EingabeTageWochen:
      // A count typed as 0 is taken as the one the rule makes of it.
      if (!getippt.empty() && null && wert == ZeitraumAnzahl(0) && wert != 0)
        return "Gerechnet wird mit " + DeutscheZahl(wert, 0) + ": eine Anzahl 0 zählt als " +
               DeutscheZahl(wert, 0) + ".";
      return {};
    case EingabeFreibetrag:
    case EingabeVersorgungsbezuege:
      // Speaks only if the value taken has become 0: "-50" taken as 0 gets the note, a value that
      // stayed negative does not.
      if (negativGetippt && wert == 0)
        return "Gerechnet wird mit " + SeitenBetrag(0) + ": ein negativer Betrag zählt als 0.";
      // Freibetrag shares this case, hence the second look at the input. In net mode the taxable
      // wage is not asked, so there is no entry to compare with.
      if (eingabe == EingabeVersorgungsbezuege && !nettoModus && wert > werte[EingabeSteuerpflLohn])
        return "Die Versorgungsbezüge sind höher als der steuerpflichtige Lohn (" +
               SeitenBetrag(werte[EingabeSteuerpflLohn]) +
               "); gerechnet wird mit ihnen, wie eingegeben.";
      return {};
    case EingabeBruttolohn:
      // In net mode this input holds the wanted net wage, to which the note on a negative gross
      // wage does not apply.
      if (!nettoModus && wert < 0)
        return "Ein negativer Bruttolohn wird gerechnet, wie das Programm von 1994 es tat: "
               "Steuern 0, die Beiträge negativ.";
      return {};
    case EingabeSVpflLohn:
      // With a negative gross wage that input already has its own note, so this one speaks only
      // when the gross wage is 0 or more.
      if (!nettoModus && wert < 0 && werte[EingabeBruttolohn] >= 0)
        return "Ein negativer sozialversicherungspflichtiger Lohn wird gerechnet, wie "
               "eingegeben: die Beiträge kommen negativ heraus.";
      return {};
    default:
      return {};
  }
}

std::string WahlText(std::size_t eingabe, double wert) {
  const FeldArt& art = kLohnEingaben[eingabe].art;
  // An input whose rule has names is handed back as a word, the others as a plain number.
  return art.namen.empty() ? ZahlText(wert) : std::string(NameDesWerts(art, wert));
}

std::string SeitenBetrag(double wert) {
  std::string t = DeutscheZahl(wert, 2);
  // A small negative value such as -0.004 can round to a zero with a minus, which is dropped here.
  return t == "-0,00" ? "0,00" : t;
}

}  // namespace kalvora
