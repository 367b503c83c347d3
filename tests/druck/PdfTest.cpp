// The PDF as a reader gets it: the text layer extracted with pdftotext.
#include "druck/PdfSchreiber.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Druckausgaben.h"
#include "Wortlagen.h"
#include "common/Cp437.h"
#include "support/Tabellentext.h"
#include "support/TempOrdner.h"

namespace kalvora {
namespace {

namespace fs = std::filesystem;

using Seiten = std::vector<std::vector<std::string>>;

// What fontconfig keeps for the process is freed after the last test, as the
// program does at its end.
class SchriftenAufraeumen : public ::testing::Environment {
 public:
  void TearDown() override { SchriftenFreigeben(); }
};
const ::testing::Environment* const kAufraeumen =
    ::testing::AddGlobalTestEnvironment(new SchriftenAufraeumen);

class Pdf : public ::testing::Test {
 protected:
  // The stream rendered as PDF into a file; returns its path.
  std::string Erzeugen(std::string_view bytes) {
    const fs::path pfad = ordner_ / "ausdruck.pdf";
    std::ofstream datei(pfad, std::ios::binary);
    PdfSchreiber pdf(schrift_, [&](std::string_view b) {
      datei.write(b.data(), static_cast<std::streamsize>(b.size()));
      return static_cast<bool>(datei);
    });
    Druckstrom strom(Seitenmass{}.ZeilenProSeite(), pdf);
    strom.Lesen(bytes);
    strom.Beenden();
    pdf.Beenden();
    return pfad.string();
  }

  // The text of page `seite` as pdftotext lays it out for characters of
  // `punkte` points. Without a given pitch, pdftotext -layout writes a run of
  // blanks between two words as a single blank. It joins two words one
  // character apart when their gap is not wider than the pitch it is given,
  // so it gets a pitch a little below the true one.
  static std::vector<std::string> Text(const std::string& pdf, std::size_t seite, double punkte) {
    const std::string befehl = "pdftotext -layout -f " + std::to_string(seite) + " -l " +
                               std::to_string(seite) + " -fixed " + std::to_string(punkte * 0.999) +
                               " '" + pdf + "' -";
    FILE* rohr = ::popen(befehl.c_str(), "r");
    EXPECT_NE(rohr, nullptr);
    std::string text;
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;)
      text.append(puffer, n);
    EXPECT_EQ(::pclose(rohr), 0) << befehl;
    std::vector<std::string> zeilen;
    std::string zeile;
    for (const char c : text) {
      if (c == '\n' || c == '\f') {
        zeilen.push_back(zeile);
        zeile.clear();
      } else {
        zeile += c;
      }
    }
    return Bereinigt(zeilen);
  }

  // The stream as PDF and the text of every page. The lines of each page
  // have `teilung` characters per inch, narrowed as the page is.
  Seiten PdfText(std::string_view bytes, double teilung) {
    const std::string pdf = Erzeugen(bytes);
    const Seitenmass mass;
    const Druckergebnis gelesen = DruckstromLesen(bytes, mass.ZeilenProSeite());
    Seiten seiten;
    for (std::size_t i = 0; i < gelesen.seiten.size(); ++i) {
      const double faktor = Breitenfaktor(gelesen.seiten[i], mass);
      seiten.push_back(Text(pdf, i + 1, Punkte(teilung) * faktor));
    }
    return seiten;
  }

  // Trailing blanks, the empty lines and the indent all lines share go;
  // pdftotext places the text relative to the sheet, the stream relative to
  // the margin, and it guesses empty lines from the gaps between lines,
  // which lines lower than their font do not give it reliably. Where the
  // lines stand on the sheet is checked on their positions (Woerter).
  static std::vector<std::string> Bereinigt(std::vector<std::string> zeilen) {
    for (std::string& z : zeilen) z.erase(z.find_last_not_of(' ') + 1);
    std::erase_if(zeilen, [](const std::string& z) { return z.empty(); });
    std::size_t einzug = std::string::npos;
    for (const std::string& z : zeilen) {
      if (!z.empty()) einzug = std::min(einzug, z.find_first_not_of(' '));
    }
    for (std::string& z : zeilen) {
      if (!z.empty()) z.erase(0, einzug);
    }
    return zeilen;
  }

