/*
 * Finds the payroll input that a written name stands for. EingabeZuName accepts a name whose
 * Vergleichsform equals that of a known spelling; EingabeGemeint takes what that refuses and looks
 * first for other words, then for the nearest slip of the keys. The mode filters both, since some
 * words name the wage field only in one direction of the calculation. The tables are constant, and
 * the list of valid names is built anew for each lookup.
 */
#include "engine/Eingabenamen.h"

#include <array>
#include <string>
#include <vector>

#include "common/Textform.h"

namespace kalvora {
namespace {

using M = Fallmodus;

// Beside each input's own name. The page's label "Kirchensteuer" is not
// among them: it is the name of the church tax column of the result, and a
// result read in again passes it through.
constexpr Schreibweise kSchreibweisen[] = {
    {EingabeSteuertabelle, "Lohnzahlungszeitraum"},
    {EingabeTageWochen, "Anzahl der Tage"},
    {EingabeTageWochen, "Anzahl der Wochen"},
    {EingabeTageWochen, "Tage oder Wochen"},
    {EingabeTabellenart, "Lohnsteuertabelle"},
    {EingabeRVPflicht, "rentenversicherungspflichtig"},
    {EingabeRVPflicht, "Rentenversicherungspflicht"},
    {EingabeAVPflicht, "arbeitslosenversicherungspflichtig"},
    {EingabeAVPflicht, "Arbeitslosenversicherungspflicht"},
    {EingabePVPflicht, "pflegeversicherungspflichtig"},
    {EingabePVPflicht, "Pflegeversicherungspflicht"},
    {EingabeKiStPflicht, "Kirchensteuerpflicht"},
    {EingabeKiStPflicht, "kirchensteuerpflichtig"},
    {EingabeAltersentlastung, "Altersentlastungsbetrag"},
    {EingabeAltersentlastung, "Altersentlastungsbetrag (älter als 64 Jahre)"},
    {EingabeKinderfreibetraege, "Kinderfreibeträge"},
    {EingabeVersorgungsbezuege, "Versorgungsbezüge"},
    {EingabeBruttolohn, "Nettolohn", M::NettoZuBrutto},
    {EingabeBruttolohn, "Gewünschter Nettolohn", M::NettoZuBrutto},
    {EingabeSteuerpflLohn, "Steuerpflichtiger Lohn"},
    {EingabeSVpflLohn, "Sozialversicherungspflichtiger Lohn"},
    {EingabeAbzugZuzahlung, "Abzug/Zuzahlung"},
};

// Other words for an input, which are refused with its name.
constexpr Schreibweise kAndereWorte[] = {
    {EingabeSteuertabelle, "Tabelle"},
    {EingabeSteuertabelle, "Zeitraum"},
    {EingabeTageWochen, "Tage"},
    {EingabeTageWochen, "Wochen"},
    {EingabeTabellenart, "Tabellentyp"},
    {EingabeKrankenkasse, "Kasse"},
    {EingabeKrankenkasse, "KK"},
    {EingabeRVPflicht, "Rentenversicherung"},
    {EingabeRVPflicht, "RV"},
    {EingabeAVPflicht, "Arbeitslosenversicherung"},
    {EingabeAVPflicht, "AV"},
    {EingabePVPflicht, "Pflegeversicherung"},
    {EingabePVPflicht, "PV"},
    {EingabeKiStPflicht, "Kirche"},
    {EingabeKiStPflicht, "Konfession"},
    {EingabeKiStPflicht, "Religion"},
    {EingabeKiStPflicht, "KiSt"},
    {EingabeSteuerklasse, "Klasse"},
    {EingabeSteuerklasse, "StKl"},
    {EingabeSteuerklasse, "Lohnsteuerklasse"},
    {EingabeKinderfreibetraege, "Kinder"},
    {EingabeKinderfreibetraege, "Kinderzahl"},
    {EingabeKinderfreibetraege, "Anzahl Kinder"},
    {EingabeKinderfreibetraege, "Zahl der Kinder"},
    {EingabeFreibetrag, "Steuerfreibetrag"},
    {EingabeVersorgungsbezuege, "Pension"},
    {EingabeBruttolohn, "Brutto", M::Nettolohn},
    {EingabeBruttolohn, "Gehalt", M::Nettolohn},
    {EingabeBruttolohn, "Bruttogehalt", M::Nettolohn},
    {EingabeBruttolohn, "Arbeitslohn", M::Nettolohn},
    {EingabeBruttolohn, "Netto", M::NettoZuBrutto},
    {EingabeBruttolohn, "Wunschnetto", M::NettoZuBrutto},
    {EingabeSteuerpflLohn, "Steuerbrutto"},
    {EingabeSVpflLohn, "SV-Brutto"},
    {EingabeAbzugZuzahlung, "Abzug"},
    {EingabeAbzugZuzahlung, "Zuzahlung"},
    {EingabeAbzugZuzahlung, "Vorschuss"},
};

// An entry without a mode holds in both.
bool Gilt(const Schreibweise& s, Fallmodus modus) {
  return !s.nurIn || *s.nurIn == modus;
}

// Every name of the inputs in the mode with its input: the table's names
// (and Bruttolohn, as files of earlier versions call the wanted net wage),
// then the spellings above.
std::vector<Schreibweise> AlleNamen(Fallmodus modus) {
  // The order matters to the callers: the first match wins, and so does the first of two equally
  // near names, which puts the input table's own names before the other spellings.
  std::vector<Schreibweise> namen;
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i) namen.push_back({i, kLohnEingaben[i].name});
  if (modus == M::NettoZuBrutto) namen.push_back({EingabeBruttolohn, "Nettolohn"});
  for (const Schreibweise& s : kSchreibweisen)
    if (Gilt(s, modus)) namen.push_back(s);
  return namen;
}

}  // namespace

