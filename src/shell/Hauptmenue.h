// The main menu: builds the main frame and the seven entries, moves the bar
// and carries out the chosen entry. Every screen continues here when it is done.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace kalvora {

struct Sitzung;

// What the entries start. An empty screen entry goes straight back to the menu.
struct Menueaktionen {
  // Entries 1 to 5: net wage form, master data, income tax, tax tables, net to gross.
  std::array<std::function<void(Sitzung&)>, 5> bildschirme;
  // Entry 6: shows the operating instructions in the outside viewer; throws
  // Laufzeitfehler when that fails.
  std::function<void()> bedienungshinweise;
};

// The menu loop. Leaves only by Programmende (entry 7, or an error that ends).
[[noreturn]] void Hauptmenue(Sitzung& s, const Menueaktionen& aktionen);

// Entry 7: clears the screen in the colours in force (the normal text colours
// after Enter), selects 7 on 0 and ends the program.
[[noreturn]] void ProgrammEnde(Sitzung& s);

// Builds the menu screen and highlights entry 1 (steps of the menu build).
void MenueAufbauen(Sitzung& s);

// The 22 lines of the main frame with the entry labels (code page 437).
std::array<std::string, 22> RahmenZeilen();

// DD.MM.YYYY of the system date.
std::string Systemdatum();

}  // namespace kalvora
