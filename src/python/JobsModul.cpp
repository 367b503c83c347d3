// The CSV jobs lohn, netto and est over the columns of a data frame.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include "common/ZahlText.h"
#include "csvlauf/Auftraege.h"
#include "csvlauf/Eingabefeld.h"
#include "csvlauf/Kopfzeile.h"
#include "engine/LohnEingaben.h"
#include "python/Modul.h"
#include "python/Spaltenlauf.h"

namespace py = pybind11;

namespace kalvora {
namespace {

std::unique_ptr<CsvAuftrag> Auftrag(const std::string& befehl, const Stammdaten& stamm) {
  for (const CsvBefehl& b : CsvBefehle())
    if (befehl == b.name) return b.auftrag(stamm);
  throw py::value_error("kein Befehl " + befehl);
}

using Texte = std::vector<std::optional<std::string>>;

// The cells of a column of Python objects: a text as it stands, a number as
// its cell text, None as an empty cell; anything else is refused.
Texte TexteAus(const py::handle& spalte, const std::string& name, std::size_t zeilen) {
  Texte texte(zeilen);
  const py::sequence folge = py::reinterpret_borrow<py::sequence>(spalte);
  if (folge.size() != zeilen) throw py::value_error("Spalte " + name + ": andere Länge");
  for (std::size_t i = 0; i < zeilen; ++i) {
    const py::handle w = folge[i];
    if (w.is_none()) continue;
    if (PyUnicode_Check(w.ptr())) {
      texte[i] = w.cast<std::string>();
    } else if (!PyBool_Check(w.ptr()) && (PyFloat_Check(w.ptr()) || PyIndex_Check(w.ptr()))) {
      const double zahl = w.cast<double>();
      if (zahl == zahl) texte[i] = ZahlText(zahl);
    } else {
      throw py::type_error("Spalte " + name + ", Zeile " + std::to_string(i) + ": " +
                           std::string(py::str(py::type::of(w).attr("__name__"))) +
                           " ist weder Zahl noch Text");
    }
  }
  return texte;
}

// Runs job `befehl` over the columns `namen` (`spalten` like them: float64
// arrays or sequences of texts, numbers and None). Returns the names of the
// output columns, their values (one row per column), the rows with a fault
// and the faults. Computes on up to `faeden` threads.
py::tuple Rechnen(const std::string& befehl, const std::vector<std::string>& namen,
                  const py::list& spalten, std::size_t zeilen, const PyStamm& stamm,
                  unsigned faeden) {
  const std::unique_ptr<CsvAuftrag> auftrag = Auftrag(befehl, stamm.stamm);
  std::string fehler;
  const std::vector<std::size_t> zuordnung = SpaltenZuordnung(namen, *auftrag, fehler);
  if (!fehler.empty()) throw py::value_error(fehler);
  if (spalten.size() != namen.size()) throw py::value_error("Spalten und Namen ungleich viele");

  std::vector<py::array_t<double, py::array::c_style | py::array::forcecast>> zahlen;
  std::vector<Texte> texte;
  zahlen.reserve(namen.size());
  texte.reserve(namen.size());
  std::vector<Spaltendaten> daten;
  for (std::size_t i = 0; i < namen.size(); ++i) {
    if (zuordnung[i] == kDurchgereicht) continue;  // passed through by the caller
    Spaltendaten d;
    d.eingabe = zuordnung[i];
    if (py::isinstance<py::array>(spalten[i]) &&
        py::cast<py::array>(spalten[i]).dtype().kind() == 'f') {
      zahlen.emplace_back(py::cast<py::array>(spalten[i]));
      if (static_cast<std::size_t>(zahlen.back().size()) != zeilen)
        throw py::value_error("Spalte " + namen[i] + ": andere Länge");
      d.zahlen = zahlen.back().data();
    } else {
      texte.push_back(TexteAus(spalten[i], namen[i], zeilen));
      d.texte = &texte.back();
    }
    daten.push_back(d);
  }

  auto e = std::make_unique<Spaltenergebnis>();
  {
    py::gil_scoped_release ohneGil;
    *e = SpaltenRechnen([&] { return Auftrag(befehl, stamm.stamm); }, daten, zeilen, faeden);
  }
  py::list ausgaben;
  for (const AusgabeSpalte& a : auftrag->Ausgaben()) ausgaben.append(a.name);
  const std::size_t k = auftrag->Ausgaben().size();
  py::list fehlerTexte;
  py::array_t<std::int64_t> fehlerZeilen(static_cast<py::ssize_t>(e->fehler.size()));
  auto z = fehlerZeilen.mutable_unchecked<1>();
  for (std::size_t i = 0; i < e->fehler.size(); ++i) {
    z(static_cast<py::ssize_t>(i)) = static_cast<std::int64_t>(e->fehler[i].first);
    fehlerTexte.append(e->fehler[i].second);
  }
  // The values stay where they are, owned by the array.
  auto* besitz = new Spaltenergebnis(std::move(*e));
  py::capsule frei(besitz, [](void* p) { delete static_cast<Spaltenergebnis*>(p); });
  py::array_t<double> ergebnis({static_cast<py::ssize_t>(k), static_cast<py::ssize_t>(zeilen)},
                               besitz->ergebnis.data(), frei);
  return py::make_tuple(ausgaben, ergebnis, fehlerZeilen, fehlerTexte);
}

// The input columns of a job: name, older name, what its rule allows, its
// places before the point, and for the inputs of a payroll case the form's
// start value (a word for a field of words) and the column an empty cell
// takes over.
py::list Eingaben(const std::string& befehl) {
  const std::unique_ptr<CsvAuftrag> auftrag = Auftrag(befehl, Stammdaten{});
  const auto eingaben = auftrag->Eingaben();
  // lohn and netto take the inputs of the net wage form, in its order.
  const bool lohnfall = eingaben.size() == kLohnEingabenZahl;
  const Lohnfall start{};
  py::list liste;
  for (std::size_t i = 0; i < eingaben.size(); ++i) {
    const EingabeSpalte& e = eingaben[i];
    py::object anfang = py::none();
    py::object von = py::none();
    if (lohnfall) {
      const LohnEingabe& l = kLohnEingaben[i];
      if (l.art.namen.empty())
        anfang = py::float_(start.*l.ziel);
      else
        anfang = py::str(std::string(NameDesWerts(l.art, start.*l.ziel)));
      for (const LohnEingabe& q : kLohnEingaben)
        if (l.uebernahmeVon != nullptr && q.ziel == l.uebernahmeVon)
          von = py::str(eingaben[static_cast<std::size_t>(&q - kLohnEingaben.data())].name);
    }
    liste.append(py::make_tuple(e.name, e.alterName ? py::object(py::str(e.alterName)) : py::none(),
                                ErlaubteWerte(e.art), e.art.vorkomma, anfang, von));
  }
  return liste;
}

py::list Ausgaben(const std::string& befehl) {
  const std::unique_ptr<CsvAuftrag> auftrag = Auftrag(befehl, Stammdaten{});
  py::list liste;
  for (const AusgabeSpalte& a : auftrag->Ausgaben())
    liste.append(py::make_tuple(a.name, a.nachkommastellen));
  return liste;
}

// The input each column feeds (its index in the job's inputs), -1 for a
// column passed through; ValueError when the names are unusable as a header.
std::vector<long> Zuordnen(const std::string& befehl, const std::vector<std::string>& namen) {
  const std::unique_ptr<CsvAuftrag> auftrag = Auftrag(befehl, Stammdaten{});
  std::string fehler;
  const std::vector<std::size_t> zuordnung = SpaltenZuordnung(namen, *auftrag, fehler);
  if (!fehler.empty()) throw py::value_error(fehler);
  std::vector<long> eingabe;
  for (const std::size_t z : zuordnung)
    eingabe.push_back(z == kDurchgereicht ? -1 : static_cast<long>(z));
  return eingabe;
}

}  // namespace

void JobsBinden(py::module_& m) {
  m.def("zuordnen", &Zuordnen, py::arg("befehl"), py::arg("namen"));
  m.def("rechnen", &Rechnen, py::arg("befehl"), py::arg("namen"), py::arg("spalten"),
        py::arg("zeilen"), py::arg("stamm"), py::arg("faeden"));
  m.def("eingaben", &Eingaben, py::arg("befehl"));
  m.def("ausgaben", &Ausgaben, py::arg("befehl"));
}

}  // namespace kalvora
