// A build without cairo: the record is written as text only.
#include "nachweis/NachweisPdf.h"

namespace kalvora {

bool NachweisPdf(const Berechnungsnachweis&, std::string&, std::string& fehler) {
  fehler =
      "dieses kalvora-rechner wurde ohne cairo gebaut und schreibt kein PDF; "
      "-o nachweis.txt geht";
  return false;
}

}  // namespace kalvora
