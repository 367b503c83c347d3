#include "rechner/Optionen.h"

#include <algorithm>

#include "common/Befehlszeile.h"
#include "common/Zitat.h"

namespace kalvora {
namespace {

std::string Schalter(bool Aufruf::*schalter, Aufruf& aufruf) {
  aufruf.*schalter = true;
  return "";
}

// The options in the order --help and the manual page list them.
constexpr Option kOptionen[] = {
    {"--stamm", "", "DATEI", "einen Dateinamen", "lohn netto kurve nachweis",
     [](std::string_view wert, Aufruf& a) -> std::string {
       if (wert.empty()) return "--stamm braucht einen Dateinamen";
       a.stamm = std::string(wert);
       return "";
     },
     "Die Stammdaten aus DATEI statt aus Stamm.dat im aktuellen\n"
     "Ordner; ohne beide gelten die mitgelieferten (/usr/share/kalvora),\n"
     "mit einer Zeile auf der Fehlerausgabe, die die Datei nennt."},
    {"--trennzeichen", "", "T", ", ; oder tab", "lohn netto est kurve nachweis",
     [](std::string_view wert, Aufruf& a) -> std::string {
       if (wert == "," || wert == ";" || wert == "\t") {
         a.trenner = wert[0];
       } else if (wert == "tab" || wert == "TAB") {
         a.trenner = '\t';
       } else {
         return "--trennzeichen kennt nur , ; und tab, nicht \"" + Lesbar(wert) + "\"";
       }
       return "";
     },
     "Das Trennzeichen der Eingabe und der Ausgabe: , ; oder tab,\n"
     "statt es an der Kopfzeile zu erkennen."},
    {"--ohne-kopf", "", "", "", "lohn netto est kurve",
     [](std::string_view, Aufruf& a) { return Schalter(&Aufruf::ohneKopf, a); },
     "Die Kopfzeile der Ausgabe fällt weg, damit sich die Ergebnisse\n"
     "der Teile einer großen Datei aneinanderhängen lassen, etwa auf\n"
     "allen Kernen (Debian-Paket parallel):\n"
     "  { head -n 1 faelle.csv | kalvora-rechner lohn\n"
     "    parallel --pipe -k --header 1 \\\n"
     "      kalvora-rechner --ohne-kopf lohn < faelle.csv\n"
     "  } > ergebnis.csv\n"
     "Die Zeilennummern in Meldungen zählen dann im Teil."},
    {"--formeln-entschaerfen", "", "", "", "lohn netto est",
     [](std::string_view, Aufruf& a) { return Schalter(&Aufruf::formelnEntschaerfen, a); },
     "Vor eine Eingabezelle (auch einen Spaltennamen), die mit =, +,\n"
     "-, @, Tabulator oder CR beginnt und keine Zahl ist, kommt ein '\n"
     "(etwa '=HYPERLINK(...) oder '@SUMME), damit eine\n"
     "Tabellenkalkulation sie als Text zeigt und nicht als Formel\n"
     "ausführt. Zahlen wie -12,50 bleiben. Ohne die Option kommt jede\n"
     "Eingabezelle Byte für Byte zurück."},
    {"--cp437", "", "", "", "tabelle",
     [](std::string_view, Aufruf& a) { return Schalter(&Aufruf::cp437, a); },
     "Die Bytes in Codepage 437 mit CR LF, wie sie zum Drucker gehen."},
    {"--help", "-h", "", "", "",
     [](std::string_view, Aufruf& a) { return Schalter(&Aufruf::hilfe, a); }, "Diese Hilfe."},
    {"--version", "", "", "", "",
     [](std::string_view, Aufruf& a) { return Schalter(&Aufruf::version, a); },
     "Die Version des Programms."},
};

const Option* Finden(std::string_view name) {
  for (const Option& o : kOptionen)
    if (name == o.name || (!o.kurz.empty() && name == o.kurz)) return &o;
  return nullptr;
}

std::vector<std::string_view> Woerter(std::string_view text) {
  std::vector<std::string_view> woerter;
  for (size_t anfang = 0; anfang < text.size();) {
    const size_t ende = std::min(text.find(' ', anfang), text.size());
    if (ende > anfang) woerter.push_back(text.substr(anfang, ende - anfang));
    anfang = ende + 1;
  }
  return woerter;
}

}  // namespace

std::span<const Option> RechnerOptionen() {
  return kOptionen;
}

bool Nimmt(const Option& option, std::string_view befehl) {
  const auto befehle = Woerter(option.befehle);
  return std::find(befehle.begin(), befehle.end(), befehl) != befehle.end();
}

std::string BefehleInWorten(const Option& option) {
  const auto befehle = Woerter(option.befehle);
  std::string text;
  for (size_t i = 0; i < befehle.size(); ++i) {
    if (i > 0) text += i + 1 == befehle.size() ? " und " : ", ";
    text += befehle[i];
  }
  return text;
}

std::string AufrufLesen(std::span<const std::string> argumente, Aufruf& aufruf) {
  Befehlszeile zeile(argumente);
  while (zeile.Weiter()) {
    const std::string& a = zeile.Naechstes();
    const Option* option = Befehlszeile::IstOption(a) ? Finden(Befehlszeile::Name(a)) : nullptr;
    if (option == nullptr) {
      aufruf.befehl.push_back(a);  // the command's, it may know it
      continue;
    }
    std::string wert;
    if (!option->wert.empty()) {
      const auto w = zeile.Wert(a);
      if (!w) return std::string(option->name) + " braucht " + std::string(option->regel);
      wert = *w;
    } else if (a.find('=') != std::string::npos) {
      return std::string(option->name) + " nimmt keinen Wert (" + Lesbar(a) + ")";
    }
    if (std::string fehler = option->setzen(wert, aufruf); !fehler.empty()) return fehler;
    aufruf.gegeben.emplace_back(option->name);
  }
  return "";
}

std::string OptionenPruefen(const Aufruf& aufruf) {
  const std::string& befehl = aufruf.befehl.at(0);
  for (const std::string& name : aufruf.gegeben) {
    const Option& o = *Finden(name);
    if (!o.befehle.empty() && !Nimmt(o, befehl))
      return name + " gilt nur für " + BefehleInWorten(o) + ", nicht für " + Lesbar(befehl);
  }
  return "";
}

}  // namespace kalvora
