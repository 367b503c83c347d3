// The page's net wage form read at once through the case's reader
// (engine/Fallleser.h): every control's text (a choice as its code, a check
// box as 0 or 1, an amount as typed in German), whether a takeover input is
// entered apart, and the mode. An empty amount or count is the 0 (or the one
// day) its field shows; an input the page does not ask in the mode or the
// period keeps its start value; a takeover input not entered apart follows
// its source. Each verdict is worded here, in the page's words.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Fallleser.h"
#include "web/WebRechner.h"

namespace kalvora {

struct WebFormular {
  std::array<WebFeld, kLohnEingabenZahl> felder;      // each input: taken, or why not
  std::array<Feldurteil, kLohnEingabenZahl> urteile;  // the reader's verdicts
  LohnWerte werte{};                                  // the values taken
  bool gueltig = true;                                // every input taken
  // What the page asks in the mode and the period: each control shown, and
  // a takeover input's box that reveals it.
  std::array<bool, kLohnEingabenZahl> gefragt{};
  std::array<bool, kLohnEingabenZahl> kasten{};
};

using LohnTexte = std::array<std::string, kLohnEingabenZahl>;
using LohnSchalter = std::array<bool, kLohnEingabenZahl>;

// `abweichend[i]`: a takeover input typed apart rather than following its
// source. `nettoModus`: the wage field holds the wanted net wage.
WebFormular FormularLesen(const LohnTexte& texte, const LohnSchalter& abweichend, bool nettoModus);

// Why the page refuses a value, in its words: the rule broken, with what the
// field takes (an amount: the ways one is typed and the most this field
// holds, its own rule's maximum where that is lower than its width allows).
// `getippt`: the text as typed, quoted.
std::string SeitenMeldung(const Feldurteil& urteil, std::string_view getippt, bool betrag);

// The texts the page's controls start with, by the input's place: a choice
// or check box its start code (class I), an amount and the count empty.
LohnTexte SeitenStarttexte();

// What a link sets the form's controls to: each control's text, and
// whether a takeover input is typed apart.
struct LinkSteuer {
  LohnTexte texte;
  LohnSchalter abweichend{};
};

// A link's fragment read as the form: each (name, text) pair sets its
// control (a name in any accepted spelling; a takeover input named is typed
// apart), every other control keeps its start text (`starttexte`, as the
// page's form starts). `unbekannt` gets the names that are no input,
// `steuer` what the controls are set to.
WebFormular LinkLesen(const std::vector<std::pair<std::string, std::string>>& paare,
                      const LohnTexte& starttexte, bool nettoModus,
                      std::vector<std::string>* unbekannt = nullptr, LinkSteuer* steuer = nullptr);

}  // namespace kalvora