  // The lines of the print-out on pages of 72.
  static Seiten Erwartet(const std::vector<std::string>& zeilen) {
    Seiten seiten;
    for (std::size_t i = 0; i < zeilen.size(); i += 72) {
      seiten.push_back(Bereinigt(std::vector<std::string>(
          zeilen.begin() + static_cast<std::ptrdiff_t>(i),
          zeilen.begin() + static_cast<std::ptrdiff_t>(std::min(zeilen.size(), i + 72)))));
    }
    return seiten;
  }

  // Names the first line that differs instead of printing whole pages.
  static ::testing::AssertionResult Gleich(const Seiten& pdf, const Seiten& erwartet) {
    if (pdf.size() != erwartet.size()) {
      return ::testing::AssertionFailure()
             << pdf.size() << " pages in the PDF, " << erwartet.size() << " printed";
    }
    for (std::size_t s = 0; s < pdf.size(); ++s) {
      for (std::size_t z = 0; z < std::max(pdf[s].size(), erwartet[s].size()); ++z) {
        const std::string ist = z < pdf[s].size() ? pdf[s][z] : "(none)";
        const std::string soll = z < erwartet[s].size() ? erwartet[s][z] : "(none)";
        if (ist != soll) {
          return ::testing::AssertionFailure()
                 << "page " << s + 1 << ", line " << z + 1 << "\n  PDF:     \"" << ist
                 << "\"\n  printed: \"" << soll << "\"";
        }
      }
    }
    return ::testing::AssertionSuccess();
  }

  static double Punkte(double teilung) { return PunkteProZoll / teilung; }

