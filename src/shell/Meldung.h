// Messages on the help line (row 21).
#pragma once

#include <string>

namespace kalvora {

struct Sitzung;

// Shows the Enter sign at row 21, column 53 in the message colours and waits
// for one key of any kind, which is consumed.
void TasteAbwarten(Sitzung& s);

// Clears the help line, shows the message (code page 437) in the message
// colours, waits for a key and puts HilfeESC back.
void HinweisMelden(Sitzung& s, const std::string& text);

}  // namespace kalvora
