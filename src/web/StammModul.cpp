// The module's face for the master data area: the items in words (label,
// group, a name's length, the choices of the printer and the monitor), their
// values as the page shows them (German numbers), a record typed on the page
// or read from a file.
#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "common/Cp437.h"
#include "common/DateiErsetzen.h"
#include "common/DeutscheEingabe.h"
#include "common/Laufzeitfehler.h"
#include "common/Muster.h"
#include "common/ZahlText.h"
#include "common/Zitat.h"
#include "csvlauf/Eingabefeld.h"
#include "masterdata/StammDatei.h"
#include "masterdata/StammFelder.h"
#include "web/ModulWerte.h"
#include "web/Seitenaufrufe.h"
#include "web/WebRechner.h"

namespace kalvora {
namespace {

using emscripten::val;

struct Wahl {
  int wert;
  const char* text;
};
constexpr Wahl kDrucker[] = {{1, "EPSON-Drucker"}, {2, "IBM-Drucker"}, {3, "HP-Laserjet"}};
constexpr Wahl kMonitore[] = {{1, "Schwarz/Weiß-Monitor"}, {2, "Farb-Monitor"}};

// An item in words: its label and the group it is shown in.
struct StammWorte {
  std::string label;
  const char* gruppe;
};

// What a group is for, said under its heading; empty where its heading says it.
const char* GruppenHinweis(std::string_view gruppe) {
  if (gruppe == "Arbeitskammer")
    return "Den Beitrag zur Arbeitskammer behielten 1994 nur das Saarland und Bremen vom Lohn "
           "ein; für einen Lohn aus einem anderen Land gehört hier der Satz 0 hin.";
  if (gruppe == "Geräte des Programms")
    return "Diese Einstellungen braucht nur das Terminalprogramm (sein Drucker und sein "
           "Bildschirm); die Rechnungen dieser Seite ändern sie nicht. Sie stehen hier, weil "
           "Stamm.dat sie mit hält.";
  return "";
}

StammWorte Worte(const StammFeld& f) {
  if (f.art != StammFeld::Art::Zahl) {
    const std::string kasse = "Krankenkasse " + std::to_string(f.kasse + 1) + ": ";
    return {kasse + (f.IstName() ? "Name" : "Beitragssatz in %"), "Krankenkassen"};
  }
  const auto ist = [&f](double Stammdaten::*zahl) { return f.zahl == zahl; };
  if (ist(&Stammdaten::PVSatz))
    return {"Pflegeversicherung in %", "Pflegeversicherung und Kirchensteuer"};
  if (ist(&Stammdaten::KiStSatz))
    return {"Kirchensteuer in %", "Pflegeversicherung und Kirchensteuer"};
  if (ist(&Stammdaten::KiStPauschSatz))
    return {"pauschale Kirchensteuer in %", "Pflegeversicherung und Kirchensteuer"};
  if (ist(&Stammdaten::AKSatz)) return {"Arbeitskammer: Satz in %", "Arbeitskammer"};
  if (ist(&Stammdaten::AKAb)) return {"Arbeitskammer: ab DM", "Arbeitskammer"};
  if (ist(&Stammdaten::AKHoechst)) return {"Arbeitskammer: höchstens DM", "Arbeitskammer"};
  if (ist(&Stammdaten::Druckertyp)) return {"Drucker", "Geräte des Programms"};
  return {"Monitor", "Geräte des Programms"};
}

std::span<const Wahl> Wahlen(const StammFeld& f) {
  if (f.zahl == &Stammdaten::Druckertyp) return kDrucker;
  if (f.zahl == &Stammdaten::Monitortyp) return kMonitore;
  return {};
}

// Sets item `f` of `satz` from the text typed on the page; empty when it is
// read, otherwise why not (without the item's label).
std::string FeldSetzen(const StammFeld& f, const std::string& text, Stammdaten& satz) {
  if (f.IstName()) {
    try {
      f.Name(satz) = Utf8NachCp437(text);
    } catch (const std::invalid_argument&) {
      return std::string(kZeichenFremd);
    }
    return {};
  }
  const std::string zahl = ZahlAusDeutsch(text);
  if (!IstZahl(zahl)) return Zitat(text) + " ist keine Zahl";
  std::string punkt = zahl;
  for (char& c : punkt)
    if (c == ',') c = '.';
  f.Wert(satz) = DezimalWert(punkt);
  return {};
}

}  // namespace

namespace seite {

// The items in file order: name, label, group, kind ("name", "zahl",
// "wahl"), a name's length, the choices.
val StammFelderJs() {
  val liste = val::array();
  for (const StammFeld& f : kStammFelder) {
    const StammWorte w = Worte(f);
    val o = val::object();
    o.set("name", f.name);
    o.set("label", w.label);
    o.set("gruppe", std::string(w.gruppe));
    o.set("gruppenHinweis", std::string(GruppenHinweis(w.gruppe)));
    o.set("art", f.IstName() ? "name" : Wahlen(f).empty() ? "zahl" : "wahl");
    o.set("laenge", static_cast<int>(kKassenNameLaenge));
    val wahl = val::array();
    for (const Wahl& x : Wahlen(f)) {
      val v = val::object();
      v.set("wert", std::to_string(x.wert));
      v.set("text", std::to_string(x.wert) + " " + x.text);
      wahl.call<void>("push", v);
    }
    o.set("wahl", wahl);
    liste.call<void>("push", o);
  }
  return liste;
}

// {name: text} of the record in force.
val StammWerteJs(const WebRechner& r) {
  val o = val::object();
  for (const StammFeld& f : kStammFelder)
    o.set(f.name, f.IstName() ? Cp437NachUtf8(f.Name(r.Stamm()))
                              : DeutscheZahlWieGeschrieben(ZahlText(f.Wert(r.Stamm()))));
  return o;
}

// Takes the record typed as {name: text}: empty when taken, otherwise why
// not, naming the item by its label.
std::string StammUebernehmenJs(WebRechner& r, const val& texte) {
  Stammdaten neu;
  for (const StammFeld& f : kStammFelder) {
    const std::string grund = FeldSetzen(f, texte[f.name].as<std::string>(), neu);
    if (!grund.empty()) return Worte(f).label + ": " + grund;
  }
  return r.StammSetzen(neu);
}

// One item checked at its field, typed as `text`, the others as in force:
// empty when the record would take it, otherwise why not, in the words of
// the file's rule without the item's name ("„140“ liegt nicht zwischen 0
// und 100").
std::string StammFeldPruefenJs(const WebRechner& r, const std::string& name,
                               const std::string& text) {
  for (const StammFeld& f : kStammFelder) {
    if (name != f.name) continue;
    Stammdaten satz = r.Stamm();
    if (std::string grund = FeldSetzen(f, text, satz); !grund.empty()) return grund;
    WebRechner probe;
    std::string grund = probe.StammSetzen(satz);
    // The rule names the item by its name in the file; the field says it.
    if (const std::string vorn = std::string(f.name) + " "; grund.starts_with(vorn))
      grund = Zitat(text) + " " + grund.substr(vorn.size());
    return grund;
  }
  return "kein Feld der Stammdaten: " + name;
}

// The bytes of a Stamm.dat, refused as the program refuses them: longer
// than a data file is read to, or not in order.
std::string StammLesenJs(WebRechner& r, const std::string& bytes) {
  if (bytes.size() > kDatendateiHoechstens)
    return "Die Datei ist länger als " + std::to_string(kDatendateiHoechstens) +
           " Bytes (64 KB) und keine Stammdatendatei; sie wird nicht geladen.";
  return r.StammLesen(bytes);
}

// A record kept in the browser: the bytes of Stamm.dat, one character each,
// as the page keeps them. A character above U+00FF is no byte (the record was
// altered outside the page): the record is refused as a file not in order,
// never read by the low byte of its characters.
std::string StammGemerktJs(WebRechner& r, const std::wstring& text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<std::uint32_t>(text[i]) > 0xFF)
      return std::string(kDateienNichtInOrdnung) + " (" + kStammDatei + ": an Stelle " +
             std::to_string(i + 1) + " steht ein Zeichen, das kein Byte ist)";
    bytes += static_cast<char>(text[i]);
  }
  return StammLesenJs(r, bytes);
}

int StammHoechstens() {
  return static_cast<int>(kDatendateiHoechstens);
}

}  // namespace seite
}  // namespace kalvora
