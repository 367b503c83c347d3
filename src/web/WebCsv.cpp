#include "web/WebCsv.h"

#include <utility>

#include "csvlauf/Auftraege.h"

namespace kalvora {

WebCsvLauf::WebCsvLauf(const std::string& befehl, std::string eingabe, const Stammdaten& stamm)
    : eingabe_(std::move(eingabe)), stamm_(stamm) {
  for (const CsvBefehl& b : CsvBefehle())
    if (befehl == b.name) auftrag_ = b.auftrag(stamm_);
  if (!auftrag_) {
    ergebnis_ = {Unbrauchbar, {}, "kalvora-rechner: unbekannter Befehl " + befehl + "\n"};
    fertig_ = true;
    return;
  }
  // The pass of kalvora-rechner, with the page's master data as the program
  // would read them back from their file.
  lauf_ = std::make_unique<CsvLauf>(QuelleAus(eingabe_), ZielAus(ergebnis_.ausgabe),
                                    ZielAus(ergebnis_.meldungen), *auftrag_);
  if (!lauf_->Anfangen()) {
    ergebnis_.status = lauf_->Beenden();
    fertig_ = true;
  }
}

bool WebCsvLauf::Weiter(long zeilen) {
  if (fertig_) return false;
  if (lauf_->Weiter(zeilen)) return true;
  ergebnis_.status = lauf_->Beenden();
  fertig_ = true;
  return false;
}

double WebCsvLauf::Anteil() const {
  if (fertig_ || eingabe_.empty()) return 1;
  return static_cast<double>(lauf_->Verbraucht()) / static_cast<double>(eingabe_.size());
}

}  // namespace kalvora
