// The CSV jobs lohn, netto and est over the columns of a data frame.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include "common/Textform.h"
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

// The label of row `i` in messages: its label in the frame's index.
std::string Zeilenname(const py::sequence& zeilennamen, std::size_t i) {
  return py::repr(zeilennamen[i]);
}

// The cells of a column of Python objects: a text as it stands, a number as
// its cell text, None as an empty cell; anything else is refused, naming the
// column and the row.
Texte TexteAus(const py::handle& spalte, const std::string& name, std::size_t zeilen,
               const py::sequence& zeilennamen) {
  Texte texte(zeilen);
  const py::sequence folge = py::reinterpret_borrow<py::sequence>(spalte);
  if (folge.size() != zeilen) throw py::value_error("Spalte " + name + ": andere Länge");
  for (std::size_t i = 0; i < zeilen; ++i) {
    const py::handle w = folge[i];
    if (w.is_none()) continue;
    if (PyUnicode_Check(w.ptr())) {
      Py_ssize_t laenge = 0;
      const char* utf8 = PyUnicode_AsUTF8AndSize(w.ptr(), &laenge);
      if (utf8 == nullptr) {
        PyErr_Clear();  // a lone surrogate: no character of any file
        throw py::value_error("Spalte " + name + ", Zeile " + Zeilenname(zeilennamen, i) +
                              ": der Text ist kein gültiges Unicode (ein einzelnes Surrogat)");
      }
      texte[i].emplace(utf8, static_cast<std::size_t>(laenge));
    } else if (!PyBool_Check(w.ptr()) && (PyFloat_Check(w.ptr()) || PyIndex_Check(w.ptr()))) {
      const double zahl = w.cast<double>();
      if (zahl == zahl) texte[i] = ZahlText(zahl);
    } else {
      throw py::type_error("Spalte " + name + ", Zeile " + Zeilenname(zeilennamen, i) + ": " +
                           std::string(py::str(py::type::of(w).attr("__name__"))) +
                           " ist weder Zahl noch Text");
    }
  }
  return texte;
}

// Runs SpaltenRechnen on a thread of its own, while this one looks for a
// signal (Ctrl-C) every tenth of a second: a signal stops the run and its
// exception (KeyboardInterrupt) goes to the caller.
Spaltenergebnis Unterbrechbar(const Auftragsquelle& quelle, std::span<const Spaltendaten> daten,
                              std::size_t zeilen, unsigned faeden,
                              std::optional<std::int64_t> grenzSchritt) {
  std::atomic<bool> abbrechen = false;
  Spaltenergebnis e;
  std::exception_ptr fehler;
  std::mutex m;
  std::condition_variable fertig;
  bool ende = false;
  {
    py::gil_scoped_release ohneGil;
    std::jthread lauf([&] {
      try {
        e = SpaltenRechnen(quelle, daten, zeilen, faeden, abbrechen, grenzSchritt);
      } catch (...) {
        fehler = std::current_exception();
      }
      const std::lock_guard sperre(m);
      ende = true;
      fertig.notify_one();
    });
    std::unique_lock sperre(m);
    while (!fertig.wait_for(sperre, std::chrono::milliseconds(100), [&] { return ende; })) {
      sperre.unlock();
      bool signal = false;
      {
        py::gil_scoped_acquire mitGil;
        signal = PyErr_CheckSignals() != 0;
        if (signal) {
          // Keep the exception while this thread waits without the GIL.
          py::error_already_set gefangen;
          abbrechen = true;
          {
            py::gil_scoped_release warten;
            lauf.join();
          }
          throw gefangen;
        }
      }
      sperre.lock();
    }
  }
  if (fehler) std::rethrow_exception(fehler);
  return e;
}

// Runs job `befehl` over the columns `namen` (`spalten` like them: float64
// arrays or sequences of texts, numbers and None; `zeilennamen` the rows'
// labels for messages). Returns the names of the output columns, their
// values (one row per column), each row's fault number (0: none) and the
// texts of the faults; with `grenzSchritt` (pfennigs) the one column
// Grenzbelastung instead (SpaltenRechnen). Computes on up to `faeden` threads with a copy of the
// master data taken now: another thread may change `stamm` meanwhile.
py::tuple Rechnen(const std::string& befehl, const std::vector<std::string>& namen,
                  const py::list& spalten, std::size_t zeilen, const PyStamm& stamm,
                  unsigned faeden, const py::sequence& zeilennamen,
                  std::optional<std::int64_t> grenzSchritt) {
  if (grenzSchritt && befehl != "lohn") throw py::value_error("die Grenzbelastung gibt es zu lohn");
  const Stammdaten stammdaten = stamm.stamm;
  const std::unique_ptr<CsvAuftrag> auftrag = Auftrag(befehl, stammdaten);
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
      texte.push_back(TexteAus(spalten[i], namen[i], zeilen, zeilennamen));
      d.texte = &texte.back();
    }
    daten.push_back(d);
  }

  auto* besitz = new Spaltenergebnis(Unterbrechbar([&] { return Auftrag(befehl, stammdaten); },
                                                   daten, zeilen, faeden, grenzSchritt));
  // The values and fault numbers stay where they are, owned by the arrays.
  py::capsule frei(besitz, [](void* p) { delete static_cast<Spaltenergebnis*>(p); });
  py::list ausgaben;
  if (grenzSchritt) {
    ausgaben.append("Grenzbelastung");
  } else {
    for (const AusgabeSpalte& a : auftrag->Ausgaben()) ausgaben.append(a.name);
  }
  const std::size_t k = py::len(ausgaben);
  py::list meldungen;
  for (const std::string& m : besitz->meldungen) meldungen.append(m);
  py::array_t<double> ergebnis({static_cast<py::ssize_t>(k), static_cast<py::ssize_t>(zeilen)},
                               besitz->ergebnis.get(), frei);
  py::array_t<std::uint32_t> nummern(static_cast<py::ssize_t>(zeilen), besitz->fehler.get(), frei);
  return py::make_tuple(ausgaben, ergebnis, nummern, meldungen);
}

