// rechenweg and nachweis: the steps of one case and its record to file, the
// case given as kalvora-rechner nachweis takes it.
#include <string>
#include <vector>

#include <pybind11/stl.h>

#include "common/DateiErsetzen.h"
#include "common/Laufzeitfehler.h"
#include "nachweis/NachweisBefehl.h"
#include "nachweis/NachweisPdf.h"
#include "python/Modul.h"

namespace py = pybind11;

namespace kalvora {
namespace {

// The record of the case `argumente` (--SPALTE WERT, --netto, --euro).
Berechnungsnachweis Nachweis(const std::vector<std::string>& argumente, const PyStamm& stamm) {
  Nachweisauftrag auftrag;
  std::string fehler = NachweisAufrufLesen(argumente, auftrag);
  if (fehler.empty() && !auftrag.datei.empty()) fehler = "-o: die Datei ist ein eigenes Argument";
  if (!fehler.empty()) throw py::value_error("nachweis: " + fehler);
  Nachweisfall fall;
  if (!NachweisfallRechnen(auftrag.werte.data(), auftrag.gegeben.data(), auftrag.nettoZuBrutto,
                           stamm.stamm, fall, fehler))
    throw py::value_error("nachweis: " + fehler);
  if (!fall.gefunden)
    throw py::value_error("nachweis: der Nettolohn wurde nach " + std::to_string(fall.versuche) +
                          " Versuchen nicht erreicht");
  return NachweisErstellen(fall, stamm.stamm, HeutigesDatum(), auftrag.euro);
}

// Every line of the record as (section, words, figure as written, figure,
// whether the figure is an amount in DM).
py::list Schritte(const std::vector<std::string>& argumente, const PyStamm& stamm) {
  const Berechnungsnachweis nachweis = Nachweis(argumente, stamm);
  py::list zeilen;
  for (const Nachweisabschnitt& a : nachweis.abschnitte)
    for (const Rechenwegzeile& z : a.zeilen)
      zeilen.append(py::make_tuple(a.titel, z.text, z.betrag, z.wert, z.dm));
  return zeilen;
}

// The record written to `datei`: a PDF, or text for a name ending in .txt.
void Schreiben(const std::vector<std::string>& argumente, const PyStamm& stamm,
               const std::string& datei) {
  const Berechnungsnachweis nachweis = Nachweis(argumente, stamm);
  const bool text = datei.size() >= 4 && datei.substr(datei.size() - 4) == ".txt";
  std::string bytes;
  std::string fehler;
  if (text)
    bytes = NachweisText(nachweis);
  else if (!NachweisPdf(nachweis, bytes, fehler))
    throw py::value_error("nachweis: " + fehler);
  try {
    DateiErsetzen(datei, bytes);
  } catch (const Laufzeitfehler& f) {
    throw py::value_error(std::string("nachweis: der Nachweis ist nicht geschrieben: ") + f.what());
  }
}

}  // namespace

void NachweisBinden(py::module_& m) {
  m.def("nachweis_schritte", &Schritte, py::arg("argumente"), py::arg("stamm"));
  m.def("nachweis_schreiben", &Schreiben, py::arg("argumente"), py::arg("stamm"), py::arg("datei"));
}

}  // namespace kalvora
