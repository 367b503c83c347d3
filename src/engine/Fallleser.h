// The one reader of a payroll case, below every face (the page's form and
// link, the page's CSV area, kalvora-rechner, the Python module): it takes
// each input's value as the face has it (not given, given empty, a text as
// typed, a number) and the mode, and gives the case and, for every input, a
// verdict as data: given, its start value, following another input, or
// refused with the rule broken and the field's limits. Each face words a
// verdict itself. What an input that is not given means is the column
// ohneWert of kLohnEingaben; an empty value is refused, except where it has
// a meaning: the taxable and insurable wage follow the gross wage, and the
// count of days or weeks is not asked for the other periods.
// The terminal keeps its own field editor over the same field rules.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/FeldLesen.h"
#include "engine/Eingabenamen.h"
#include "engine/LohnEingaben.h"
#include "engine/Lohnfall.h"

namespace kalvora {

// One input as a face hands it over.
struct Eingabewert {
  // Gelesen: a value the face has already read with FeldLesen for this
  // input's field (a column of numbers reads each distinct number once).
  enum class Art { Fehlt, Leer, Text, Zahl, Gelesen };
  Art art = Art::Fehlt;
  // Text: as typed; the face keeps its bytes until the case is read.
  std::string_view text;
  double zahl = 0;      // Zahl
  Feldlesung lesung{};  // Gelesen

  static Eingabewert Nicht() { return {}; }
  static Eingabewert Leer() { return {Art::Leer, {}, 0}; }
  static Eingabewert Getippt(std::string_view t) { return {Art::Text, t, 0}; }
  static Eingabewert AlsZahl(double z) { return {Art::Zahl, {}, z}; }
  static Eingabewert Gelesen(Feldlesung l) { return {Art::Gelesen, {}, 0, std::move(l)}; }
};

using Eingabewerte = std::array<Eingabewert, kLohnEingabenZahl>;

enum class Feldstand { Gegeben, Startwert, Folgt, Abgelehnt };

struct Feldurteil {
  Feldstand stand = Feldstand::Startwert;
  Verstoss verstoss = Verstoss::Keiner;  // Abgelehnt: the rule broken
  double wert = 0;                       // what the case keeps (0 when refused)
  // Folgt: the input it follows (its value, or the gross wage the search
  // finds for the taxable and insurable wage in net-to-gross mode).
  std::size_t folgt = kLohnEingabenZahl;
  std::string text;  // the value as read: the given text, or a number's text
  // The limits of the field: its rule (width, places before the point,
  // allowed values) and the most it shows.
  FeldArt art{};
  double hoechstens = 0;
};

struct Fallurteil {
  Fallurteil();   // each field with its limits
  Lohnfall fall;  // the start values where an input is refused
  std::array<Feldurteil, kLohnEingabenZahl> felder;
  bool gueltig = true;  // no input refused
};

// `zahlweise`: how texts write their numbers. In net-to-gross mode the wage
// field holds the wanted net wage and the taxable and insurable wage follow
// the gross wage found (a value given for them is checked, not used).
Fallurteil FallLesen(const Eingabewerte& werte, Fallmodus modus, Zahlweise zahlweise);
// The same for a face that reads case after case with the same inputs given
// each time (the columns of a file), in one mode: what is never given is
// read once, and the texts of the verdicts keep their storage, so that
// reading a case allocates nothing.
class Fallleser {
 public:
  // `gegeben`: the inputs a case may give; the others are never looked at.
  Fallleser(const std::array<bool, kLohnEingabenZahl>& gegeben, Fallmodus modus,
            Zahlweise zahlweise);
  // The verdicts on `werte` (valid until the next case), as FallLesen gives them.
  const Fallurteil& Lesen(const Eingabewerte& werte);
  // The verdicts on the case read last.
  const Fallurteil& Urteil() const { return urteil_; }

 private:
  Fallmodus modus_;
  Zahlweise zahlweise_;
  Fallurteil urteil_;
  std::vector<std::size_t> jedesMal_;  // the inputs read with every case, in form order
  bool nieGegebenGueltig_ = true;      // no input never given is refused
};

// The same from (name, value) pairs in any accepted spelling; a name that
// is no input goes into `unbekannt` (its index among the pairs), a name
// given twice counts the first time.
struct BenannterWert {
  std::string_view name;
  Eingabewert wert;
};
Fallurteil FallLesen(std::span<const BenannterWert> paare, Fallmodus modus, Zahlweise zahlweise,
                     std::vector<std::size_t>* unbekannt = nullptr);

}  // namespace kalvora
