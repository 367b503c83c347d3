// What the curve chart is drawn on: lines, filled outlines and text in
// points (1/72 inch), y growing downwards. The SVG file and the PDF file
// each implement it, so that both show the same drawing.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace kalvora {

struct Punkt {
  double x = 0;
  double y = 0;
};

struct Rgb {
  unsigned char r = 0, g = 0, b = 0;
};

enum class Anker { Links, Mitte, Rechts };

struct Schriftart {
  double groesse = 9;  // points
  bool fett = false;
};

class Zeichenflaeche {
 public:
  virtual ~Zeichenflaeche() = default;

  // What follows is cut to the rectangle until BeschneidenEnde.
  virtual void Beschneiden(Punkt links_oben, Punkt rechts_unten) = 0;
  virtual void BeschneidenEnde() = 0;
  // A filled outline. `reihe` names the data series it shows (empty for
  // none); the SVG keeps the name, so that its points can be found again.
  virtual void Flaeche(std::string_view reihe, std::span<const Punkt> umriss, Rgb farbe) = 0;
  // An open line through the points.
  virtual void Linie(std::string_view reihe, std::span<const Punkt> punkte, Rgb farbe,
                     double breite, bool gestrichelt = false) = 0;
  // UTF-8 text; `stelle` is on its baseline, at its left end, middle or
  // right end as `anker` says. Upright text turned a quarter to the left
  // reads from bottom to top.
  virtual void Text(Punkt stelle, std::string_view text, Schriftart schrift, Anker anker,
                    bool hochkant = false) = 0;

  // How near a point may lie to the line through its neighbours and still be
  // left out without the drawing changing for any reader: 0 keeps every point.
  virtual double Feinheit() const { return 0; }

  // The finished file's bytes, or false with `fehler` saying why.
  virtual bool Abschliessen(std::string& bytes, std::string& fehler) = 0;
};

// The SVG drawing of a page of `breite` x `hoehe` points.
std::unique_ptr<Zeichenflaeche> SvgFlaeche(double breite, double hoehe, std::string_view titel);

// The PDF drawing, a page of `breite` x `hoehe` points; nullptr with
// `fehler` saying why when the program was built without cairo.
std::unique_ptr<Zeichenflaeche> PdfFlaeche(double breite, double hoehe, std::string_view titel,
                                           std::string& fehler);

// Frees what cairo and fontconfig keep for the whole process after a PDF;
// called once at the end, when every drawing is finished.
void ZeichenflaechenFreigeben() noexcept;

}  // namespace kalvora
