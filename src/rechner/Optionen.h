// kalvora-rechner's command line as two tables: its commands (Befehle.h) and
// its options, each option with the commands that take it, its value's rule
// and its help. The parser, --help and the manual page's option list (a test
// holds it to the table) are made from them.
//
// A new command is a row of the command table; each option it takes names it
// in its row's `befehle`. Nothing else needs to change: the parser refuses
// the other options for it, naming the commands that take them, and --help
// shows its call with its options.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/StammDatei.h"

namespace kalvora {

// What the command line asks for.
struct Aufruf {
  std::string stamm = kStammDatei;  // --stamm
  std::optional<char> trenner;
  bool cp437 = false;
  bool ohneKopf = false;
  bool formelnEntschaerfen = false;
  bool hilfe = false;
  bool version = false;
  std::vector<std::string> befehl;   // the command, its operands and its own options
  std::vector<std::string> gegeben;  // the options of the table given, by name
  // The options of the table that the command reads itself (setzen nullptr),
  // as they were written, each with its value.
  std::vector<std::string> befehlsoptionen;
};

struct Option {
  std::string_view name;  // "--stamm"
  std::string_view kurz;  // another name ("-h"), or empty
  // What its value is called in the help ("DATEI"); empty: it takes none.
  std::string_view wert;
  // The value's rule in words, as the message for a missing value says it
  // ("einen Dateinamen").
  std::string_view regel;
  // The commands that take it, separated by blanks; empty: it is the
  // program's own (--help) and stands without a command.
  std::string_view befehle;
  // Takes the value by its rule into the call; returns what is wrong with
  // it, empty when nothing is. nullptr: the command reads the option
  // itself, by the same rule as in the Python module (kurve, nachweis); the
  // option goes to it in aufruf.befehlsoptionen.
  std::string (*setzen)(std::string_view wert, Aufruf& aufruf);
  // Its paragraph in --help, lines without their indent.
  std::string_view hilfe;
};

std::span<const Option> RechnerOptionen();

// Whether `option` is taken by `befehl`.
bool Nimmt(const Option& option, std::string_view befehl);

// The commands that take `option`, in words: "lohn, netto und kurve".
std::string BefehleInWorten(const Option& option);

// Reads the command line into `aufruf`: the options of the table anywhere,
// the rest (the command, its operands and its own options) in order into
// aufruf.befehl. Returns what is wrong, empty when nothing is.
std::string AufrufLesen(std::span<const std::string> argumente, Aufruf& aufruf);

// What the options given say against the command aufruf.befehl[0]: one it
// does not take, naming the commands that take it. Empty when nothing.
std::string OptionenPruefen(const Aufruf& aufruf);

}  // namespace kalvora
