// Every output column of every CSV command is explained where a user looks:
// in the command's paragraph of --help and of the manual page, from the word
// "Ausgabe" on.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include "csvlauf/Auftraege.h"
#include "rechner/Hilfe.h"

namespace kalvora {
namespace {

// The text from the first "Ausgabe" after `anfang` up to `ende`; empty if
// `anfang` is missing.
std::string_view Ausgabeteil(std::string_view text, const std::string& anfang,
                             std::string_view ende) {
  const size_t start = text.find(anfang);
  if (start == std::string_view::npos) return {};
  const size_t ausgabe = text.find("Ausgabe", start + anfang.size());
  if (ausgabe == std::string_view::npos) return {};
  return text.substr(ausgabe, text.find(ende, ausgabe) - ausgabe);
}

bool Wortteil(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// `wort` as a word of its own: "Nettolohn" is not named by "Nettolohnsteuer".
bool Nennt(std::string_view text, std::string_view wort) {
  for (size_t pos = text.find(wort); pos != std::string_view::npos;
       pos = text.find(wort, pos + 1)) {
    const size_t ende = pos + wort.size();
    if ((pos == 0 || !Wortteil(text[pos - 1])) && (ende == text.size() || !Wortteil(text[ende])))
      return true;
  }
  return false;
}

TEST(RechnerAusgaben, EveryColumnIsInHelpAndManual) {
  std::ifstream datei(std::string(KALVORA_MAN) + "/kalvora-rechner.1");
  ASSERT_TRUE(datei) << "manual page not found";
  const std::string handbuch{std::istreambuf_iterator<char>(datei), {}};
  const std::string hilfe = RechnerHilfe();
  const Stammdaten stamm;
  ASSERT_FALSE(CsvBefehle().empty());
  for (const CsvBefehl& b : CsvBefehle()) {
    const std::string name(b.name);
    // --help: the paragraph that starts with the command, up to the blank line.
    const std::string_view inHilfe = Ausgabeteil(hilfe, "\n" + name + " ", "\n\n");
    // The page: the command's entry of the description, up to the next entry.
    const std::string_view aufSeite = Ausgabeteil(handbuch, "\n.TP\n.B " + name + "\n", "\n.TP\n");
    ASSERT_FALSE(inHilfe.empty()) << name << ": no output list in --help";
    ASSERT_FALSE(aufSeite.empty()) << name << ": no output list in the manual page";
    const auto auftrag = b.auftrag(stamm);
    ASSERT_FALSE(auftrag->Ausgaben().empty()) << name;
    for (const AusgabeSpalte& a : auftrag->Ausgaben()) {
      EXPECT_TRUE(Nennt(inHilfe, a.name)) << name << ": --help does not name " << a.name;
      EXPECT_TRUE(Nennt(aufSeite, a.name)) << name << ": the manual page does not name " << a.name;
    }
  }
}

// A table with a column that has no value, a name twice or the pass's own
// column does not compile.
struct Wert {
  double x;
};
constexpr double X(const Wert& w) {
  return w.x;
}
constexpr Ausgabe<Wert> kStimmig[] = {{"A", 2, X}, {"B", 0, X}};
constexpr Ausgabe<Wert> kDoppelt[] = {{"A", 2, X}, {"A", 0, X}};
constexpr Ausgabe<Wert> kFehlerSpalte[] = {{"Fehler", 2, X}};
constexpr Ausgabe<Wert> kDreiStellen[] = {{"A", 3, X}};
static_assert(AusgabenStimmig(kStimmig));
static_assert(!std::is_constructible_v<Ausgabe<Wert>, const char*, int, std::nullptr_t>);
static_assert(!std::is_constructible_v<Ausgabe<Wert>, const char*, int>);
static_assert(!AusgabenStimmig(std::array<Ausgabe<Wert>, 2>{{{"A", 2, X}, {}}}));
static_assert(!AusgabenStimmig(kDoppelt));
static_assert(!AusgabenStimmig(kFehlerSpalte));
static_assert(!AusgabenStimmig(kDreiStellen));

}  // namespace
}  // namespace kalvora
