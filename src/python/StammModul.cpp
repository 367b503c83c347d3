// kalvora.Stammdaten: the record of Stamm.dat, every item by its name.
#include <stdexcept>
#include <string>

#include <pybind11/stl.h>

#include "common/Cp437.h"
#include "common/Laufzeitfehler.h"
#include "common/Zitat.h"
#include "masterdata/StammDatei.h"
#include "masterdata/StammFelder.h"
#include "masterdata/StammText.h"
#include "python/Modul.h"

namespace py = pybind11;

namespace kalvora {
namespace {

const StammFeld& FeldNamens(const std::string& name) {
  for (const StammFeld& f : kStammFelder)
    if (name == f.name) return f;
  throw py::key_error("Stammdaten haben kein Feld " + name);
}

const char* Art(const StammFeld& f) {
  if (f.IstName()) return "name";
  if (f.bereich == Wertebereich::Prozentsatz) return "satz";
  if (f.bereich == Wertebereich::Betrag) return "betrag";
  return "zahl";
}

// A file that cannot be used: where a system call failed, the OSError of
// its errno (FileNotFoundError, PermissionError, ...) with the file's name;
// a file that is no master data file, ValueError. The text without the
// name in front, which OSError shows itself.
[[noreturn]] void Dateifehler(const Laufzeitfehler& f, const std::string& pfad) {
  std::string text = f.what();
  const std::string vorn = Lesbar(pfad) + ": ";
  if (f.SystemFehler() == 0) throw py::value_error(text);
  if (text.starts_with(vorn)) text.erase(0, vorn.size());
  PyErr_SetObject(PyExc_OSError, py::make_tuple(f.SystemFehler(), text, py::str(pfad)).ptr());
  throw py::error_already_set();
}

PyStamm Laden(const std::string& pfad) {
  try {
    return {StammdatenLesen(pfad)};
  } catch (const Laufzeitfehler& f) {
    Dateifehler(f, pfad);
  }
}

void Speichern(const PyStamm& s, const std::string& pfad) {
  try {
    StammdatenSchreiben(pfad, s.stamm);
  } catch (const Laufzeitfehler& f) {
    Dateifehler(f, pfad);
  }
}

py::object Lesen(const PyStamm& s, const std::string& name) {
  const StammFeld& f = FeldNamens(name);
  if (f.IstName()) return py::str(Cp437NachUtf8(f.Name(s.stamm)));
  return py::float_(f.Wert(s.stamm));
}

// Takes the value only when the file can hold it and reads it back the same:
// otherwise ValueError with the message the file's check gives.
void Setzen(PyStamm& s, const std::string& name, const py::object& wert) {
  const StammFeld& f = FeldNamens(name);
  Stammdaten neu = s.stamm;
  if (f.IstName()) {
    if (!py::isinstance<py::str>(wert)) throw py::type_error(name + " ist ein Text");
    try {
      f.Name(neu) = Utf8NachCp437(wert.cast<std::string>());
    } catch (const std::invalid_argument&) {
      throw py::value_error(name + ": " + std::string(kZeichenFremd));
    }
  } else {
    // Python's and numpy's numbers (np.float32, np.int64), never a bool.
    const bool wahrheit = PyBool_Check(wert.ptr()) ||
                          py::isinstance(wert, py::module_::import("numpy").attr("bool_"));
    const bool zahl = PyFloat_Check(wert.ptr()) || PyIndex_Check(wert.ptr()) ||
                      py::isinstance(wert, py::module_::import("numpy").attr("floating"));
    if (!zahl || wahrheit) throw py::type_error(name + " ist eine Zahl");
    f.Wert(neu) = py::float_(wert).cast<double>();
  }
  try {
    s.stamm = StammdatenAusText(StammdatenText(neu));
  } catch (const Laufzeitfehler& fehler) {
    throw py::value_error(fehler.what());
  }
}

py::list Felder() {
  py::list liste;
  for (const StammFeld& f : kStammFelder) liste.append(py::make_tuple(f.name, Art(f)));
  return liste;
}

}  // namespace

void StammBinden(py::module_& m) {
  py::class_<PyStamm>(m, "Stamm")
      .def_static("laden", &Laden, py::arg("pfad"))
      .def_static("aus_text",
                  [](const py::bytes& text) {
                    try {
                      return PyStamm{StammdatenAusText(std::string(text))};
                    } catch (const Laufzeitfehler& f) {
                      throw py::value_error(f.what());
                    }
                  })
      .def_static("felder", &Felder)
      .def("speichern", &Speichern, py::arg("pfad"))
      .def("lesen", &Lesen)
      .def("setzen", &Setzen)
      .def("text", [](const PyStamm& s) { return py::bytes(StammdatenText(s.stamm)); })
      .def("__eq__", [](const PyStamm& a, const PyStamm& b) { return a.stamm == b.stamm; })
      .def("kopie", [](const PyStamm& s) { return s; });
}

}  // namespace kalvora
