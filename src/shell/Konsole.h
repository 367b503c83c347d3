// The virtual screen: the one text page every screen writes to and reads back
// from, with the current colours, the cursor and the keyboard.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/Bild.h"
#include "shell/Taste.h"
#include "shell/Terminal.h"

namespace kalvora {

class Konsole {
 public:
  explicit Konsole(Terminal& terminal) : terminal_(terminal) {}

  // Selects the colours of the following writes (foreground 0-15, background 0-7).
  void FarbeSetzen(int vg, int hg) { attribut_ = Attribut(vg, hg); }
  unsigned char AktuellesAttribut() const { return attribut_; }

  // Writes code page 437 text at a row and column in the current colours; the
  // cursor follows the text. Nothing is written beyond column 80.
  void Schreiben(int zeile, int spalte, std::string_view cp437);
  // Writes at the cursor.
  void Schreiben(std::string_view cp437);

  void CursorSetzen(int zeile, int spalte);
  void CursorZeigen(bool sichtbar) { bild_.cursorSichtbar = sichtbar; }
  int CursorZeile() const { return bild_.cursorZeile; }
  int CursorSpalte() const { return bild_.cursorSpalte; }
  bool CursorSichtbar() const { return bild_.cursorSichtbar; }

  // Fills all 25 rows with blanks in the current colours; cursor to row 1, column 1.
  void Loeschen();

  unsigned char Zeichen(int zeile, int spalte) const { return bild_.At(zeile, spalte).zeichen; }
  unsigned char AttributBei(int zeile, int spalte) const {
    return bild_.At(zeile, spalte).attribut;
  }
  // Writes one cell with its attribute exactly (used by the rectangle restore).
  void ZelleSetzen(int zeile, int spalte, Zelle zelle);

  void Klingeln() { terminal_.Klingeln(); }
  Taste TasteWarten() { return terminal_.Warten(bild_); }
  std::optional<Taste> TasteAbfragen() { return terminal_.Abfragen(bild_); }

  // Copies a rectangle's cells (characters and attributes) into the save buffers
  // and back. A new save replaces the previous one.
  void BereichSichern(int zeile, int spalte, int hoehe, int breite);
  void BereichZurueck(int zeile, int spalte, int hoehe, int breite);
  const std::string& SchirmZeichen() const { return schirmZeichen_; }
  const std::string& SchirmAttribute() const { return schirmAttribute_; }

  // One row as UTF-8 text, and the page as 25 such lines (for logs and tests).
  std::string ZeileText(int zeile) const;
  std::string Abzug() const;

  const Bild& Inhalt() const { return bild_; }
  Terminal& Geraet() { return terminal_; }

 private:
  Terminal& terminal_;
  Bild bild_;
  unsigned char attribut_ = Attribut(7, 0);
  std::string schirmZeichen_;
  std::string schirmAttribute_;
};

// The video state the program derives at start-up. There is no video BIOS
// here: the console is always the colour text mode 3.
struct VideoZustand {
  int VideoModus = 3;
  int VideoSegment = 0xB800;
  int RetraceWarten = -1;
};
VideoZustand VideoErmitteln(int modus = 3);

}  // namespace kalvora
