#include "csvlauf/Csv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>

namespace kalvora {
namespace {

struct Gelesen {
  std::vector<std::string> felder;
  long zeile;
  std::string fehler;
  std::string roh;
  bool operator==(const Gelesen&) const = default;
};

std::vector<Gelesen> AlleSaetze(const std::string& text, size_t puffer = 1 << 16,
                                char trenner = ',', size_t hoechstens = kCsvSatzHoechstens) {
  std::istringstream ein(text);
  CsvLeser leser(ein, puffer, hoechstens);
  leser.TrennerSetzen(trenner);
  CsvSatz satz;
  std::vector<Gelesen> saetze;
  while (leser.Lesen(satz)) {
    Gelesen g{{}, satz.Zeile(), satz.Fehler(), std::string(satz.Roh())};
    for (size_t i = 0; i < satz.Anzahl(); ++i) g.felder.emplace_back(satz[i]);
    saetze.push_back(g);
  }
  return saetze;
}

TEST(CsvLeser, ReadsRecordsAsRfc4180) {
  using S = std::vector<Gelesen>;
  const struct {
    std::string text;
    S erwartet;
  } faelle[] = {
      {"", {}},
      {"a,b\n1,2\n", {{{"a", "b"}, 1, "", "a,b"}, {{"1", "2"}, 2, "", "1,2"}}},
      // CR LF, no final line end
      {"a,b\r\n1,2", {{{"a", "b"}, 1, "", "a,b"}, {{"1", "2"}, 2, "", "1,2"}}},
      {",\n\n", {{{"", ""}, 1, "", ","}, {{""}, 2, "", ""}}},
      {"\"x,\"\"y\"\"\r\nz\",1\r\nw\n",
       {{{"x,\"y\"\r\nz", "1"}, 1, "", "\"x,\"\"y\"\"\r\nz\",1"}, {{"w"}, 3, "", "w"}}},
      {"\"\",a\rb\r", {{{"", "a\rb\r"}, 1, "", "\"\",a\rb\r"}}},  // a lone CR is data
  };
  for (const auto& f : faelle)
    for (size_t puffer : {1, 2, 3, 1 << 16})  // a line end or quote pair split between reads
      EXPECT_EQ(AlleSaetze(f.text, puffer), f.erwartet) << f.text << " " << puffer;
}

// A long unquoted field ends at the byte that ends it wherever that byte
// stands among the eight the reader looks at together: the separator, a
// line end, a stray quote (data, and the record's fault) or a lone CR (data).
TEST(CsvLeser, ALongFieldEndsAtItsFirstSpecialByteInAnyPlace) {
  for (char trenner : {',', ';', '\t'}) {
    for (size_t vor = 0; vor <= 17; ++vor) {
      const std::string lang(vor, 'x');
      const std::string t(1, trenner);
      const std::string zeile = lang + t + "12345678901234567" + t + "y";
      EXPECT_EQ(AlleSaetze(zeile + "\n", 1 << 16, trenner),
                (std::vector<Gelesen>{{{lang, "12345678901234567", "y"}, 1, "", zeile}}))
          << vor;
      if (vor > 0) {  // a quote at the start opens a quoted field
        const auto quote = AlleSaetze(lang + "\"" + lang + t + "z\n", 1 << 16, trenner);
        ASSERT_EQ(quote.size(), 1u) << vor;
        EXPECT_EQ(quote[0].felder, (std::vector<std::string>{lang + "\"" + lang, "z"})) << vor;
        EXPECT_NE(quote[0].fehler, "") << vor;
      }
      EXPECT_EQ(AlleSaetze(lang + "\r" + lang + "\r\n", 1 << 16, trenner)[0].felder,
                (std::vector<std::string>{lang + "\r" + lang}))
          << vor;
    }
  }
}

TEST(CsvLeser, FaultyRecordsStayRecords) {
  const auto saetze = AlleSaetze("a\"b,c\n\"x\"y,z\n1\n\"offen,2\n3\n");
  ASSERT_EQ(saetze.size(), 4u);
  EXPECT_EQ(saetze[0].felder, (std::vector<std::string>{"a\"b", "c"}));
  EXPECT_NE(saetze[0].fehler, "");
  EXPECT_EQ(saetze[1].felder, (std::vector<std::string>{"xy", "z"}));
  EXPECT_NE(saetze[1].fehler, "");
  EXPECT_EQ(saetze[2].fehler, "");
  EXPECT_EQ(saetze[3].zeile, 4);
  EXPECT_EQ(saetze[3].felder, (std::vector<std::string>{"offen,2\n3\n"}));
  EXPECT_NE(saetze[3].fehler, "");
}

TEST(CsvLeser, FieldsAcrossTheBufferBoundary) {
  const std::string lang(200000, 'x');
  const auto saetze = AlleSaetze("1," + lang + "\r\n\"" + lang + "\"\r\n2");
  ASSERT_EQ(saetze.size(), 3u);
  EXPECT_EQ(saetze[0].felder[1], lang);
  EXPECT_EQ(saetze[1].felder[0], lang);
  EXPECT_EQ(saetze[2].felder[0], "2");
}

TEST(CsvLeser, SeparatorFromTheHeader) {
  const struct {
    std::string text;
    char trenner;
  } faelle[] = {
      {"Steuerklasse;Bruttolohn\r\n1;3000,50\r\n", ';'},
      {"Steuerklasse\tBruttolohn\n1\t3000\n", '\t'},
      {"Steuerklasse,Bruttolohn\n1,3000\n", ','},
      {"Bruttolohn\n3000,50\n", ','},           // nothing to tell: the comma
      {"\"Name; Vorname\",Bruttolohn\n", ','},  // inside quotes it does not count
      {"a;b,c;d\n1;2,3;4\n", ';'},              // the one that stands most often
      {"a,b\n1;2;3;4;5\n", ','},                // only the first line counts
  };
  for (const auto& f : faelle) {
    for (size_t puffer : {1, 3, 1 << 16}) {
      std::istringstream ein(f.text);
      CsvLeser leser(ein, puffer);
      leser.TrennerErkennen();
      EXPECT_EQ(leser.Trenner(), f.trenner) << f.text << " " << puffer;
      CsvSatz satz;
      ASSERT_TRUE(leser.Lesen(satz));  // nothing was consumed
      EXPECT_EQ(satz.Zeile(), 1);
      EXPECT_EQ(satz.Roh(), f.text.substr(0, f.text.find_first_of("\r\n")));
    }
  }
  EXPECT_EQ(AlleSaetze("1;3000,50;\"a;b\"\n", 2, ';')[0].felder,
            (std::vector<std::string>{"1", "3000,50", "a;b"}));
}

TEST(CsvLeser, EmptyLines) {
  const auto saetze = AlleSaetze("a,b\n\n   \n,\r\n\"\"\n");
  ASSERT_EQ(saetze.size(), 5u);
  std::istringstream ein("a,b\n\n   \n,\r\n\"\"\n");
  CsvLeser leser(ein);
  CsvSatz satz;
  std::vector<bool> leer;
  while (leser.Lesen(satz)) leer.push_back(satz.Leer());
  // Blank lines are blank; two empty fields or an empty quoted field are data.
  EXPECT_EQ(leer, (std::vector<bool>{false, true, true, false, false}));
}

// A record longer than the bound is passed over without being kept, and the
// reader goes on with the next one, line numbers intact.
TEST(CsvLeser, AnOverlongRecordIsPassedOver) {
  const std::string lang(100, 'x');
  const std::string text = "a,b\n1," + lang + "\n\"" + lang + "\nmit\n\"\"Zeilen\",2\n3,4\n";
  for (size_t puffer : {1, 7, 1 << 16}) {
    const auto saetze = AlleSaetze(text, puffer, ',', 64);
    ASSERT_EQ(saetze.size(), 4u) << puffer;
    EXPECT_EQ(saetze[1].felder, std::vector<std::string>{});
    EXPECT_EQ(saetze[1].fehler, "Datensatz länger als 64 Bytes");
    EXPECT_EQ(saetze[1].zeile, 2);
    EXPECT_EQ(saetze[2].fehler, "Datensatz länger als 64 Bytes");
    EXPECT_EQ(saetze[2].zeile, 3);
    EXPECT_EQ(saetze[3], (Gelesen{{"3", "4"}, 6, "", "3,4"})) << puffer;
  }
  // An open quote that runs past the bound to the end of the input.
  const auto offen = AlleSaetze("a\n\"" + lang + "\n" + lang + "\n", 7, ',', 64);
  ASSERT_EQ(offen.size(), 2u);
  EXPECT_EQ(offen[1].fehler,
            "Anführungszeichen nicht geschlossen, es verschluckt die folgende Zeile bis zum "
            "Ende der Eingabe");
}

TEST(CsvLeser, AnOpenQuoteCountsTheSwallowedLines) {
  const struct {
    std::string text;
    std::string fehler;
  } faelle[] = {
      {"a\n\"offen", "Anführungszeichen nicht geschlossen"},
      {"a\n\"offen\n", "Anführungszeichen nicht geschlossen"},
      {"a\n\"offen\n2\n3\n4",
       "Anführungszeichen nicht geschlossen, es verschluckt die 3 "
       "folgenden Zeilen bis zum Ende der Eingabe"},
      {"a\r\n\"offen\r\n2\r\n3\r\n",
       "Anführungszeichen nicht geschlossen, es verschluckt "
       "die 2 folgenden Zeilen bis zum Ende der Eingabe"},
  };
  for (const auto& f : faelle) {
    const auto saetze = AlleSaetze(f.text, 2);
    ASSERT_EQ(saetze.size(), 2u) << f.text;
    EXPECT_EQ(saetze[1].fehler, f.fehler) << f.text;
  }
}

TEST(CsvLeser, VerbrauchtCountsTheBytesRead) {
  std::istringstream ein("a,b\n1,2\n33,4\n");
  CsvLeser leser(ein, 3);
  CsvSatz satz;
  std::vector<std::uintmax_t> verbraucht;
  while (leser.Lesen(satz)) verbraucht.push_back(leser.Verbraucht());
  EXPECT_EQ(verbraucht, (std::vector<std::uintmax_t>{4, 8, 13}));
}

TEST(CsvSchreiber, QuotesOnlyWhereNeeded) {
  std::ostringstream aus;
  {
    CsvSchreiber schreiber(aus);
    for (const char* text : {"1.5", "a,b", "sagt \"ja\"", "zwei\nZeilen", ""}) schreiber.Feld(text);
    schreiber.RohFeld("7.00");
    schreiber.ZeileEnde();
  }
  EXPECT_EQ(aus.str(), "1.5,\"a,b\",\"sagt \"\"ja\"\"\",\"zwei\nZeilen\",,7.00\n");
  EXPECT_EQ(AlleSaetze(aus.str())[0].felder,
            (std::vector<std::string>{"1.5", "a,b", "sagt \"ja\"", "zwei\nZeilen", "", "7.00"}));
}

// Numbers are rounded as on screen; where ';' separates the fields, as in
// German spreadsheets, with a decimal comma.
TEST(CsvSchreiber, NumbersWithADecimalCommaUnderTheSemicolon) {
  for (const auto& [trenner, zeile] :
       {std::pair{',', "1234.50,-0.13,7\n"}, std::pair{';', "1234,50;-0,13;7\n"},
        std::pair{'\t', "1234.50\t-0.13\t7\n"}}) {
    std::ostringstream aus;
    {
      CsvSchreiber schreiber(aus, trenner);
      schreiber.Zahl(1234.5, 2);
      schreiber.Zahl(-0.125, 2);  // a tie, half away from zero
      schreiber.Zahl(7.4, 0);
      schreiber.ZeileEnde();
    }
    EXPECT_EQ(aus.str(), zeile);
  }
}

// Whatever an echoed field holds, the output stays CSV: the separator, a
// quote, CR and LF are quoted, NUL bytes are left out.
TEST(CsvSchreiber, KeepsTheOutputCsvWithEverySeparator) {
  for (char trenner : {',', ';', '\t'}) {
    std::ostringstream aus;
    {
      CsvSchreiber schreiber(aus, trenner);
      for (std::string_view text :
           {std::string_view("40\r00"), std::string_view("A\0B", 3), std::string_view("a,b"),
            std::string_view("a;b"), std::string_view("a\tb"), std::string_view("M\xFCller")})
        schreiber.Feld(text);
      schreiber.ZeileEnde();
    }
    EXPECT_EQ(aus.str().find('\0'), std::string::npos);
    EXPECT_EQ(AlleSaetze(aus.str(), 1 << 16, trenner),
              (std::vector<Gelesen>{{{"40\r00", "AB", "a,b", "a;b", "a\tb", "M\xFCller"},
                                     1,
                                     "",
                                     aus.str().substr(0, aus.str().size() - 1)}}))
        << static_cast<int>(trenner);
  }
}

}  // namespace
}  // namespace kalvora
