// kurve and tabelle: a case over a range of gross wages, the lines of a
// printed tax table.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include "ansicht/TabellenZeilen.h"
#include "common/Cp437.h"
#include "csvlauf/TabellenBefehl.h"
#include "engine/TabellenStufen.h"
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
  // A copy: another thread may change `stamm` while the curves are computed.
  const Stammdaten stammdaten = stamm.stamm;
  Kurvenrechner rechner(stammdaten);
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

Tabellenauswahl Waehlen(const std::vector<std::string>& operanden) {
  Tabellenauswahl a;
  std::string fehler;
  if (!TabelleWaehlen(operanden, a, fehler)) throw py::value_error("tabelle: " + fehler);
  return a;
}

// The figures of table `nr` from `von` to `bis`, a block of rows at a time:
// each row as many values as the table has figures in a row
// (TabellenStufen::Naechste). Looks for Ctrl-C every thousand rows.
class Tabellenstufen {
 public:
  explicit Tabellenstufen(const std::vector<std::string>& operanden)
      : auswahl_(Waehlen(operanden)),
        tabelle_(auswahl_.nr, auswahl_.von, auswahl_.bis),
        breite_(IstLohnsteuertabelle(auswahl_.nr) ? kLohnsteuerStufenWerte
                                                  : kEinkommensteuerStufenWerte) {}

  std::size_t Breite() const { return breite_; }

  // The next rows, at most `zeilen` of them; none once the table is complete.
  py::array_t<double> Naechste(std::size_t zeilen) {
    std::vector<double> werte;
    std::array<double, kLohnsteuerStufenWerte> stufe{};
    // A thousand rows at a time without the GIL, then a look for a signal.
    for (std::size_t n = 0, fertig = false; n < zeilen && !fertig;) {
      {
        py::gil_scoped_release ohneGil;
        for (const std::size_t ende = std::min(zeilen, n + 1000); n < ende; ++n) {
          if (!tabelle_.Naechste(stufe)) {
            fertig = true;
            break;
          }
          werte.insert(werte.end(), stufe.begin(),
                       stufe.begin() + static_cast<std::ptrdiff_t>(breite_));
        }
      }
      if (PyErr_CheckSignals() != 0) throw py::error_already_set();
    }
    py::array_t<double> ergebnis(
        {static_cast<py::ssize_t>(werte.size() / breite_), static_cast<py::ssize_t>(breite_)});
    std::copy(werte.begin(), werte.end(), ergebnis.mutable_data());
    return ergebnis;
  }

 private:
  Tabellenauswahl auswahl_;
  TabellenStufen tabelle_;
  std::size_t breite_;
};

// The printed lines of a table one after the other, in UTF-8, made as they
// are taken: a table of any range holds one row's lines at a time.
class Tabellenzeilen {
 public:
  explicit Tabellenzeilen(const std::vector<std::string>& operanden)
      : auswahl_(Waehlen(operanden)), tabelle_(auswahl_.nr, auswahl_.von, auswahl_.bis) {}
  std::string Naechste() {
    if (!tabelle_.Naechste(zeile_)) throw py::stop_iteration();
    return Cp437NachUtf8(zeile_);
  }

 private:
  Tabellenauswahl auswahl_;
  TabellenZeilen tabelle_;
  std::string zeile_;
};

}  // namespace

void KurveBinden(py::module_& m) {
  py::class_<Tabellenstufen>(m, "Tabellenstufen")
      .def(py::init<const std::vector<std::string>&>())
      .def_property_readonly("breite", &Tabellenstufen::Breite)
      .def("naechste", &Tabellenstufen::Naechste, py::arg("zeilen"));
  py::class_<Tabellenzeilen>(m, "Tabellenzeilen")
      .def(py::init<const std::vector<std::string>&>())
      .def("__iter__", [](py::object self) { return self; })
      .def("__next__", &Tabellenzeilen::Naechste);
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
