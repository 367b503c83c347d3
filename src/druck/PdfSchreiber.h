// Draws pages of styled lines into a PDF through cairo's PDF surface. The
// characters are real text in the PDF (selectable and searchable), each in
// the cell of its column: normal pitch 10, condensed 17.1 and small pitch
// 16.66 characters per inch, the lines as high as the sheet's line count
// makes them. The line and block
// characters reach the edges of their cells and join up.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>

#include "druck/Druckstrom.h"
#include "druck/Schrift.h"
#include "druck/Seitenmass.h"

namespace kalvora {

// The PDF could not be written; what() says why, in German.
class PdfFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PdfSchreiber final : public Seitenabnehmer {
 public:
  // Takes the bytes of the PDF; false when they could not be written.
  using Ausgabe = std::function<bool(std::string_view)>;

  // Nothing is written before the first page.
  PdfSchreiber(const Schrift& schrift, Ausgabe ausgabe, Seitenmass mass = {});
  ~PdfSchreiber() override;
  PdfSchreiber(const PdfSchreiber&) = delete;
  PdfSchreiber& operator=(const PdfSchreiber&) = delete;

  // Throws PdfFehler once the output has failed, std::bad_alloc when cairo
  // runs out of memory.
  void Seite(const Druckseite& seite) override;
  // Completes the PDF; throws PdfFehler. Without a page nothing was written.
  void Beenden();

  // Where the baseline of a line stands below the top of its line, in points:
  // the vertical line glyph is centred on the line, so that it reaches the
  // lines above and below.
  double Grundlinie() const noexcept;

 private:
  static cairo_status_t Schreiben(void* selbst, const unsigned char* daten, unsigned int laenge);
  // Hands the buffered bytes to the output.
  void Leeren();
  // Throw PdfFehler for a failed output or drawing.
  void Pruefen(cairo_status_t status) const;
  void Pruefen() const;
  void Zeile(const Druckzeile& zeile, double y, double faktor);

  const Schrift& schrift_;
  Ausgabe ausgabe_;
  Seitenmass mass_;
  cairo_surface_t* flaeche_ = nullptr;
  cairo_t* cr_ = nullptr;
  std::string puffer_;
  bool ausgabeFehler_ = false;
  std::vector<cairo_glyph_t> glyphen_;
};

}  // namespace kalvora
