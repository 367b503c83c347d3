// The module's face for the CSV area: the kinds of file it computes (what
// each computes, the columns it needs and may have, a sample), and a file
// computed in slices: new CsvLauf(rechner, befehl, formelnEntschaerfen,
// groesse), then fuettern(bytes) and schliessen() as the slices are read,
// schritt(zeilen) until "fertig" ("hungrig": the next slice first; "voll":
// ausgabeNehmen() first), ergebnis() at the end; delete() frees it.
// ausgabeNehmen() hands a view into the module's memory (a Uint8Array), to
// be copied before the module is called again.
#include <emscripten/val.h>

#include <span>
#include <string>
#include <string_view>

#include "ansicht/Spaltentexte.h"
#include "csvlauf/Auftraege.h"
#include "web/ModulWerte.h"
#include "web/Seitenaufrufe.h"
#include "web/WebCsv.h"
#include "web/WebRechner.h"

namespace kalvora {
namespace {

using emscripten::val;

struct CsvArt {
  std::string_view befehl;
  std::string_view titel;     // what it computes
  std::string_view noetig;    // the columns a row needs, separated by ","
  std::string_view beispiel;  // a sample file
};

constexpr CsvArt kArten[] = {
    {"lohn", "Nettolohn aus dem Bruttolohn", "Steuerklasse,Bruttolohn",
     "Steuertabelle,Steuerklasse,Kinderfreibetraege,Krankenkasse,KiStPflicht,Bruttolohn\n"
     "1,1,0,1,1,3000.00\n1,3,2,2,1,4500.00\n1,5,0,1,0,1800.00\n"},
    {"netto", "Bruttolohn zu einem Nettolohn", "Steuerklasse,Nettolohn",
     "Steuertabelle,Steuerklasse,Kinderfreibetraege,Krankenkasse,KiStPflicht,Nettolohn\n"
     "1,1,0,1,1,2000.00\n1,3,1,1,1,2500.00\n"},
    {"est", "Einkommensteuer eines zu versteuernden Einkommens", "ZvE,Tabelle",
     "ZvE,Tabelle\n30000,1\n60000,2\n1000000,1\n"},
};

val Liste(std::string_view text) {
  val liste = val::array();
  std::size_t anfang = 0;
  while (anfang <= text.size()) {
    const std::size_t ende = std::min(text.find(',', anfang), text.size());
    liste.call<void>("push", std::string(text.substr(anfang, ende - anfang)));
    anfang = ende + 1;
  }
  return liste;
}

}  // namespace

namespace seite {

val CsvArten() {
  const Stammdaten leer;  // the jobs are asked only for their columns
  val arten = val::array();
  for (const CsvArt& art : kArten) {
    val o = val::object();
    o.set("befehl", std::string(art.befehl));
    o.set("titel", std::string(art.titel));
    o.set("noetig", Liste(art.noetig));
    o.set("beispiel", std::string(art.beispiel));
    for (const CsvBefehl& b : CsvBefehle()) {
      if (b.name != art.befehl) continue;
      const std::unique_ptr<CsvAuftrag> auftrag = b.auftrag(leer);
      val eingaben = val::array();
      const auto spalten = auftrag->Eingaben();
      for (std::size_t i = 0; i < spalten.size(); ++i) {
        val s = val::object();
        s.set("name", std::string(spalten[i].name));
        s.set("text", std::string(art.befehl == "est" ? EstSpaltentext(i)
                                                      : LohnSpaltentext(i, art.befehl == "netto")));
        eingaben.call<void>("push", s);
      }
      val ausgaben = val::array();
      for (const AusgabeSpalte& a : auftrag->Ausgaben())
        ausgaben.call<void>("push", std::string(a.name));
      o.set("eingaben", eingaben);
      o.set("ausgaben", ausgaben);
    }
    arten.call<void>("push", o);
  }
  return arten;
}

WebCsvLauf* CsvLaufNeu(const WebRechner& r, const std::string& befehl, bool formelnEntschaerfen,
                       double groesse) {
  return new WebCsvLauf(befehl, r.Stamm(), formelnEntschaerfen,
                        static_cast<std::uintmax_t>(groesse));
}

void Fuettern(WebCsvLauf& l, const val& bytes) {
  // The browser copies the slice (a Uint8Array) straight into the module's
  // memory: no std::string in between, which embind would fill byte by byte.
  const auto n = bytes["length"].as<std::size_t>();
  const auto* ziel = reinterpret_cast<const unsigned char*>(l.Platz(n));
  val(emscripten::typed_memory_view(n, ziel)).call<void>("set", bytes);
}

std::string SchrittJs(WebCsvLauf& l, double zeilen) {
  switch (l.Schritt(static_cast<long>(zeilen))) {
    case WebCsvLauf::Stand::Fertig:
      return "fertig";
    case WebCsvLauf::Stand::Hungrig:
      return "hungrig";
    case WebCsvLauf::Stand::Voll:
      return "voll";
    case WebCsvLauf::Stand::Rechnet:
      break;
  }
  return "rechnet";
}

val AusgabeNehmenJs(WebCsvLauf& l) {
  // A view into the module's memory, not a copy: the page copies it at once
  // (into a Blob), before it calls the module again.
  const std::string_view stueck = l.AusgabeNehmen();
  return val(emscripten::typed_memory_view(stueck.size(),
                                           reinterpret_cast<const unsigned char*>(stueck.data())));
}

val ErgebnisJs(const WebCsvLauf& l) {
  val o = val::object();
  o.set("status", l.Ergebnis().status);
  o.set("meldungen", l.Ergebnis().meldungen);
  o.set("zeilen", static_cast<double>(l.Zeilen()));
  return o;
}

}  // namespace seite
}  // namespace kalvora
