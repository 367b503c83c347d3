#include "csvlauf/Zeilenleser.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "csvlauf/LohnSpalten.h"

namespace kalvora {
namespace {

// Header and rows as the batch pass and kurve see them: the header's fault,
// then per row its line and either its fault or the given values, as
// "Steuerklasse=3 Bruttolohn=4000".
std::vector<std::string> Lesen(const std::string& eingabe, std::optional<char> trenner = {}) {
  Zeilenleser zeilen(QuelleAus(eingabe), kLohnSpalten, trenner);
  std::string fehler;
  if (!zeilen.KopfLesen(fehler)) return {"keine Kopfzeile"};
  std::vector<std::string> gelesen{fehler};
  while (zeilen.Naechste()) {
    std::array<double, kLohnEingabenZahl> werte{};
    std::array<bool, kLohnEingabenZahl> gegeben{};
    const std::string zeilenFehler = zeilen.Pruefen(werte.data(), gegeben.data());
    std::string text = std::to_string(zeilen.Satz().Zeile()) + ":";
    if (!zeilenFehler.empty()) {
      gelesen.push_back(MitZeile(zeilen.Satz().Zeile(), zeilenFehler));
      continue;
    }
    for (size_t i = 0; i < werte.size(); ++i)
      if (gegeben[i])
        text += std::string(" ") + kLohnSpalten[i].name + "=" +
                std::to_string(static_cast<long>(werte[i]));
    gelesen.push_back(text);
  }
  return gelesen;
}

TEST(Zeilenleser, ReadsTheHeaderThenEachRowCheckedFieldByField) {
  using G = std::vector<std::string>;
  const struct {
    std::string eingabe;
    G gelesen;
  } faelle[] = {
      {"", {"keine Kopfzeile"}},
      {"\n  \n", {"keine Kopfzeile"}},
      // Blank lines are passed over; an empty field is not given; a column
      // of no input passes through unread.
      {"Name,Steuerklasse,Bruttolohn\n\nx,3,4000\ny,,\n",
       {"", "3: Steuerklasse=3 Bruttolohn=4000", "4:"}},
      // The separator recognised from the header.
      {"Steuerklasse;Bruttolohn\n1;2000\n", {"", "2: Steuerklasse=1 Bruttolohn=2000"}},
      {"Steuerklasse,Bruttolohn\n1\n1,2,3\n",
       {"", "Zeile 2: 1 Feld statt 2", "Zeile 3: 3 Felder statt 2"}},
      {"Steuerklasse,Bruttolohn\n7,2000\n",
       {"", "Zeile 2, Spalte Steuerklasse: \"7\" ist nicht erlaubt (erlaubt: 0 bis 6)"}},
      {"Steuerklasse,Bruttolohn\n1,\"20\"00\n",
       {"", "Zeile 2: Text nach dem schließenden Anführungszeichen"}},
      {"\"Steuer\"klasse\n", {"Kopfzeile: Text nach dem schließenden Anführungszeichen"}},
      {"Steuerklasse,Bruttolohn\r1,2000\r",
       {"Kopfzeile: die Zeilenenden werden nicht erkannt (nur CR); erwartet wird LF oder CR LF"}},
  };
  for (const auto& f : faelle) EXPECT_EQ(Lesen(f.eingabe), f.gelesen) << f.eingabe;
}

TEST(Zeilenleser, AGivenSeparatorIsNotRecognised) {
  // Recognised, ';' (twice) wins and no column is an input; given, ','
  // splits off Bruttolohn.
  EXPECT_EQ(Lesen("a;b;Steuerklasse,Bruttolohn\nx;y;1,2000\n", ','),
            (std::vector<std::string>{"", "2: Bruttolohn=2000"}));
}

}  // namespace
}  // namespace kalvora
