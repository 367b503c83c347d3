// A CSV file computed as the batch tool computes it (lohn, netto, est), in
// steps, so that the page shows how far it is between them. The page feeds
// the file in slices as it reads them and takes the output away as it grows:
// memory stays within a few slices whatever the file's size.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "csvlauf/CsvDurchlauf.h"
#include "masterdata/Stammdaten.h"

namespace kalvora {

struct WebCsv {
  int status = 0;
  std::string ausgabe;    // the bytes the batch tool writes (what is not taken yet)
  std::string meldungen;  // what it writes on standard error, without its name
};

// The most bytes of messages kept; of the rest only their count is told.
inline constexpr std::size_t kWebMeldungenHoechstens = 64 << 10;
// The bytes fed and not yet read that a row needs before it is computed
// (unless the file's end has been fed): the longest record the reader keeps
// and its read-ahead, so that no record is cut at the end of a slice.
inline constexpr std::size_t kWebCsvVorrat = kCsvSatzHoechstens + (std::size_t{2} << 16);
// The output a run in slices holds before it is taken away.
inline constexpr std::size_t kWebAusgabeStueck = std::size_t{1} << 20;

class WebCsvLauf {
 public:
  // Fertig: the file is done; Hungrig: the next slice first; Voll: the
  // output first (AusgabeNehmen).
  enum class Stand { Fertig, Rechnet, Hungrig, Voll };

  // `befehl` with the master data `stamm` (copied) on a file of `groesse`
  // bytes fed in slices; a command that is none of lohn, netto and est ends
  // at once, with status 2.
  WebCsvLauf(const std::string& befehl, const Stammdaten& stamm, bool formelnEntschaerfen,
             std::uintmax_t groesse);
  // The whole file at once.
  WebCsvLauf(const std::string& befehl, std::string eingabe, const Stammdaten& stamm);
  WebCsvLauf(const WebCsvLauf&) = delete;
  WebCsvLauf& operator=(const WebCsvLauf&) = delete;

  // The next bytes of the file, then, after the last, Schliessen.
  void Fuettern(std::string_view bytes);
  // Room for the next `n` bytes of the file, to be written there before the
  // next call (as Fuettern does; the page's script writes a slice straight
  // into it).
  char* Platz(std::size_t n);
  void Schliessen();
  // Computes at most `zeilen` more rows, or fewer, as the Stand says.
  Stand Schritt(long zeilen);
  bool Weiter(long zeilen) { return Schritt(zeilen) != Stand::Fertig; }
  // The output written since the last call, taken out of the module; it
  // stays valid until the next call.
  std::string_view AusgabeNehmen();
  // The share of the file's bytes taken so far, from 0 to 1.
  double Anteil() const;
  long Zeilen() const { return zeilen_; }  // rows computed
  // The result; once Schritt has returned Fertig.
  const WebCsv& Ergebnis() const { return ergebnis_; }

 private:
  std::size_t Nehmen(char* ziel, std::size_t n);
  void Melden(std::string_view text);
  Stand Beenden();

  Stammdaten stamm_;
  std::string vorrat_;  // fed, from lesePos_ on not read yet
  std::size_t lesePos_ = 0;
  bool geschlossen_ = false;
  std::uintmax_t groesse_ = 0;
  std::size_t stueck_ = kWebAusgabeStueck;
  WebCsv ergebnis_;
  std::string genommen_;         // the output taken last
  std::size_t weggelassen_ = 0;  // messages not kept
  std::unique_ptr<CsvAuftrag> auftrag_;
  std::unique_ptr<CsvLauf> lauf_;
  bool angefangen_ = false;
  bool fertig_ = false;
  long zeilen_ = 0;
};

}  // namespace kalvora
