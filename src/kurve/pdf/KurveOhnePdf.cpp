// A build without cairo: the curve chart is written as SVG only.
#include "kurve/KurveZeichenflaeche.h"

namespace kalvora {

std::unique_ptr<Zeichenflaeche> PdfFlaeche(double, double, std::string_view, std::string& fehler) {
  fehler =
      "dieses kalvora-rechner wurde ohne cairo gebaut und schreibt kein PDF; "
      "-o kurve.svg geht";
  return nullptr;
}

void ZeichenflaechenFreigeben() noexcept {}

}  // namespace kalvora
