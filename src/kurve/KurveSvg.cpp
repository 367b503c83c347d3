// The curve chart as an SVG file: every series a polyline or polygon of its
// own, marked with data-reihe, and every text a text element, so that the
// file can be searched and checked.
#include <cstdio>
#include <iterator>

#include <fmt/format.h>

#include "kurve/KurveZeichenflaeche.h"

namespace kalvora {
namespace {

// The same family the PDF uses, then what a viewer without it has.
constexpr const char* kSchriften = "DejaVu Sans, Verdana, Arial, sans-serif";

class Svg : public Zeichenflaeche {
 public:
  Svg(double breite, double hoehe, std::string_view titel) {
    text_ +=
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
    // The page's size in millimetres, so that it prints at its size.
    text_ += " width=\"";
    Zahl(breite * 25.4 / 72);
    text_ += "mm\" height=\"";
    Zahl(hoehe * 25.4 / 72);
    text_ += "mm\" viewBox=\"0 0 ";
    Zahl(breite);
    text_ += ' ';
    Zahl(hoehe);
    text_ += "\" font-family=\"";
    text_ += kSchriften;
    text_ += "\">\n<title>";
    Maskiert(titel);
    text_ += "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  }

  void Beschneiden(Punkt a, Punkt b) override {
    const std::string id = "b" + std::to_string(++beschnitte_);
    text_ += "<clipPath id=\"" + id + "\"><rect x=\"";
    Zahl(a.x);
    text_ += "\" y=\"";
    Zahl(a.y);
    text_ += "\" width=\"";
    Zahl(b.x - a.x);
    text_ += "\" height=\"";
    Zahl(b.y - a.y);
    text_ += "\"/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n";
  }
  void BeschneidenEnde() override { text_ += "</g>\n"; }

  void Flaeche(std::string_view reihe, std::span<const Punkt> umriss, Rgb farbe) override {
    Reihenkopf("polygon", reihe, " fill=\"", farbe);
    text_ += " stroke=\"none\"";
    Punkte(umriss);
  }

  void Linie(std::string_view reihe, std::span<const Punkt> punkte, Rgb farbe, double breite,
             bool gestrichelt) override {
    Reihenkopf("polyline", reihe, " fill=\"none\" stroke=\"", farbe);
    text_ += " stroke-width=\"";
    Zahl(breite);
    text_ += "\" stroke-linejoin=\"round\"";
    if (gestrichelt) text_ += " stroke-dasharray=\"4 3\"";
    Punkte(punkte);
  }

  void Text(Punkt stelle, std::string_view text, Schriftart schrift, Anker anker,
            bool hochkant) override {
    text_ += "<text x=\"";
    Zahl(stelle.x);
    text_ += "\" y=\"";
    Zahl(stelle.y);
    text_ += "\" font-size=\"";
    Zahl(schrift.groesse);
    text_ += '"';
    if (schrift.fett) text_ += " font-weight=\"bold\"";
    if (anker == Anker::Mitte) text_ += " text-anchor=\"middle\"";
    if (anker == Anker::Rechts) text_ += " text-anchor=\"end\"";
    if (hochkant) {
      text_ += " transform=\"rotate(-90 ";
      Zahl(stelle.x);
      text_ += ' ';
      Zahl(stelle.y);
      text_ += ")\"";
    }
    text_ += '>';
    Maskiert(text);
    text_ += "</text>\n";
  }

  bool Abschliessen(std::string& bytes, std::string&) override {
    text_ += "</svg>\n";
    bytes = std::move(text_);
    return true;
  }

 private:
  // Points to the hundredth: finer than any printer or screen shows.
  void Zahl(double wert) { fmt::format_to(std::back_inserter(text_), "{:.2f}", wert); }
  void Punkte(std::span<const Punkt> punkte) {
    text_ += " points=\"";
    for (size_t i = 0; i < punkte.size(); ++i) {
      if (i > 0) text_ += ' ';
      Zahl(punkte[i].x);
      text_ += ',';
      Zahl(punkte[i].y);
    }
    text_ += "\"/>\n";
  }
  void Reihe(std::string_view reihe) {
    if (reihe.empty()) return;
    text_ += " data-reihe=\"";
    Maskiert(reihe);
    text_ += '"';
  }
  // The start of a series' element: its name, its data-reihe and the
  // attribute of its colour up to the colour (`vorFarbe`), the colour and
  // the quote that closes it.
  void Reihenkopf(std::string_view element, std::string_view reihe, std::string_view vorFarbe,
                  Rgb farbe) {
    text_ += '<';
    text_ += element;
    Reihe(reihe);
    text_ += vorFarbe;
    Farbwert(farbe);
    text_ += '"';
  }
  void Farbwert(Rgb farbe) {
    char puffer[8];
    std::snprintf(puffer, sizeof puffer, "#%02x%02x%02x", farbe.r, farbe.g, farbe.b);
    text_ += puffer;
  }
  void Maskiert(std::string_view text) {
    for (const char c : text) {
      switch (c) {
        case '&':
          text_ += "&amp;";
          break;
        case '<':
          text_ += "&lt;";
          break;
        case '>':
          text_ += "&gt;";
          break;
        case '"':
          text_ += "&quot;";
          break;
        default:
          // XML has no place for control characters.
          text_ += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
      }
    }
  }

  std::string text_;
  int beschnitte_ = 0;
};

}  // namespace

std::unique_ptr<Zeichenflaeche> SvgFlaeche(double breite, double hoehe, std::string_view titel) {
  return std::make_unique<Svg>(breite, hoehe, titel);
}

}  // namespace kalvora
