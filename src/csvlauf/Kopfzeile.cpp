/*
 * Matches the columns of a CSV header to the inputs of a job. One route compares names with a
 * given table of input columns, the other asks the name lookups of a payroll mode. Both try an
 * accepted name first and look for a near miss only when that fails, and both add one entry per
 * column to `zuordnung`, in header order. The first unusable column ends the work with a message,
 * so `zuordnung` may then be incomplete. The overloads for a CsvSatz only collect its fields and
 * hand them on.
 */
#include "csvlauf/Kopfzeile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "common/FeldLesen.h"
#include "common/Textform.h"
#include "common/Zitat.h"
#include "csvlauf/Eingabefeld.h"
#include "engine/LohnEingaben.h"

namespace kalvora {
namespace {

// The input name that `name` is only a slip away from, the nearest one;
// nullptr when there is none.
const char* Gemeint(std::string_view name, std::span<const EingabeSpalte> eingaben) {
  const char* gemeint = nullptr;
  // The largest size_t, so the first name within its limit is taken whatever its distance.
  size_t bester = static_cast<size_t>(-1);
  const std::u32string form = Vergleichsform(name);
  for (const EingabeSpalte& e : eingaben) {
    // The older name competes like the current one, and the spelling that came nearest is
    // returned, so the message suggests a name that the lookup accepts.
    for (const char* soll : {e.name, e.alterName}) {
      if (soll == nullptr) continue;
      const std::u32string sollForm = Vergleichsform(soll);
      const size_t abstand = Tippabstand(form, sollForm, Tippgrenze(sollForm));
      // The limit comes from the input's name, not from the typed one. The strict comparison lets
      // the earlier entry of the table win when two are equally near.
      if (abstand <= Tippgrenze(sollForm) && abstand < bester) {
        gemeint = soll;
        bester = abstand;
      }
    }
  }
  return gemeint;
}

std::string Bekannt(std::span<const EingabeSpalte> eingaben) {
  std::string bekannt;
  // Only the current names are listed; an older name is accepted in a header but not offered here.
  for (const EingabeSpalte& e : eingaben)
    bekannt += std::string(bekannt.empty() ? "" : ",") + e.name;
  return bekannt;
}

}  // namespace

std::string UmlauteUmschreiben(std::string_view name) {
  // The UTF-8 sequence (C3 and one byte) or the Windows-1252 byte of each.
  struct Umlaut {
    unsigned char utf8;
    unsigned char cp1252;
    const char* text;
  };
  static constexpr Umlaut kUmlaute[] = {
      {0xA4, 0xE4, "ae"}, {0xB6, 0xF6, "oe"}, {0xBC, 0xFC, "ue"}, {0x84, 0xC4, "Ae"},
      {0x96, 0xD6, "Oe"}, {0x9C, 0xDC, "Ue"}, {0x9F, 0xDF, "ss"},
  };
  std::string text;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    // 0 stands for "no next byte". It matches no entry's second byte, so a C3 at the very end of
    // the name is copied as it is.
    const auto n = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
    const Umlaut* gefunden = nullptr;
    for (const Umlaut& u : kUmlaute) {
      // The two encodings can't be confused within an entry, since no Windows-1252 byte in the
      // table is C3. "ä" is found as C3 A4 or as the single byte E4, and both become "ae".
      if ((c == 0xC3 && n == u.utf8) || c == u.cp1252) gefunden = &u;
      if (gefunden) break;
    }
    if (gefunden == nullptr) {
      text += name[i];
      continue;
    }
    text += gefunden->text;
    // The UTF-8 form used up two bytes, so the second is skipped here; otherwise it would be
    // copied behind the replacement.
    if (c == 0xC3 && n == gefunden->utf8) ++i;
  }
  return text;
}

std::string SpaltenZuordnen(const CsvSatz& kopf, std::span<const EingabeSpalte> eingaben,
                            std::vector<size_t>& zuordnung) {
  std::vector<std::string_view> namen(kopf.Anzahl());
  for (size_t i = 0; i < kopf.Anzahl(); ++i) namen[i] = kopf[i];
  return SpaltenZuordnen(namen, eingaben, zuordnung);
}

