#include "rechner/Befehle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>

#include "common/Geliefert.h"
#include "common/Laufzeitfehler.h"
#include "common/Zitat.h"
#include "csvlauf/Auftraege.h"
#include "csvlauf/CsvDurchlauf.h"
#include "csvlauf/TabellenBefehl.h"
#include "kurve/KurveAuftrag.h"
#include "kurve/KurveBefehl.h"
#include "masterdata/StammDatei.h"
#include "nachweis/NachweisBefehl.h"
#include "rechner/Fortschritt.h"

namespace kalvora {
namespace {

// Reads the master data into `stamm`; returns the file read, nothing (and
// the message said) when they cannot be read.
std::optional<std::string> StammLesen(const Aufruf& aufruf, Rechnerlauf& lauf, Stammdaten& stamm) {
  std::string datei = aufruf.stamm;
  try {
    // Without --stamm and with no Stamm.dat here: the shipped master data,
    // as the Python module takes them, named in one line.
    const bool genannt =
        std::find(aufruf.gegeben.begin(), aufruf.gegeben.end(), "--stamm") != aufruf.gegeben.end();
    struct stat info {};
    if (!genannt && ::lstat(datei.c_str(), &info) != 0 && errno == ENOENT) {
      if (auto geliefert = GelieferteDatei(lauf.umgebung.programmOrdner, kStammDatei)) {
        datei = *geliefert;
        lauf.meldungen << "kalvora-rechner: kein " << kStammDatei
                       << " im aktuellen Ordner, es gelten die mitgelieferten Stammdaten "
                       << Lesbar(datei) << "\n";
      }
    }
    stamm = StammdatenLesen(datei);
    return datei;
  } catch (const Laufzeitfehler& f) {
    lauf.meldungen << "kalvora-rechner: Stammdaten nicht lesbar: " << f.what() << "\n";
    return std::nullopt;
  }
}

// Reading a closed input finds nothing, which is not an empty input.
int OhneEingabe(const std::string& befehl, Rechnerlauf& lauf) {
  lauf.meldungen << "kalvora-rechner: die Standardeingabe ist geschlossen; " << befehl
                 << " liest die Fälle als CSV von ihr (etwa < faelle.csv)\n";
  return Unbrauchbar;
}

// The input file named as an operand: open, or why not (empty when open).
// Its size, when it is a file, for the progress line.
std::string EingabeOeffnen(const std::string& name, std::ifstream& datei,
                           std::optional<std::uintmax_t>& groesse) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Lesbar(name) + ": öffnen: " + SystemGrund(errno);
  struct stat art {};
  const bool ordner = ::fstat(fd, &art) == 0 && S_ISDIR(art.st_mode);
  if (::fstat(fd, &art) == 0 && S_ISREG(art.st_mode))
    groesse = static_cast<std::uintmax_t>(art.st_size);
  ::close(fd);
  if (ordner) return Lesbar(name) + ": öffnen: " + SystemGrund(EISDIR);
  datei.open(name, std::ios::binary);
  if (!datei) return Lesbar(name) + ": öffnen: " + SystemGrund(errno);
  return "";
}

// The input named after the command ("-" or none: standard input): opened
// into `datei`, with its size for the progress line when it is a file.
// Nothing when it can be read, else the exit status, the message said.
std::optional<int> EingabeWaehlen(const std::string& befehl, const std::string& name,
                                  Rechnerlauf& lauf, std::ifstream& datei,
                                  std::optional<std::uintmax_t>& groesse) {
  if (!name.empty() && name != "-") {
    groesse.reset();
    if (const std::string fehler = EingabeOeffnen(name, datei, groesse); !fehler.empty()) {
      lauf.meldungen << "kalvora-rechner: " << fehler << "\n";
      return Unbrauchbar;
    }
  } else if (lauf.umgebung.eingabeGeschlossen) {
    return OhneEingabe(befehl, lauf);
  }
  return std::nullopt;
}

// lohn, netto and est: the cases as CSV from the file named, or from
// standard input.
int CsvAusfuehren(const Aufruf& aufruf, Rechnerlauf& lauf) {
  const std::string& befehl = aufruf.befehl[0];
  const CsvBefehl* b = nullptr;
  for (const CsvBefehl& c : CsvBefehle())
    if (c.name == befehl) b = &c;
  if (aufruf.befehl.size() > 2)
    return AufrufFalsch(lauf.meldungen, befehl + " liest eine Eingabedatei, nicht mehrere (" +
                                            Lesbar(aufruf.befehl[2]) + ")");
  std::ifstream datei;
  std::optional<std::uintmax_t> groesse = lauf.umgebung.eingabeGroesse;
  const std::string name = aufruf.befehl.size() == 2 ? aufruf.befehl[1] : "";
  if (const auto status = EingabeWaehlen(befehl, name, lauf, datei, groesse)) return *status;
  Stammdaten stamm;
  if (b->stammdaten && !StammLesen(aufruf, lauf, stamm)) return Unbrauchbar;
  Fortschritt fortschritt(lauf.meldungen, lauf.umgebung.meldungenAmTerminal, lauf.umgebung.uhr);
  const CsvOptionen optionen{aufruf.trenner, &fortschritt, groesse, !aufruf.ohneKopf,
                             aufruf.formelnEntschaerfen};
  const std::unique_ptr<CsvAuftrag> auftrag = b->auftrag(stamm);
  return CsvDurchlauf(datei.is_open() ? datei : lauf.ein, lauf.aus, lauf.meldungen, *auftrag,
                      optionen);
}

int TabelleAusfuehren(const Aufruf& aufruf, Rechnerlauf& lauf) {
  Fortschritt fortschritt(lauf.meldungen, lauf.umgebung.meldungenAmTerminal, lauf.umgebung.uhr);
  const std::vector<std::string> operanden(aufruf.befehl.begin() + 1, aufruf.befehl.end());
  return TabelleAusgeben(operanden, aufruf.cp437, lauf.aus, lauf.meldungen, &fortschritt);
}

// The arguments of kurve and nachweis after their word: the operands and the
// inputs of the case, then the options of the table they read themselves.
std::vector<std::string> Befehlsargumente(const Aufruf& aufruf) {
  std::vector<std::string> argumente(aufruf.befehl.begin() + 1, aufruf.befehl.end());
  argumente.insert(argumente.end(), aufruf.befehlsoptionen.begin(), aufruf.befehlsoptionen.end());
  return argumente;
}

// kurve and nachweis: one case, from the options or as one CSV row under its
// header, from the file named or from standard input; `rechnen` computes it
// over the master data and returns the exit status.
int EinFallAusfuehren(const Aufruf& aufruf, Rechnerlauf& lauf, const std::string& falsch,
                      bool fallAusOptionen, const std::string& eingabe,
                      const std::function<int(std::istream& ein, const Stammdaten&,
                                              const std::string& stammDatei)>& rechnen) {
  const std::string& befehl = aufruf.befehl[0];
  if (!falsch.empty()) return AufrufFalsch(lauf.meldungen, falsch);
  if (fallAusOptionen && !eingabe.empty())
    return AufrufFalsch(lauf.meldungen, befehl + " nimmt den Fall aus den Optionen oder aus " +
                                            Lesbar(eingabe) + ", nicht aus beiden");
  std::ifstream datei;
  std::optional<std::uintmax_t> groesse;
  if (!fallAusOptionen) {
    if (const auto status = EingabeWaehlen(befehl, eingabe, lauf, datei, groesse)) return *status;
  }
  Stammdaten stamm;
  const std::optional<std::string> stammDatei = StammLesen(aufruf, lauf, stamm);
  if (!stammDatei) return Unbrauchbar;
  return rechnen(datei.is_open() ? datei : lauf.ein, stamm, *stammDatei);
}

int KurveAusfuehren(const Aufruf& aufruf, Rechnerlauf& lauf) {
  Kurvenauftrag auftrag;
  const std::string falsch = KurveAufrufLesen(Befehlsargumente(aufruf), auftrag);
  return EinFallAusfuehren(
      aufruf, lauf, falsch, auftrag.fallAusOptionen, auftrag.eingabe,
      [&](std::istream& ein, const Stammdaten& stamm, const std::string& stammDatei) {
        return KurveAusgeben(auftrag, stamm, {stammDatei, aufruf.trenner, !aufruf.ohneKopf}, ein,
                             lauf.aus, lauf.meldungen);
      });
}

int NachweisAusfuehren(const Aufruf& aufruf, Rechnerlauf& lauf) {
  Nachweisauftrag auftrag;
  const std::string falsch = NachweisAufrufLesen(Befehlsargumente(aufruf), auftrag);
  return EinFallAusfuehren(aufruf, lauf, falsch, auftrag.fallAusOptionen, auftrag.eingabe,
                           [&](std::istream& ein, const Stammdaten& stamm, const std::string&) {
                             return NachweisAusgeben(auftrag, stamm, aufruf.trenner, ein, lauf.aus,
                                                     lauf.meldungen);
                           });
}

constexpr Befehlsart kBefehle[] = {
    {"lohn", "[faelle.csv]", false, CsvAusfuehren},
    {"netto", "[faelle.csv]", false, CsvAusfuehren},
    {"est", "[einkommen.csv]", false, CsvAusfuehren},
    {"tabelle", "NR VON BIS", false, TabelleAusfuehren},
    {"kurve", "[--SPALTE WERT ...] [fall.csv]", true, KurveAusfuehren},
    {"nachweis", "[--SPALTE WERT ...] [fall.csv]", true, NachweisAusfuehren},
};

}  // namespace

std::span<const Befehlsart> RechnerBefehle() {
  return kBefehle;
}

int AufrufFalsch(std::ostream& meldungen, const std::string& text) {
  meldungen << "kalvora-rechner: " << text << "\n(kalvora-rechner --help zeigt den Aufruf)\n";
  return Unbrauchbar;
}

}  // namespace kalvora
