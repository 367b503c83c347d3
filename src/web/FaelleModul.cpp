// The module's face for cases side by side: how many the page keeps, the
// columns' headings and the difference of a figure to the first case's.
#include <emscripten/val.h>

#include <string>

#include "ansicht/Seitenfelder.h"
#include "web/Seitenaufrufe.h"
#include "web/Seitentexte.h"

namespace kalvora {
namespace {

// The most cases kept beside the present one (the text "festhaltenVoll"
// says three).
constexpr int kHoechstensFaelle = 3;

}  // namespace

namespace seite {

int FaelleHoechstens() {
  return kHoechstensFaelle;
}

// The headings with `gehalten` cases kept: the rows' corner, each case, the
// present one and the difference.
val FaelleKopf(int gehalten) {
  val kopf = val::array();
  kopf.call<void>("push", Seitensatz("faelleEcke", {}));
  for (int i = 1; i <= gehalten; ++i)
    kopf.call<void>("push", Seitensatz("faelleFall", {std::to_string(i)}));
  kopf.call<void>("push", Seitensatz("faelleAktuell", {}));
  kopf.call<void>("push",
                  Seitensatz(gehalten > 1 ? "faelleUnterschiedZuErstem" : "faelleUnterschied", {}));
  return kopf;
}

// `jetzt` less `erster` as the page writes an amount, a gain with its plus
// sign: a difference that shows as 0,00 has none.
std::string FaelleUnterschied(double jetzt, double erster) {
  const double d = jetzt - erster;
  const std::string text = SeitenBetrag(d);
  return d > 0 && text != SeitenBetrag(0) ? "+" + text : text;
}

}  // namespace seite
}  // namespace kalvora
