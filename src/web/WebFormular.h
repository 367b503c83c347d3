// The page's net wage form read at once: every control's text (a choice as
// its code, a check box as 0 or 1, an amount as typed in German), whether a
// takeover input is entered apart, and the mode. Each input is checked by
// its field rule in the order of the form, so that a takeover input follows
// its source; an input the page does not ask keeps its start value.
#pragma once

#include <array>
#include <string>

#include "web/WebRechner.h"

namespace kalvora {

struct WebFormular {
  std::array<WebFeld, kLohnEingabenZahl> felder;  // each input: taken, or why not
  LohnWerte werte{};                              // the values taken
  bool gueltig = true;                            // every input taken
};

using LohnTexte = std::array<std::string, kLohnEingabenZahl>;
using LohnSchalter = std::array<bool, kLohnEingabenZahl>;

// `abweichend[i]`: a takeover input typed apart rather than following its
// source. `nettoModus`: the wage field holds the wanted net wage.
WebFormular FormularLesen(const LohnTexte& texte, const LohnSchalter& abweichend, bool nettoModus);

}  // namespace kalvora
