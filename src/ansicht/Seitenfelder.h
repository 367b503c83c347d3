// The net wage form as the web page shows it: the inputs of kLohnEingaben
// grouped as a reader of a pay slip looks for them, each as the control that
// fits it (a choice, a check box, an amount, a count) with a label in plain
// German, and an amount read as a German reader types it. The page builds
// its form from this alone; the terminal form keeps its own screen.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LohnEingaben.h"
#include "masterdata/Stammdaten.h"

namespace kalvora {

enum class Bedienart {
  Auswahl,    // one of several codes, by their words
  Ankreuzen,  // 0 or 1 as a check box
  Betrag,     // an amount in DM
  Anzahl      // a count (days or weeks)
};

struct Seitenwahl {
  double wert;
  std::string text;  // UTF-8
};

struct Seitenfeld {
  std::size_t eingabe;      // the input's place in kLohnEingaben
  std::string_view gruppe;  // the group's heading (UTF-8)
  Bedienart art;
  std::string_view label;        // UTF-8
  std::string_view labelNetto;   // the label in net-to-gross mode; empty: the same
  std::string_view hilfe;        // a line under the control (UTF-8), may be empty
  std::string_view hilfeNetto;   // the line in net-to-gross mode; empty: the same
  std::string_view abweichend;   // a takeover input: the check box that reveals it
  std::vector<Seitenwahl> wahl;  // Auswahl: the codes in the order shown
  double start = 0;              // the page's start value
  bool vorzeichen = false;       // an amount that may be typed with a minus
  bool imNettoModus = true;      // asked when the gross wage is searched
};

// The groups in the order of the page, each input once.
std::vector<Seitenfeld> Seitenfelder(const Stammdaten& stamm);

// The control that shows input `eingabe` (its place in kLohnEingaben).
Bedienart SeitenBedienart(std::size_t eingabe);

// Whether the page asks input `eingabe` when it searches the gross wage for
// a wanted net wage (the taxable and insurable wage follow the search).
bool ImNettoModus(std::size_t eingabe);

// The count's label for a period that asks it ("Anzahl Tage"); empty when
// the period asks none.
std::string_view AnzahlLabel(double steuertabelle);

// What the page says at input `eingabe`, typed as `getippt` and taken as
// werte[eingabe] (the values of the case by the input's place), where the
// rules compute with another value than the one typed, or with an unlikely
// one as typed: empty where there is nothing to say.
std::string Seitenhinweis(std::size_t eingabe, std::string_view getippt,
                          std::span<const double, kLohnEingabenZahl> werte, bool nettoModus);

// A choice's value as the page's form hands it back: the code's number, or
// its word for an input of words (Rechtskreis: West, Ost).
std::string WahlText(std::size_t eingabe, double wert);

// A figure as the page shows it: "3.000,00".
std::string SeitenBetrag(double wert);

}  // namespace kalvora