std::string SpaltenZuordnen(std::span<const std::string_view> kopf,
                            std::span<const EingabeSpalte> eingaben,
                            std::vector<size_t>& zuordnung) {
  zuordnung.clear();
  // Marked per input, not per spelling: a column with the current name and another with the older
  // name of the same input count as doubled.
  std::vector<bool> vergeben(eingaben.size(), false);
  bool eingabeDa = false;
  for (size_t i = 0; i < kopf.size(); ++i) {
    std::string_view roh = OhneBlanks(kopf[i]);
    // A byte order mark can only stand at the start of the input, hence in the first column. Left
    // in place, it would keep that column's name from matching.
    if (i == 0 && roh.starts_with("\xEF\xBB\xBF")) roh.remove_prefix(3);  // UTF-8 BOM
    const std::string name = UmlauteUmschreiben(roh);
    size_t feld = kDurchgereicht;
    // kDurchgereicht is the largest size_t and so no index of an input; it doubles as "not found
    // yet" and ends the search at the first match.
    for (size_t k = 0; k < eingaben.size() && feld == kDurchgereicht; ++k) {
      const EingabeSpalte& e = eingaben[k];
      if (name == e.name || (e.alterName != nullptr && name == e.alterName)) feld = k;
    }
    if (feld == kDurchgereicht) {
      // Reached only when no name matched exactly. The message quotes the column as the header
      // wrote it, not with its umlauts written out.
      if (const char* gemeint = Gemeint(name, eingaben))
        return "Kopfzeile: Spalte " + Zitat(kopf[i]) + " ist wohl ein Tippfehler für " + gemeint +
               " (nur Spalten, deren Name keiner Eingabe ähnelt, werden durchgereicht)";
    } else {
      if (vergeben[feld])
        return "Kopfzeile: Spalte " + std::string(eingaben[feld].name) + " doppelt";
      vergeben[feld] = true;
      eingabeDa = true;
    }
    // Also done for columns passed through, so that entry i belongs to column i when the rows are
    // read.
    zuordnung.push_back(feld);
  }
  if (!eingabeDa)
    return "Kopfzeile: keine Spalte ist eine Eingabe (bekannt: " + Bekannt(eingaben) + ")";
  return "";
}

std::string FallSpaltenZuordnen(const CsvSatz& kopf, Fallmodus modus,
                                std::vector<size_t>& zuordnung) {
  std::vector<std::string_view> namen(kopf.Anzahl());
  for (size_t i = 0; i < kopf.Anzahl(); ++i) namen[i] = kopf[i];
  return FallSpaltenZuordnen(namen, modus, zuordnung);
}

std::string FallSpaltenZuordnen(std::span<const std::string_view> kopf, Fallmodus modus,
                                std::vector<size_t>& zuordnung) {
  zuordnung.clear();
  std::array<bool, kLohnEingabenZahl> vergeben{};
  bool eingabeDa = false;
  for (const std::string_view name : kopf) {
    size_t feld = kDurchgereicht;
    // An accepted spelling wins over a resemblance, so a correct name is not reported as a slip
    // for a similar one.
    if (const std::optional<size_t> e = EingabeZuName(name, modus)) {
      feld = *e;
      if (vergeben[feld])
        return "Kopfzeile: Spalte " + std::string(EingabeName(feld, modus)) + " doppelt";
      vergeben[feld] = true;
      eingabeDa = true;
    } else if (const std::optional<GemeinteEingabe> g = EingabeGemeint(name, modus)) {
      const std::string soll(EingabeName(g->eingabe, modus));
      // Two kinds of near miss get different messages: a slip of the keys, and a name that means
      // the input in other words.
      if (g->tippfehler)
        return "Kopfzeile: Spalte " + Zitat(name) + " ist wohl ein Tippfehler für " + soll +
               " (nur Spalten, deren Name keiner Eingabe ähnelt, werden durchgereicht)";
      return "Kopfzeile: Spalte " + Zitat(name) + " ist keine Eingabe; gemeint ist wohl " + soll +
             ", so heißt die Spalte (nur Spalten, deren Name keine Eingabe nennt, werden "
             "durchgereicht)";
    }
    zuordnung.push_back(feld);
  }
  if (!eingabeDa) {
    std::string bekannt;
    for (size_t i = 0; i < kLohnEingabenZahl; ++i)
      bekannt += (bekannt.empty() ? "" : ",") + std::string(EingabeName(i, modus));
    return "Kopfzeile: keine Spalte ist eine Eingabe (bekannt: " + bekannt + ")";
  }
  // Runs after the columns are all known, because a required input may stand anywhere in the
  // header. Only the first one missing, in the order of kLohnEingaben, is reported.
  for (size_t i = 0; i < kLohnEingabenZahl; ++i) {
    if (kLohnEingaben[i].ohneWert != OhneWert::MussGegeben || vergeben[i]) continue;
    const std::string name(EingabeName(i, modus));
    const FeldArt& art = kLohnEingaben[i].art;
    return "Kopfzeile: es fehlt die Spalte " + name + " (" + ErlaubteWerte(art) +
           "); sie wird nicht ergänzt. " +
           (i == EingabeSteuerklasse ? "Für keine Lohnsteuer eine Spalte Steuerklasse mit 0 angeben"
                                     : "Sie ist in jeder Zeile anzugeben");
  }
  return "";
}

}  // namespace kalvora