// The input columns of a job: name, older name, what its rule allows, its
// places before the point, and for the inputs of a payroll case the form's
// start value (a word for a field of words), the column a missing or empty
// one follows and whether it must be given.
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
    const bool muss = lohnfall && kLohnEingaben[i].ohneWert == OhneWert::MussGegeben;
    liste.append(py::make_tuple(e.name, e.alterName ? py::object(py::str(e.alterName)) : py::none(),
                                ErlaubteWerte(e.art), e.art.vorkomma, anfang, von, muss));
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

// A part of a CSV file through the pass of kalvora-rechner: `daten` is the
// file's header line and whole lines behind it, `versatz` the lines of the
// file between its header and them, `windows1252` whether the file showed
// that encoding before them (at its start or in an earlier part). Returns
// the output (with its header line only when `kopfzeile`), the pass's exit
// status, its messages, whether the input has shown Windows-1252 by its end,
// the line of the file on which a record begins whose quote is still open
// at the end (0: none) and the bytes of `daten` read up to the end of the
// last record. With `nurKopf` only the header is read (the bytes behind it
// as the pass reads ahead, for the encoding).
py::tuple CsvTeil(const std::string& befehl, const py::bytes& daten, const PyStamm& stamm,
                  long versatz, bool kopfzeile, bool windows1252, bool nurKopf) {
  const Stammdaten stammdaten = stamm.stamm;
  // An immutable bytes object: read without the GIL where it stands.
  const std::string_view eingabe = daten;
  std::string aus;
  std::string meldungen;
  Beendigung status = AlleGerechnet;
  bool kodierung = false;
  long offen = 0;
  std::uintmax_t verbraucht = 0;
  const std::unique_ptr<CsvAuftrag> auftrag = Auftrag(befehl, stammdaten);
  CsvOptionen optionen;
  optionen.kopfzeile = kopfzeile;
  optionen.zeilenVersatz = versatz;
  optionen.meldungsVorsatz = "kalvora.verteilt: ";
  if (!nurKopf) optionen.windows1252 = windows1252;
  {
    py::gil_scoped_release ohneGil;
    if (!nurKopf) aus.reserve(eingabe.size() * 6);  // the output is about that much larger
    CsvLauf lauf(QuelleAus(eingabe), ZielAus(aus), ZielAus(meldungen), *auftrag, optionen);
    if (lauf.Anfangen() && !nurKopf)
      while (lauf.Weiter(std::numeric_limits<long>::max())) {
      }
    status = lauf.Beenden();
    kodierung = lauf.Windows1252();
    verbraucht = lauf.Verbraucht();
    if (!nurKopf && lauf.LetzterSatz().Offen()) offen = lauf.LetzterSatz().Zeile() + versatz;
  }
  return py::make_tuple(py::bytes(aus), static_cast<int>(status), py::bytes(meldungen), kodierung,
                        offen, verbraucht);
}

}  // namespace

void JobsBinden(py::module_& m) {
  m.def("csv_teil", &CsvTeil, py::arg("befehl"), py::arg("daten"), py::arg("stamm"),
        py::arg("versatz"), py::arg("kopfzeile"), py::arg("windows1252") = false,
        py::arg("nur_kopf") = false);
  // Whether the lines `zeilen` (whole lines) hold a byte sequence that is
  // no UTF-8: then the pass takes its file as Windows-1252 from there on.
  m.def(
      "ist_windows1252",
      [](const py::bytes& zeilen) { return IstWindows1252(std::string_view(zeilen)); },
      py::arg("zeilen"));
  m.attr("satz_hoechstens") = kCsvSatzHoechstens;
  m.def("zuordnen", &Zuordnen, py::arg("befehl"), py::arg("namen"));
  m.def("rechnen", &Rechnen, py::arg("befehl"), py::arg("namen"), py::arg("spalten"),
        py::arg("zeilen"), py::arg("stamm"), py::arg("faeden"), py::arg("zeilennamen"),
        py::arg("grenzschritt") = py::none());
  m.def("eingaben", &Eingaben, py::arg("befehl"));
  m.def("ausgaben", &Ausgaben, py::arg("befehl"));
}

}  // namespace kalvora
