// kalvora-rechner's commands as a table: each with its operands as --help
// shows them and what runs it. The options each takes stand in the option
// table (Optionen.h); a new command is one row here and its name in the rows
// of the options it takes.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

#include "rechner/Optionen.h"
#include "rechner/Rechner.h"

namespace kalvora {

// One call's streams and surroundings.
struct Rechnerlauf {
  std::istream& ein;
  std::ostream& aus;
  std::ostream& meldungen;
  const RechnerUmgebung& umgebung;
};

struct Befehlsart {
  std::string_view name;
  // Its operands and own options after the word, for the synopsis of --help.
  std::string_view operanden;
  // Whether the inputs of its case follow the word as options (--SPALTE
  // WERT: kurve, nachweis); another command refuses every option that is not
  // in the table.
  bool eigeneOptionen;
  // Runs it (aufruf.befehl[0] is its name); returns the exit status.
  int (*ausfuehren)(const Aufruf& aufruf, Rechnerlauf& lauf);
};

std::span<const Befehlsart> RechnerBefehle();

// A call that cannot be understood: the message and where the help is, on
// `meldungen`; returns 2.
int AufrufFalsch(std::ostream& meldungen, const std::string& text);

}  // namespace kalvora
