// kurve and tabelle: a case over a range of gross wages, the lines of a
// printed tax table.
#include <string>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include "csvlauf/TabellenBefehl.h"
#include "kurve/KurveAuftrag.h"
#include "kurve/KurveRechnen.h"
#include "python/Modul.h"

namespace py = pybind11;

namespace kalvora {
namespace {

// The message of the batch tool without the program's name in front and the
// line end behind.
std::string Meldung(std::string text) {
  const std::string vorn = "kalvora-rechner: ";
  if (text.starts_with(vorn)) text.erase(0, vorn.size());
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// `argumente` as kalvora-rechner kurve takes them after its word (--von,
// --bis, --schritt, --klasse and --SPALTE WERT; the case always from them).
// Returns the names of the columns and one array of values each, the curves
// one after the other.
py::tuple KurveRechnen(const std::vector<std::string>& argumente, const PyStamm& stamm) {
  Kurvenauftrag auftrag;
  std::string fehler = KurveAufrufLesen(argumente, auftrag);
  if (fehler.empty() && !auftrag.bild.empty()) fehler = "-o: kurve schreibt hier kein Bild";
  if (fehler.empty()) fehler = KurvenfallPruefen(auftrag);
  if (!fehler.empty()) throw py::value_error("kurve: " + fehler);
  BereichDesZeitraums(auftrag);
  Kurvenrechner rechner(stamm.stamm);
  std::vector<kalvora::Kurve> kurven;
  bool gerechnet = false;
  {
    py::gil_scoped_release ohneGil;
    gerechnet = rechner.Rechnen(auftrag, kurven, fehler);
  }
  if (!gerechnet) throw py::value_error("kurve: " + fehler);
  py::list namen;
  py::list werte;
  for (std::size_t s = 0; s < rechner.Spalten().size(); ++s) {
    namen.append(rechner.Spalten()[s].name);
    std::size_t zeilen = 0;
    for (const kalvora::Kurve& k : kurven) zeilen += k.spalten[s].size();
    py::array_t<double> spalte(static_cast<py::ssize_t>(zeilen));
    double* ziel = spalte.mutable_data();
    for (const kalvora::Kurve& k : kurven)
      ziel = std::copy(k.spalten[s].begin(), k.spalten[s].end(), ziel);
    werte.append(spalte);
  }
  return py::make_tuple(namen, werte);
}

// The lines of table `nr` from `von` to `bis` (their texts as the batch tool
// takes them), in UTF-8.
std::vector<std::string> Tabelle(const std::vector<std::string>& operanden) {
  std::string text;
  std::string meldungen;
  int status = 0;
  {
    py::gil_scoped_release ohneGil;
    status = TabelleAusgeben(operanden, false, ZielAus(text), ZielAus(meldungen));
  }
  if (status != 0) throw py::value_error(Meldung(meldungen));
  std::vector<std::string> zeilen;
  std::size_t anfang = 0;
  for (std::size_t ende; (ende = text.find('\n', anfang)) != std::string::npos; anfang = ende + 1)
    zeilen.push_back(text.substr(anfang, ende - anfang));
  return zeilen;
}

}  // namespace

void KurveBinden(py::module_& m) {
  m.def("kurve", &KurveRechnen, py::arg("argumente"), py::arg("stamm"));
  m.def("tabelle", &Tabelle, py::arg("operanden"));
  m.def("kurvenspalten", [] {
    const Stammdaten stamm;
    const Kurvenrechner rechner(stamm);
    std::vector<std::string> namen;
    for (const AusgabeSpalte& s : rechner.Spalten()) namen.emplace_back(s.name);
    return namen;
  });
}

}  // namespace kalvora
