// _kalvora: the engine for the Python package kalvora (kalvora/__init__.py
// gives it its data frames and documentation).
#include "python/Modul.h"

#include <string>

#include "common/Version.h"
#include "common/ZahlText.h"

PYBIND11_MODULE(_kalvora, m) {
  m.doc() = "Die Rechnung von KALVORA für das Paket kalvora.";
  m.attr("version") = std::string(kalvora::ProgrammVersion());
  m.def("zahltext", &kalvora::ZahlText,
        "Die kürzeste Schreibweise einer Zahl, wie kalvora-rechner sie liest.");
  kalvora::StammBinden(m);
  kalvora::JobsBinden(m);
  kalvora::KurveBinden(m);
  kalvora::NachweisBinden(m);
}
