/*
 * Checks the rows of the result panel and of the savings box against literal text. Each test fills
 * its record by hand, without running a calculation, turns the rows into strings and compares the
 * whole list. Order, labels, padding and number format are thus fixed together, and an added row
 * fails the test even if the amounts are right.
 */
#include "ansicht/Ergebniszeilen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ansicht/Ersparniszeilen.h"
#include "common/Muster.h"

namespace kalvora {
namespace {

// A row as "name|panel label|comparison label|amount column".
std::vector<std::string> Zeilen(const std::vector<Ergebniszeile>& zeilen) {
  std::vector<std::string> text;
  for (const Ergebniszeile& z : zeilen)
    text.push_back(std::string(z.name) + "|" + std::string(z.tafel) + "|" +
                   std::string(z.vergleich) + "|" + z.Betrag());
  return text;
}

TEST(Ergebniszeilen, GrossEachDeductionNetAndPayoutWithTheirRules) {
  Lohnfall f;
  f.Bruttolohn = 2500;  // not shown: the gross passed in is
  f.Lohnsteuer = 441.5;
  f.Kirchensteuer = 35.32;
  f.KVBeitrag = 201;
  f.RVBeitrag = 288.6;
  f.AVBeitrag = 97.5;
  f.PVBeitrag = 0;
  f.AKBeitrag = 1.05;
  // 3000 less the deductions above, together 1064.97. It fits the gross passed in, not the 2500 in
  // the case.
  f.Nettolohn = 1935.03;
  f.AbzugZuzahlung = -0.004;  // shown as 0.00, without a minus
  // Amounts are right-aligned to ten characters, the width of the rules as well. A rule row has
  // neither name nor labels, hence the three bars in front of its line.
  const std::vector<std::string> erwartet = {
      "Bruttolohn|Bruttoarbeitslohn..........|Bruttoarbeitslohn.......|   3000.00",
      "Lohnsteuer|- Lohnsteuer...............|- Lohnsteuer............|    441.50",
      "Kirchensteuer|- Kirchensteuer............|- Kirchensteuer.........|     35.32",
      "KVBeitrag|- Krankenversicherung......|- Krankenversicherung...|    201.00",
      "RVBeitrag|- Rentenversicherung.......|- Rentenversicherung....|    288.60",
      "AVBeitrag|- Arbeitslosenversicherung.|- Arbeitsl.versich......|     97.50",
      "PVBeitrag|- Pflegeversicherung.......|- Pflegeversicherung....|      0.00",
      "AKBeitrag|- Arbeitskammer............|- Arbeitskammer.........|      1.05",
      "|||\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4",  // ─ in code page 437
      "Nettolohn|NETTOLOHN|NETTOLOHN|   1935.03",
      "AbzugZuzahlung|+ Abzug/Zuzahlung..........|+ Abzug/Zuzahlung.......|      0.00",
      "|||\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4",
      // 1935.03 + (-0.004) = 1935.026, shown rounded
      "Auszahlung|AUSZAHLUNG|AUSZAHLUNG|   1935.03",
      "|||==========",
  };
  const std::vector<Ergebniszeile> zeilen = Ergebniszeilen(f, 3000);
  EXPECT_EQ(Zeilen(zeilen), erwartet);
  for (const Ergebniszeile& z : zeilen) {
    EXPECT_EQ(z.druck, z.tafel) << z.name;  // the print-out labels the panel's way
    // Compares two truth values, so it fails both when a total is not marked as one and when
    // another row is.
    EXPECT_EQ(z.art == Zeilenart::Summe, z.name == "Nettolohn" || z.name == "Auszahlung");
  }
}

TEST(Ersparniszeilen, TheBoxRowByRowWithItsSignsAndTotals) {
  Ersparnis e;
  e.DVBeitrag = 200;
  e.SteuerOhneDV = 500;
  e.SteuerMitDV = 430;
  e.Steuervorteil = 70;
  e.AuszahlungOhneDV = 2000;
  e.AuszahlungMitDV = 1870;
  e.PauschSteuer = 46.2;
  // The payout falls by 2000 - 1870 = 130; with the 46.20 of PauschSteuer that makes 176.20. The
  // 130 is also DVBeitrag less Steuervorteil, 200 - 70.
  e.EffektiverAufwand = 176.2;
  std::vector<std::string> gelesen;
  // A row becomes "row,column|name|sign|amount". Each amount is written with the pattern of its
  // own row: DVBeitrag takes seven characters, the others ten.
  for (const Ersparniszeile& z : Ersparniszeilen(e))
    gelesen.push_back(std::to_string(z.zeile) + "," + std::to_string(z.spalte) + "|" +
                      std::string(z.name) + "|" + std::string(z.zeichen) + "|" +
                      MitMuster(z.wert, z.muster));
  EXPECT_EQ(gelesen, (std::vector<std::string>{
                         "6,8|DVBeitrag|| 200.00",
                         "7,8|SteuerOhneDV||    500.00",
                         "8,8|SteuerMitDV|-|    430.00",
                         "10,41|Steuervorteil|=|     70.00",
                         "13,8|AuszahlungOhneDV||   2000.00",
                         "14,8|AuszahlungMitDV|-|   1870.00",
                         "15,8|PauschSteuer|+|     46.20",
                         "17,38|EffektiverAufwand|=|    176.20",
                     }));
}

}  // namespace
}  // namespace kalvora
