#include "rechner/Rechner.h"

#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <ostream>

#include "common/Befehlszeile.h"
#include "common/Geliefert.h"
#include "common/Laufzeitfehler.h"
#include "common/Zitat.h"
#include "csvlauf/Auftraege.h"
#include "csvlauf/TabellenBefehl.h"
#include "kurve/KurveAuftrag.h"
#include "kurve/KurveBefehl.h"
#include "masterdata/StammDatei.h"
#include "rechner/Fortschritt.h"
#include "rechner/Hilfe.h"

namespace kalvora {
namespace {

struct Aufruf {
  std::string stamm = kStammDatei;
  bool stammGenannt = false;  // --stamm was given
  std::optional<char> trenner;
  bool cp437 = false;
  bool ohneKopf = false;
  bool formelnEntschaerfen = false;
  bool hilfe = false;
  std::vector<std::string> befehl;  // the command and its operands and options
  std::string unbekannt;            // the first option that is none of the above
};

// The separator named by --trennzeichen: the character itself, or "tab".
std::optional<char> TrennerAusText(const std::string& text) {
  if (text == "," || text == ";" || text == "\t") return text[0];
  if (text == "tab" || text == "TAB") return '\t';
  return std::nullopt;
}

// Options may stand anywhere; the rest is the command. An option of the
// program's own it does not know stays with the command, which may know it.
std::string Zerlegen(const std::vector<std::string>& argumente, Aufruf& aufruf) {
  Befehlszeile zeile(argumente);
  while (zeile.Weiter()) {
    const std::string& a = zeile.Naechstes();
    const std::string_view name = Befehlszeile::Name(a);
    if (a == "--help" || a == "-h") {
      aufruf.hilfe = true;
    } else if (name == "--stamm") {
      const auto wert = zeile.Wert(a);
      if (!wert) return "--stamm braucht einen Dateinamen";
      aufruf.stamm = *wert;
      aufruf.stammGenannt = true;
    } else if (name == "--trennzeichen") {
      const auto wert = zeile.Wert(a);
      if (!wert) return "--trennzeichen braucht , ; oder tab";
      aufruf.trenner = TrennerAusText(*wert);
      if (!aufruf.trenner)
        return "--trennzeichen kennt nur , ; und tab, nicht \"" + Lesbar(*wert) + "\"";
    } else if (a == "--cp437") {
      aufruf.cp437 = true;
    } else if (a == "--ohne-kopf") {
      aufruf.ohneKopf = true;
    } else if (a == "--formeln-entschaerfen") {
      aufruf.formelnEntschaerfen = true;
    } else {
      if (Befehlszeile::IstOption(a) && aufruf.unbekannt.empty()) aufruf.unbekannt = a;
      aufruf.befehl.push_back(a);
    }
  }
  return "";
}

}  // namespace

int RechnerAusfuehren(const std::vector<std::string>& argumente, std::istream& ein,
                      std::ostream& aus, std::ostream& meldungen, const RechnerUmgebung& umgebung) {
  Aufruf aufruf;
  const std::string fehler = Zerlegen(argumente, aufruf);
  if (aufruf.hilfe) {
    aus << kRechnerHilfe;
    return 0;
  }
  // A call that cannot be understood: the message and where the help is.
  auto aufrufFalsch = [&](const std::string& text) {
    meldungen << "kalvora-rechner: " << text << "\n(kalvora-rechner --help zeigt den Aufruf)\n";
    return static_cast<int>(Unbrauchbar);
  };
  if (!fehler.empty()) return aufrufFalsch(fehler);
  if (aufruf.befehl.empty() || aufruf.befehl[0] == aufruf.unbekannt) {
    if (!aufruf.unbekannt.empty())
      return aufrufFalsch("unbekannte Option " + Lesbar(aufruf.unbekannt));
    return aufrufFalsch("es fehlt der Befehl (lohn, netto, est, tabelle, kurve)");
  }
  const std::string& befehl = aufruf.befehl[0];
  // Reading a closed input finds nothing, which is not an empty input.
  auto ohneEingabe = [&] {
    meldungen << "kalvora-rechner: die Standardeingabe ist geschlossen; " << befehl
              << " liest die Fälle als CSV von ihr (etwa < faelle.csv)\n";
    return static_cast<int>(Unbrauchbar);
  };
  auto stammLesen = [&](Stammdaten& stamm) {
    try {
      // Without --stamm and with no Stamm.dat here: the shipped master data,
      // as the Python module takes them, named in one line.
      struct stat info {};
      if (!aufruf.stammGenannt && ::lstat(aufruf.stamm.c_str(), &info) != 0 && errno == ENOENT) {
        if (auto geliefert = GelieferteDatei(umgebung.programmOrdner, kStammDatei)) {
          aufruf.stamm = *geliefert;
          meldungen << "kalvora-rechner: kein " << kStammDatei
                    << " im aktuellen Ordner, es gelten die mitgelieferten Stammdaten "
                    << Lesbar(aufruf.stamm) << "\n";
        }
      }
      stamm = StammdatenLesen(aufruf.stamm);
      return true;
    } catch (const Laufzeitfehler& f) {
      meldungen << "kalvora-rechner: Stammdaten nicht lesbar: " << f.what() << "\n";
      return false;
    }
  };
  if (aufruf.formelnEntschaerfen && (befehl == "kurve" || befehl == "tabelle"))
    return aufrufFalsch(
        "--formeln-entschaerfen gilt nur für lohn, netto und est, deren "
        "Eingabespalten zurückkommen");
  if (befehl == "kurve") {
    const std::vector<std::string> argumente(aufruf.befehl.begin() + 1, aufruf.befehl.end());
    Kurvenauftrag auftrag;
    if (const std::string falsch = KurveAufrufLesen(argumente, auftrag); !falsch.empty())
      return aufrufFalsch(falsch);
    if (!auftrag.fallAusOptionen && umgebung.eingabeGeschlossen) return ohneEingabe();
    Stammdaten stamm;
    if (!stammLesen(stamm)) return Unbrauchbar;
    return KurveAusgeben(auftrag, stamm, {aufruf.stamm, aufruf.trenner, !aufruf.ohneKopf}, ein, aus,
                         meldungen);
  }
  if (!aufruf.unbekannt.empty())
    return aufrufFalsch("unbekannte Option " + Lesbar(aufruf.unbekannt));

  Fortschritt fortschritt(meldungen, umgebung.meldungenAmTerminal, umgebung.uhr);
  CsvOptionen optionen{aufruf.trenner, &fortschritt, umgebung.eingabeGroesse, !aufruf.ohneKopf,
                       aufruf.formelnEntschaerfen};
  for (const CsvBefehl& b : CsvBefehle()) {
    if (befehl != b.name) continue;
    if (aufruf.befehl.size() > 1)
      return aufrufFalsch(befehl + " erwartet keine weiteren Argumente");
    if (umgebung.eingabeGeschlossen) return ohneEingabe();
    Stammdaten stamm;
    if (b.stammdaten && !stammLesen(stamm)) return Unbrauchbar;
    const std::unique_ptr<CsvAuftrag> auftrag = b.auftrag(stamm);
    return CsvDurchlauf(ein, aus, meldungen, *auftrag, optionen);
  }
  if (befehl == "tabelle") {
    if (aufruf.ohneKopf) return aufrufFalsch("--ohne-kopf gilt nur für lohn, netto, est und kurve");
    const std::vector<std::string> operanden(aufruf.befehl.begin() + 1, aufruf.befehl.end());
    return TabelleAusgeben(operanden, aufruf.cp437, aus, meldungen, &fortschritt);
  }
  return aufrufFalsch("unbekannter Befehl " + Lesbar(befehl));
}

}  // namespace kalvora