  Schrift schrift_;
  TempOrdner testordner_;
  const fs::path& ordner_ = testordner_.pfad();
};

TEST_F(Pdf, ResultPrintOutOfEachPrinterTypeHasThePrintedLines) {
  for (int typ : {1, 2, 3}) {
    SCOPED_TRACE(typ);
    const Beispielausdruck a = ErgebnisAusdruck(typ);
    const double teilung = typ == 3 ? DichteTeilung : NormalTeilung;
    EXPECT_TRUE(Gleich(PdfText(a.bytes, teilung), Erwartet(a.zeilen)));
  }
}

TEST_F(Pdf, WageTaxTablePagesHaveThePrintedLines) {
  for (int typ : {1, 3}) {
    SCOPED_TRACE(typ);
    const Beispielausdruck a = TabellenAusdruck(typ, 1, 3000, 3100);
    const double teilung = typ == 3 ? DichteTeilung : SchmalTeilung;
    const Seiten pdf = PdfText(a.bytes, teilung);
    EXPECT_TRUE(Gleich(pdf, Erwartet(a.zeilen)));
    // The first page begins with the header and the first row as printed.
    ASSERT_FALSE(pdf.empty());
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(pdf[0].at(i), tabellentext::kMonat3000[i]);
  }
}

// A wage tax table page is 72 lines (its header, 12 blocks of 5 lines, 8
// blank lines): each goes on a sheet of its own with its header at the top,
// the last sheet too. On every sheet the header's frame line is the top
// line, at the same place, and its title stands once, at the same place.
// 3000 to 3300 DM are 67 rows: 6 table pages, the last one part full.
TEST_F(Pdf, EveryTableSheetHasTheHeaderAtTheTop) {
  for (int typ : {1, 2, 3}) {
    SCOPED_TRACE(typ);
    const Beispielausdruck a = TabellenAusdruck(typ, 1, 3000, 3300);
    const std::vector<Wortlage> woerter = Woerter(Erzeugen(a.bytes));
    ASSERT_FALSE(woerter.empty());
    ASSERT_EQ(woerter.back().seite, 6);
    std::vector<double> oben(6, 1e9);           // the top line of each sheet
    std::vector<std::vector<double>> titel(6);  // where "allgemeine" stands
    std::vector<std::string> erstesWort(6);
    for (const Wortlage& w : woerter) {
      const auto s = static_cast<std::size_t>(w.seite - 1);
      if (w.oben < oben[s] - 0.01) erstesWort[s] = w.wort;
      oben[s] = std::min(oben[s], w.oben);
      if (w.wort == "allgemeine") titel[s].push_back(w.oben);
    }
    for (std::size_t s = 0; s < 6; ++s) {
      EXPECT_NEAR(oben[s], oben[0], 0.01) << "sheet " << s + 1;
      EXPECT_EQ(erstesWort[s].rfind("┌", 0), 0u) << "sheet " << s + 1 << ": " << erstesWort[s];
      ASSERT_EQ(titel[s].size(), 1u) << "sheet " << s + 1;
      EXPECT_NEAR(titel[s][0], titel[0][0], 0.01) << "sheet " << s + 1;
    }
  }
}

// 140 condensed characters are wider than the sheet: the page is narrowed,
// and every character stays.
TEST_F(Pdf, LineOf140ColumnsIsWholeOnThePage) {
  std::string zeile;
  for (int i = 0; i < 14; ++i) zeile += Utf8NachCp437("│") + std::to_string(i % 10) + "2345678X";
  ASSERT_EQ(zeile.size(), 140u);
  const std::string tabelle = "\x1b@\r\n\x1b\x0f\r\n" + zeile + "\r\n" + zeile + "\r\n";
  const Seitenmass mass;
  const double faktor = mass.Druckbreite() / (140 * Punkte(SchmalTeilung));
  ASSERT_LT(faktor, 1);
  const std::vector<std::string> text = Text(Erzeugen(tabelle), 1, Punkte(SchmalTeilung) * faktor);
  EXPECT_TRUE(Gleich({text}, Seiten{{Cp437NachUtf8(zeile), Cp437NachUtf8(zeile)}}));
}

TEST_F(Pdf, EveryPrintableCharacterOfTheCodePageIsTextInThePdf) {
  std::string bytes;
  std::vector<std::string> zeilen;
  std::string zeile;
  for (int b = 0x21; b < 0x100; ++b) {
    if (b == 0x7F || b == 0xFF) continue;
    zeile += static_cast<char>(b);
    zeile += ' ';
    if (zeile.size() == 64 || b == 0xFE) {
      bytes += zeile + "\r\n";
      zeilen.push_back(Cp437NachUtf8(zeile));
      zeile.clear();
    }
  }
  EXPECT_TRUE(Gleich(PdfText(bytes, NormalTeilung), Erwartet(zeilen)));
}

// The line and block characters reach the edges of their cell (and a little
// beyond), so that they join the neighbouring ones without a gap.
TEST_F(Pdf, LineCharactersFillTheirCell) {
  const Seitenmass mass;
  const PdfSchreiber pdf(
      schrift_, [](std::string_view) { return true; }, mass);
  const Schriftmass& m = schrift_.Mass();
  // The cell of a line: from its top to the next line's top.
  const double oben = -pdf.Grundlinie() / mass.Zeilenabstand();
  const double unten = 1 + oben;
  EXPECT_LE(m.linieOben, oben);
  EXPECT_GE(m.linieUnten, unten);

  cairo_matrix_t groesse;
  cairo_matrix_init_scale(&groesse, 1000, 1000);
  cairo_matrix_t einheit;
  cairo_matrix_init_identity(&einheit);
  cairo_scaled_font_t* skaliert =
      cairo_scaled_font_create(schrift_.Gesicht(), &groesse, &einheit, schrift_.Optionen());
  auto ausdehnung = [&](const char* utf8) {
    cairo_glyph_t g{schrift_.Glyphe(static_cast<unsigned char>(Utf8NachCp437(utf8)[0])), 0, 0};
    cairo_text_extents_t e;
    cairo_scaled_font_glyph_extents(skaliert, &g, 1, &e);
    return e;
  };
  for (const char* waagrecht : {"─", "═", "┬", "┴", "╥", "╨", "┼", "█", "▀", "▄"}) {
    const cairo_text_extents_t e = ausdehnung(waagrecht);
    EXPECT_LE(e.x_bearing, 0) << waagrecht;
    EXPECT_GE(e.x_bearing + e.width, e.x_advance) << waagrecht;
  }
  for (const char* senkrecht : {"│", "║", "┼", "╬", "█", "▌", "▐"}) {
    const cairo_text_extents_t e = ausdehnung(senkrecht);
    EXPECT_LE(e.y_bearing / 1000, oben) << senkrecht;
    EXPECT_GE((e.y_bearing + e.height) / 1000, unten) << senkrecht;
  }
  cairo_scaled_font_destroy(skaliert);
}

}  // namespace
}  // namespace kalvora