std::string_view EingabeName(std::size_t eingabe, Fallmodus modus) {
  // In this mode the wage field holds the wanted net wage, so the table's name for it would
  // mislead. For other inputs `eingabe` indexes the table directly and must be below
  // kLohnEingabenZahl.
  if (modus == M::NettoZuBrutto && eingabe == EingabeBruttolohn) return "Nettolohn";
  return kLohnEingaben[eingabe].name;
}

std::optional<std::size_t> EingabeZuName(std::string_view name, Fallmodus modus) {
  const std::u32string form = Vergleichsform(name);
  // A name with nothing left to compare, such as one of blanks, is no input.
  if (form.empty()) return std::nullopt;
  for (const Schreibweise& s : AlleNamen(modus))
    if (Vergleichsform(s.name) == form) return s.eingabe;
  return std::nullopt;
}

std::optional<GemeinteEingabe> EingabeGemeint(std::string_view name, Fallmodus modus) {
  const std::u32string form = Vergleichsform(name);
  // An accepted spelling is not a mistake, so it yields nothing here; a caller can tell the two
  // cases apart by asking EingabeZuName.
  if (form.empty() || EingabeZuName(name, modus)) return std::nullopt;
  // Other words must match in full and are tried before the slips, so "Kinder" is reported as
  // another word for Kinderfreibetraege with `tippfehler` false. A slip inside one of these words
  // is not searched for.
  for (const Schreibweise& s : kAndereWorte)
    if (Gilt(s, modus) && Vergleichsform(s.name) == form) return GemeinteEingabe{s.eingabe, false};
  std::optional<GemeinteEingabe> gemeint;
  // The largest value of the type, so the first name within its limit is taken.
  std::size_t bester = static_cast<std::size_t>(-1);
  for (const Schreibweise& s : AlleNamen(modus)) {
    const std::u32string soll = Vergleichsform(s.name);
    // The limit depends on the length of the known name, not of the typed one, so a short name
    // tolerates less.
    const std::size_t abstand = Tippabstand(form, soll, Tippgrenze(soll));
    // "Kirchensteuerpflich" lacks one letter of "Kirchensteuerpflicht": distance 1, within the
    // limit of 2 for names of eight letters or more. The strict comparison means a later name at
    // the same distance does not replace it.
    if (abstand <= Tippgrenze(soll) && abstand < bester) {
      gemeint = GemeinteEingabe{s.eingabe, true};
      bester = abstand;
    }
  }
  return gemeint;
}

// A view of the static table, valid as long as the program runs. It holds neither the inputs' own
// names nor the refused words.
std::span<const Schreibweise> Schreibweisen() {
  return kSchreibweisen;
}

}  // namespace kalvora
