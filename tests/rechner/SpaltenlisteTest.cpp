// The input columns of lohn in --help and in the manual page are made from
// the inputs' table: a column's values are its field rule's, what happens
// without it is its ohneWert, and the page lists the same lines.
#include "rechner/Spaltenliste.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ansicht/Spaltentexte.h"
#include "rechner/Hilfe.h"

namespace kalvora {
namespace {

// The rules' limits as --help shows them, worked out from the table by hand:
// Steuerklasse a whole code 0..6 that must be given; Kinderfreibetraege
// halves up to 12, start 0; Krankenkasse 0 (none) and the funds 1..5 alike,
// start 1; Rechtskreis its two words, start West (code 0).
TEST(RechnerSpalten, AColumnsLimitsInHelpAreItsFieldRules) {
  const std::string hilfe = RechnerHilfe();
  for (const char* zeile : {
           "\n         Steuerklasse       0-6, nötig (0: keine Lohnsteuer)\n",
           "\n         Kinderfreibetraege 0 bis 12 in Schritten von 0.5 (Start 0)\n",
           "\n         Krankenkasse       0 keine, 1-5 Kasse aus Stamm.dat (Start 1)\n",
           "\n         RVPflicht, AVPflicht, PVPflicht, KiStPflicht   0 oder 1 (Start 1)\n",
           "\n         SVpflLohn          fehlt/leer: = SteuerpflLohn\n",
           "\n         Rechtskreis        West (alte Länder) oder Ost\n",
       })
    EXPECT_NE(hilfe.find(zeile), std::string::npos) << zeile;

  // Another rule, another line: the limits are read, not written down.
  auto eingaben = kLohnEingaben;
  eingaben[EingabeSteuerklasse].art = lohneingaben::Code(1, 5);
  eingaben[EingabeSteuerklasse].ohneWert = OhneWert::Startwert;
  eingaben[EingabeKinderfreibetraege].art.bis = 6;
  eingaben[EingabeKrankenkasse].art = lohneingaben::Code(0, 3);
  const auto zeilen = LohnSpaltenliste(eingaben);
  const auto text = [&](const std::string& namen) {
    for (const Spaltenzeile& z : zeilen)
      if (z.namen == namen) return z.text;
    return std::string("(fehlt)");
  };
  EXPECT_EQ(text("Steuerklasse"), "1-5 (0: keine Lohnsteuer) (Start 0)");
  EXPECT_EQ(text("Kinderfreibetraege"), "0 bis 6 in Schritten von 0.5 (Start 0)");
  EXPECT_EQ(text("Krankenkasse"), "0 keine, 1-3 Kasse aus Stamm.dat (Start 1)");
}

// The words of a coded field are one for each code its rule accepts, those
// of a field of words one for each word: a rule that changes its range
// without its words is caught here.
TEST(RechnerSpalten, EveryCodeOfARuleHasItsWords) {
  for (std::size_t i = 0; i < kLohnEingabenZahl; ++i) {
    const FeldArt& art = kLohnEingaben[i].art;
    const auto werte = LohnSpaltenkurztext(i).werte;
    if (werte.empty()) continue;
    if (!art.namen.empty())
      EXPECT_EQ(werte.size(), art.namen.size()) << kLohnEingaben[i].name;
    else
      EXPECT_EQ(werte.size(), static_cast<std::size_t>(art.bis - art.von + 1))
          << kLohnEingaben[i].name;
  }
}

// A line of the page as text: the words of .B and .BR (their quotes
// removed, joined as troff joins them), "\-" as "-".
std::string Seitentext(std::string zeile) {
  for (size_t p; (p = zeile.find("\\-")) != std::string::npos;) zeile.replace(p, 2, "-");
  if (zeile.starts_with(".B ")) return zeile.substr(3);
  if (!zeile.starts_with(".BR ")) return zeile;
  std::istringstream woerter(zeile.substr(4));
  std::string text;
  for (std::string wort; woerter >> std::quoted(wort);) text += wort;
  return text;
}

// lohn's entry in the manual page lists its columns (.TP, the names, their
// text up to the next entry) as --help does, line for line.
TEST(RechnerSpalten, TheManualPageListsTheColumnsOfTheTable) {
  std::ifstream datei(std::string(KALVORA_MAN) + "/kalvora-rechner.1");
  const std::string seite{std::istreambuf_iterator<char>(datei), {}};
  const size_t lohn = seite.find("\n.TP\n.B lohn\n");
  ASSERT_NE(lohn, std::string::npos);
  const size_t anfang = seite.find("\n.PD 0\n", lohn);
  const size_t ende = seite.find("\n.PD\n", anfang);
  ASSERT_NE(ende, std::string::npos);
  std::vector<std::pair<std::string, std::string>> eintraege;
  std::istringstream zeilen(seite.substr(anfang + 7, ende - anfang - 7));
  bool kopf = false;
  for (std::string zeile; std::getline(zeilen, zeile);) {
    if (zeile.starts_with(".TP")) {
      kopf = true;
    } else if (kopf) {
      eintraege.push_back({Seitentext(zeile), ""});
      kopf = false;
    } else if (!eintraege.empty()) {
      std::string& text = eintraege.back().second;
      text += (text.empty() ? "" : " ") + Seitentext(zeile);
    }
  }
  std::vector<std::pair<std::string, std::string>> tabelle;
  for (const Spaltenzeile& z : LohnSpaltenliste()) tabelle.push_back({z.namen, z.text});
  EXPECT_EQ(eintraege, tabelle);
}

}  // namespace
}  // namespace kalvora
