// The form driver: a screen describes its fields in a table, and one routine
// runs them from a given field on. For each field it writes the help text,
// runs the field editor, stores and checks the value, re-opens a refused field
// blanked, shows the accepted value in the field's display format and goes on
// to the next field or back to the field Up leads to.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "common/FeldRegel.h"
#include "shell/Feldeingabe.h"

namespace kalvora {

struct Sitzung;

enum class Feldinhalt { Zahl, Text };

// Targets of a field's `hoch` and `weiter` besides the index of a field.
inline constexpr int kFormularFertig = -1;   // the form is done (after its last field)
inline constexpr int kFormularZurueck = -2;  // the form is left backwards (Up on its first field)

struct Formularfeld {
  Feld feld;  // row, editor column, width, characters before the point
  Feldinhalt art = Feldinhalt::Zahl;
  int anzeigeSpalte = 0;        // where the value is shown after the edit
  std::string_view muster;      // the display pattern of a number, e.g. kBetragsmuster
  double* wert = nullptr;       // where a number lives
  std::string* text = nullptr;  // where a text lives

  // The help text (code page 437), written at row 21, column 3 in the message
  // colours each time the field is opened. No function: the help line stays.
  std::function<std::string()> hilfe;
  // Whether a refused value re-opens the field with its help text written again.
  bool hilfeBeiWiederholung = true;
  // Whether a refused value is taken back: the value the field had when it
  // was opened is stored again, so the re-opened field, a later visit and
  // Enter on the untouched field find the last accepted value.
  bool abgelehntZuruecknehmen = false;
  // Before the editor starts, each time the field is opened.
  std::function<void()> vorher;
  // Checks the field's value once it was taken, or kept by Enter or Down on
  // the untouched field; may adjust it. false re-opens the field blanked (the
  // value stays as it was stored unless abgelehntZuruecknehmen). No function:
  // every value is accepted.
  std::function<bool(double& wert, const Feldergebnis& ergebnis)> pruefen;
  // Where Up leads: a field's index or kFormularZurueck. No function: the
  // field before; on the first field, the field itself.
  std::function<int()> hoch;
  // Where the form goes after the field was accepted: a field's index or
  // kFormularFertig; may draw what depends on the value. No function: the next
  // field, after the last one kFormularFertig.
  std::function<int()> weiter;
};

enum class Formularende { Fertig, Zurueck };

// Runs the fields from `start` on until a `weiter` or the last field ends the
// form, or an Up leaves it backwards. ESC in a field leaves by
// WeiterImHauptmenue (the editor throws it).
Formularende FormularAusfuehren(Sitzung& s, std::span<const Formularfeld> felder, int start);

// Shows the field's value in its display format at its display column, in
// the normal text colours.
void FeldZeigen(Sitzung& s, const Formularfeld& f);

// The check of a field that accepts what its rule accepts (see RegelAnwenden).
std::function<bool(double&, const Feldergebnis&)> NachRegel(const FeldArt& art);

}  // namespace kalvora
