// The options of a command line as kalvora-rechner and its commands take
// them: "--name value" or "--name=value", anywhere among the operands. A
// word that starts with a minus and then a digit, a point or a comma is a
// negative amount ("-5", "-.5", "-,5" as the form takes it), no option.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kalvora {

class Befehlszeile {
 public:
  explicit Befehlszeile(std::span<const std::string> argumente) : argumente_(argumente) {}

  bool Weiter() const { return naechstes_ < argumente_.size(); }
  // The next argument; only while Weiter().
  const std::string& Naechstes() { return argumente_[naechstes_++]; }
  // The value of the option `wort` just taken: the text after its first
  // '=', else the argument after it (taken too); nothing when there is none.
  std::optional<std::string> Wert(const std::string& wort);

  // Whether `wort` is an option rather than an operand.
  static bool IstOption(std::string_view wort);
  // An option's name: `wort` up to its first '='.
  static std::string_view Name(std::string_view wort) { return wort.substr(0, wort.find('=')); }

 private:
  std::span<const std::string> argumente_;
  size_t naechstes_ = 0;
};

// The arguments after the word of a command that computes one case (kurve,
// nachweis): its options in their order, those named in `schalter` without
// a value and every other with one, and at most one word that is no option,
// the file the case is read from, into `eingabe`. `option(name, wert)` takes
// each option (its name up to a '=', the value empty for a switch) and
// returns what is wrong with it, empty when nothing is. Returns the first
// fault, empty when there is none.
std::string BefehlsargumenteLesen(
    std::span<const std::string> argumente, std::string_view befehl,
    std::span<const std::string_view> schalter, std::string& eingabe,
    const std::function<std::string(const std::string& name, const std::string& wert)>& option);

}  // namespace kalvora
