/*
 * Lays out a tax table as code page 437 text, one printed line per call of Naechste. When the
 * buffered block has run out, BlockErzeugen takes one step from stufen_ and turns it into lines,
 * adding the header before the first row and a page break after a full page. In block_,
 * blockLaenge_ counts the lines filled and blockPos_ those already handed out. The table ends once
 * stufen_ is finished and the block is used up.
 */
#include "ansicht/TabellenZeilen.h"

#include <string_view>

#include "ansicht/Zeitraumworte.h"
#include "common/Cp437.h"
#include "common/Muster.h"

namespace kalvora {
namespace {

constexpr int kLohnsteuerSeite = 12;       // rows per page
constexpr int kEinkommensteuerSeite = 59;  //

// The column label of a table: its period's, or the income tax table's name.
std::string Label(int tabelle) {
  if (IstLohnsteuertabelle(tabelle)) return std::string(Texte(TabellenZeitraum(tabelle)).tabelle);
  // Both names fill 16 columns, so the frame to their right keeps its place.
  return tabelle == 9 ? "Grundtabelle    " : "Splittingtabelle";
}

std::array<std::string, 4> Kopf(int tabelle) {
  const std::string label = Label(tabelle);
  if (IstLohnsteuertabelle(tabelle)) {
    const std::string titel =
        (IstBesondereTabelle(tabelle) ? "besondere Tabelle " : "allgemeine Tabelle ") + label +
        " '94";
    return {
        Utf8NachCp437("┌─────────┬────┬──────────╥────┬──────────────────────────────────────"
                      "───────────────────────────┐"),
        Utf8NachCp437("│ bis DM  │ St.│  Lohn-   ║ St.│                   Zahl  der  "
                      "Kinderfreibeträge                  │"),
        Utf8NachCp437("│" + label +
                      "│ Kl.│  Steuer  ║ Kl.│   0,5    │    1     │   1,5    │     2    │   2,5 "
                      "   │    3     │   " +
                      titel),
        Utf8NachCp437("└─────────┴────┴──────────╨────┴──────────┴──────────┴──────────┴─────"
                      "─────┴──────────┴──────────┘"),
    };
  }
  return {
      Utf8NachCp437("┌────────────────────────────────┬───────────────────┐"),
      Utf8NachCp437("│   zu versteuerndes Einkommen   │ Einkommensteuer 94│"),
      Utf8NachCp437("│      von               bis     │ " + label + "  │"),
      Utf8NachCp437("└────────────────────────────────┴───────────────────┘"),
  };
}

}  // namespace

TabellenZeilen::TabellenZeilen(int tabelle, double vonDM, double bisDM)
    : stufen_(tabelle, vonDM, bisDM), kopf_(Kopf(tabelle)) {}

// Reuses a string of block_ where one is left and grows the vector otherwise. The reference holds
// only until the next call, which may move the strings.
std::string& TabellenZeilen::NeueZeile() {
  if (blockLaenge_ == block_.size()) block_.emplace_back();
  std::string& zeile = block_[blockLaenge_++];
  zeile.clear();
  return zeile;
}

void TabellenZeilen::KopfAnhaengen() {
  for (const std::string& k : kopf_) NeueZeile() = k;
}

void TabellenZeilen::LohnsteuerZeilenAnhaengen(
    const std::array<double, kLohnsteuerStufenWerte>& stufe) {
  static constexpr const char* kLinks[4] = {" I,IV ", "III ", "  V ", " VI "};
  static constexpr const char* kMitte[4] = {"    I ", "   II ", "  III ", "   IV "};
  for (std::size_t z = 0; z < 4; ++z) {
    std::string& zeile = NeueZeile();
    if (z == 0) {
      MitMusterAnhaengen(zeile, stufe[0], kBetragsmuster);
    } else {
      zeile.append(12, ' ');
    }
    zeile += kLinks[z];
    MitMusterAnhaengen(zeile, stufe[1 + z], kBetragsmuster);
    zeile += kMitte[z];
    for (std::size_t k = 0; k < 6; ++k) {
      if (k > 0) zeile += ' ';
      // Value 0 is the wage, 1 to 4 are the tax of the four lines, and from 5 on come six per
      // line: z = 1 reads 11 to 16, z = 3 ends at 28.
      MitMusterAnhaengen(zeile, stufe[5 + 6 * z + k], kBetragsmuster);
    }
  }
  NeueZeile();
}

void TabellenZeilen::EinkommensteuerZeileAnhaengen(
    const std::array<double, kLohnsteuerStufenWerte>& stufe) {
  std::string& zeile = NeueZeile();
  MitMusterAnhaengen(zeile, stufe[0], "#############");
  zeile.append(7, ' ');
  MitMusterAnhaengen(zeile, stufe[1], "#############");
  zeile.append(5, ' ');
  MitMusterAnhaengen(zeile, stufe[2], "############");
}

void TabellenZeilen::BlockErzeugen() {
  blockLaenge_ = 0;
  blockPos_ = 0;
  if (!begonnen_) {
    begonnen_ = true;
    KopfAnhaengen();
  }
  std::array<double, kLohnsteuerStufenWerte> stufe{};
  stufen_.Naechste(stufe);
  const bool lohnsteuer = IstLohnsteuertabelle(stufen_.Tabelle());
  if (lohnsteuer) {
    LohnsteuerZeilenAnhaengen(stufe);
  } else {
    EinkommensteuerZeileAnhaengen(stufe);
  }
  // Leaves before the page break, so that a table ending on a full page gets no header without
  // rows.
  if (stufen_.Fertig()) return;
  ++seitenzeile_;
  // The counter starts at 1 and is raised after each row, so it reads 13 after the twelfth wage
  // row. There 12 rows of 5 lines, 8 blank lines and 4 of header make 72 per page.
  if (seitenzeile_ == (lohnsteuer ? kLohnsteuerSeite : kEinkommensteuerSeite) + 1) {
    for (int i = 0, leer = lohnsteuer ? 8 : 10; i < leer; ++i) NeueZeile();
    KopfAnhaengen();
    seitenzeile_ = 1;
  }
}

bool TabellenZeilen::Naechste(std::string& zeile) {
  if (blockPos_ == blockLaenge_) {
    if (stufen_.Fertig()) return false;
    BlockErzeugen();
  }
  // The caller's old string lands in block_ for reuse, which is why NeueZeile clears it.
  zeile.swap(block_[blockPos_++]);
  return true;
}

}  // namespace kalvora
