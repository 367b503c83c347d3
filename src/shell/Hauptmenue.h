// The main menu: builds the main frame and the seven entries, moves the bar
// and carries out the chosen entry. Every screen continues here when it is done.
// What the entries are and start comes from the menu table of the program.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace kalvora {

struct Sitzung;

inline constexpr int kMenueEintraege = 7;

// One row of the menu: its label (code page 437; the bar shows it with a
// blank on either side) and what it starts. No action goes straight back to
// the menu.
struct Menueeintrag {
  std::string_view label;
  std::function<void(Sitzung&)> aktion;
};
using Menuetabelle = std::array<Menueeintrag, kMenueEintraege>;

// The menu loop. Leaves only by Programmende (the entry that ends the
// program, or an error that ends it).
[[noreturn]] void Hauptmenue(Sitzung& s, const Menuetabelle& menue);

// Ends the program: clears the screen in the normal text colours, leaves the
// console in light grey on black and leaves by Programmende.
[[noreturn]] void ProgrammEnde(Sitzung& s);

// Shows the operating instructions: clears the screen, lets `vorbereiten`
// find the viewer and the file and return the step that shows them, then
// hands the terminal to that step and takes it back. What is missing throws
// Laufzeitfehler from `vorbereiten`, so the terminal is not handed over for
// nothing. Any failure returns to the menu without a message.
void BedienungshinweiseZeigen(Sitzung& s,
                              const std::function<std::function<void()>()>& vorbereiten);

// Builds the menu screen and highlights entry 1 (steps of the menu build).
void MenueAufbauen(Sitzung& s, const Menuetabelle& menue);

// The 22 lines of the main frame with the entry labels (code page 437).
std::array<std::string, 22> RahmenZeilen(const Menuetabelle& menue);

// DD.MM.YYYY of the system date.
std::string Systemdatum();

}  // namespace kalvora
