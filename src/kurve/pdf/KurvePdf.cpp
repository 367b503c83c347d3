// The curve chart as a PDF file, drawn by cairo in DejaVu Sans.
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <numbers>
#include <string>

#include "common/CairoPdf.h"
#include "kurve/KurveZeichenflaeche.h"

namespace kalvora {
namespace {

// Collects a PDF page in memory: cairo pushes its output through a callback into `bytes_`, while
// the drawing methods issue commands on one shared context. Outlines and lines both go through
// `Pfad`, then set their colour and paint; series names are dropped. Each `Beschneiden` needs its
// `BeschneidenEnde`, because the clip lives on cairo's stack of saved states. `Abschliessen` comes
// last and hands over the collected bytes.
class Pdf : public Zeichenflaeche {
 public:
  Pdf(double breite, double hoehe, std::string_view titel)
      : flaeche_(cairo_pdf_surface_create_for_stream(&CairoAnhaengen, &bytes_, breite, hoehe)),
        cr_(cairo_create(flaeche_)) {
    cairo_pdf_surface_set_metadata(flaeche_, CAIRO_PDF_METADATA_TITLE, std::string(titel).c_str());
    cairo_pdf_surface_set_metadata(flaeche_, CAIRO_PDF_METADATA_CREATOR, "kalvora-rechner");
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  }
  // Runs before `bytes_` is destroyed, which matters because destroying an unfinished surface can
  // still write to the stream.
  ~Pdf() override {
    cairo_destroy(cr_);
    cairo_surface_destroy(flaeche_);
  }
  Pdf(const Pdf&) = delete;
  Pdf& operator=(const Pdf&) = delete;

  void Beschneiden(Punkt a, Punkt b) override {
    cairo_save(cr_);
    cairo_rectangle(cr_, a.x, a.y, b.x - a.x, b.y - a.y);
    // A cairo clip can only shrink, so the saved state is what brings the full page back.
    cairo_clip(cr_);
  }
  void BeschneidenEnde() override { cairo_restore(cr_); }

  void Flaeche(std::string_view, std::span<const Punkt> umriss, Rgb farbe) override {
    if (!Pfad(umriss)) return;
    cairo_close_path(cr_);
    Setzen(farbe);
    cairo_fill(cr_);
  }

  void Linie(std::string_view, std::span<const Punkt> punkte, Rgb farbe, double breite,
             bool gestrichelt) override {
    if (!Pfad(punkte)) return;
    Setzen(farbe);
    cairo_set_line_width(cr_, breite);
    const double strich[] = {4, 3};
    // The dash pattern stays in the context between calls; a count of 0 makes the next line solid
    // again.
    cairo_set_dash(cr_, strich, gestrichelt ? 2 : 0, 0);
    cairo_stroke(cr_);
  }

  void Text(Punkt stelle, std::string_view text, Schriftart schrift, Anker anker,
            bool hochkant) override {
    const std::string t(text);
    cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           schrift.fett ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, schrift.groesse);
    cairo_text_extents_t mass;
    cairo_text_extents(cr_, t.c_str(), &mass);
    // With an advance of 40 points, the text starts 0, 20 or 40 points before `stelle`.
    const double versatz = anker == Anker::Links   ? 0
                           : anker == Anker::Mitte ? mass.x_advance / 2
                                                   : mass.x_advance;
    cairo_save(cr_);
    cairo_translate(cr_, stelle.x, stelle.y);
    if (hochkant) cairo_rotate(cr_, -std::numbers::pi / 2);
    // Set after the rotation, so the shift follows the baseline: for upright text it runs down the
    // page.
    cairo_move_to(cr_, -versatz, 0);
    Setzen({});
    cairo_show_text(cr_, t.c_str());
    cairo_restore(cr_);
  }

  // A hundredth of a point, 3.5 µm: a twelfth of a dot at 600 dpi. Lines of
  // many thousand steps shrink to the points where they bend.
  double Feinheit() const override { return 0.01; }

  bool Abschliessen(std::string& bytes, std::string& fehler) override {
    return CairoAbschliessen(flaeche_, cr_, bytes_, bytes, fehler);
  }

 private:
  // Returns false for no points, so that callers paint nothing. The old path is dropped first,
  // since text leaves a current point behind.
  bool Pfad(std::span<const Punkt> punkte) {
    if (punkte.empty()) return false;
    cairo_new_path(cr_);
    cairo_move_to(cr_, punkte[0].x, punkte[0].y);
    for (size_t i = 1; i < punkte.size(); ++i) cairo_line_to(cr_, punkte[i].x, punkte[i].y);
    return true;
  }
  void Setzen(Rgb farbe) {
    cairo_set_source_rgb(cr_, farbe.r / 255.0, farbe.g / 255.0, farbe.b / 255.0);
  }

  // Declared first: the surface is created with its address, and the context from the surface.
  std::string bytes_;
  cairo_surface_t* flaeche_;
  cairo_t* cr_;
};

}  // namespace

std::unique_ptr<Zeichenflaeche> PdfFlaeche(double breite, double hoehe, std::string_view titel,
                                           std::string&) {
  return std::make_unique<Pdf>(breite, hoehe, titel);
}

void ZeichenflaechenFreigeben() noexcept {
  // Must precede `FcFini`, as cairo's font caches still hold fontconfig objects.
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace kalvora
