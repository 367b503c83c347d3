"""How each figure of the result came about, in a real headless chromium:
the Rechenweg of wage tax, church tax and health insurance of three cases
against the steps worked out by hand from the 1994 rules.
"""
import unittest

from browser import By, Browser
from formular_test import Bedienung


class Rechenweg(Browser):
    def rechenweg(self, spalte):
        zeile = self.b.find_element(By.CSS_SELECTOR, f"#ergebnis-tafel [data-spalte={spalte}]")
        zeile.find_element(By.TAG_NAME, "summary").click()
        self.assertTrue(zeile.find_element(By.TAG_NAME, "details").get_attribute("open"), spalte)
        return [tuple(td.text for td in tr.find_elements(By.CSS_SELECTOR, "th, td"))
                for tr in zeile.find_elements(By.CSS_SELECTOR, "table.rechenweg tr")]

    def schritte(self, zeilen, erwartet, spalte):
        # Each expected step (words in the line, its figure) in this order.
        i = 0
        for worte, betrag in erwartet:
            while i < len(zeilen) and not (worte in zeilen[i][0] and zeilen[i][1] == betrag):
                i += 1
            self.assertLess(i, len(zeilen), f"{spalte}: missing {worte!r} {betrag!r} in {zeilen}")
            i += 1

    def test_rechenweg_of_three_cases_worked_by_hand(self):
        # Master data shipped: AOK 13.9 %, church tax 9 %. Worked by hand from
        # the 1994 rules (the steps written beside each case).
        faelle = [
            # 3000 a month, class I. Year 12 x (3000 + 0.01) = 36000.12; to the
            # end of its 54-DM step: (36000.12 - 55.99) / 54 = 665.63 -> 55.99 +
            # 54 x 666 = 36019.99. Vorsorgepauschale: v = 6000 - 0.16 x 36019.99
            # = 236.80, p = 0.18 x 36019.99 = 6483.60, r = 6246.80, b = 2610,
            # h = (r - 2610) / 2 -> 1819, at most 1305: 4151.80, down to 54 DM:
            # 4104. zvE 36019.99 - 2000 - 108 - 4104 = 29807.99, step 54 x 551 =
            # 29754 (progression zone): y = 2.1654, p = 329.010, tax
            # floor(y x 2229.01 + 472) = 5298; a twelfth, cut: 441.50. Church
            # tax 9 % of 441.50 = 39.735 -> 39.73. Health 13.9 % / 2 of 3000
            # (below 5700) = 208.50.
            ({"Bruttolohn": "3000"}, {
                "Lohnsteuer": [
                    ("Steuerpflichtiger Lohn des Monats", "3.000,00"),
                    ("12 × (3.000,00 + 0,01 − 0,00)", "36.000,12"),
                    ("55,99 + 54 × 666", "36.019,99"),
                    ("Arbeitnehmer-Pauschbetrag", "2.000,00"),
                    ("Sonderausgaben-Pauschbetrag", "108,00"),
                    ("Vorwegabzug 6.000,00 − 0,16 × 36.019,99", "236,80"),
                    ("Teil 3", "1.305,00"),
                    ("Vielfaches von 54", "4.104,00"),
                    ("zu versteuerndes Einkommen", "29.807,99"),
                    ("Tabellenstufe", "29.754,00"), ("Progressionszone", "2,1654"),
                    ("p = y × 151,94", "329,01"), ("Steuer", "5.298,00"),
                    ("5.298 liegt nicht unter 1.564", ""),
                    ("Lohnsteuer des Monats: 5.298 ÷ 12", "441,50")],
                "Kirchensteuer": [
                    ("Lohnsteuer", "441,50"), ("Kürzung für Kinderfreibeträge", "0,00"),
                    ("Bemessungsgrundlage", "441,50"), ("Kirchensteuersatz", "9 %"),
                    ("9 × 441,50 × 0,0100000001", "39,73")],
                "KVBeitrag": [
                    ("Krankenkasse AOK, Beitragssatz", "13,9 %"),
                    ("Sozialversicherungspflichtiger Lohn", "3.000,00"),
                    ("Beitragsbemessungsgrenze", "5.700,00"),
                    ("Grenze nicht überschritten", "3.000,00"),
                    ("13,9 × 3.000,00 ÷ 2 × 0,0100000001", "208,50")]}),
            # 2 weeks, 2500 DM, class III, 2 children. Year 360 x (1250 + 0.01) / 7
            # = 64286.23; step: 1189.45 -> 55.99 + 54 x 1190 = 64315.99.
            # Vorsorgepauschale: v = 12000 - 10290.56 = 1709.44, p = 11576.88,
            # r = 9867.44, b = 5220, h = 2323.72 -> 2324: 9253.44 -> 9234.
            # Children 2 x 4104 = 8208. zvE 64315.99 - 2000 - 216 - 9234 - 8208
            # = 44657.99; half 22329.00, step 54 x 413 = 22302: y = 1.4202, p =
            # 215.785, floor(y x 2115.785 + 472) = 3476, doubled 6952. A week:
            # 7 x 6952 x 0.0027777778 = 135.177 -> 135.17, two weeks 270.34. Church
            # tax: reduction 5.83 x 2 children x 2 weeks = 23.32; 9 % of 247.02 =
            # 22.23. Health: ceiling 1330 x 2 = 2660 above 2500; 6.95 % = 173.75.
            ({"Steuertabelle": "3", "TageWochen": "2", "Steuerklasse": "3",
              "Kinderfreibetraege": "2", "Bruttolohn": "2500"}, {
                "Lohnsteuer": [
                    ("Steuerpflichtiger Lohn für 2 Wochen", "2.500,00"),
                    ("Lohn einer Woche: 2.500,00 ÷ 2", "1.250,00"),
                    ("360 × (1.250,00 + 0,01 − 0,00) ÷ 7", "64.286,23"),
                    ("55,99 + 54 × 1.190", "64.315,99"),
                    ("Sonderausgaben-Pauschbetrag (Klasse III)", "216,00"),
                    ("Vielfaches von 54", "9.234,00"),
                    ("Kinderfreibeträge: 2 × 4.104,00", "8.208,00"),
                    ("zu versteuerndes Einkommen", "44.657,99"),
                    ("Splittingtarif", ""), ("Tabellenstufe", "22.302,00"),
                    ("verdoppelt: 2 × 3.476", "6.952,00"),
                    ("Lohnsteuer einer Woche: 7 × 6.952 × 0,0027777778", "135,17"),
                    ("Lohnsteuer für 2 Wochen: 2 × 135,17", "270,34")],
                "Kirchensteuer": [
                    ("Lohnsteuer", "270,34"),
                    ("5,83 je Woche und Kinderfreibetrag × 2 × 2 Wochen", "23,32"),
                    ("Bemessungsgrundlage", "247,02"), ("Kirchensteuersatz", "9 %"),
                    ("9 × 247,02 × 0,0100000001", "22,23")],
                "KVBeitrag": [
                    ("Krankenkasse AOK, Beitragssatz", "13,9 %"),
                    ("Sozialversicherungspflichtiger Lohn", "2.500,00"),
                    ("1.330,00 je Woche × 2 Wochen", "2.660,00"),
                    ("Grenze nicht überschritten", "2.500,00"),
                    ("13,9 × 2.500,00 ÷ 2 × 0,0100000001", "173,75")]}),
            # 7000 a month less an allowance of 200, class I, no church tax.
            # Year 12 x 6800.01 = 81600.12 -> step 55.99 + 54 x 1511 = 81649.99.
            # Vorsorgepauschale: v = 0 (6000 < 0.16 x 81649.99), b = 2610, h ->
            # 1305: 3915 -> 3888. zvE 81649.99 - 2000 - 108 - 3888 = 75653.99,
            # step 75600: y = 6.75, p = 1025.59x, floor(6.75 x 2925.59x + 472) =
            # 20219; a twelfth 1684.91. Health: 7000 above the ceiling 5700:
            # 6.95 % of 5700 = 396.15.
            ({"Bruttolohn": "7000", "Freibetrag": "200", "KiStPflicht": "0"}, {
                "Lohnsteuer": [
                    ("Steuerpflichtiger Lohn des Monats", "7.000,00"),
                    ("Freibetrag lt. Lohnsteuerkarte je Monat", "200,00"),
                    ("12 × (7.000,00 + 0,01 − 200,00)", "81.600,12"),
                    ("55,99 + 54 × 1.511", "81.649,99"),
                    ("Vielfaches von 54", "3.888,00"),
                    ("zu versteuerndes Einkommen", "75.653,99"),
                    ("Tabellenstufe", "75.600,00"), ("Progressionszone", "6,75"),
                    ("Steuer", "20.219,00"),
                    ("Lohnsteuer des Monats: 20.219 ÷ 12", "1.684,91")],
                "Kirchensteuer": [("nicht kirchensteuerpflichtig", "0,00")],
                "KVBeitrag": [
                    ("Krankenkasse AOK, Beitragssatz", "13,9 %"),
                    ("Sozialversicherungspflichtiger Lohn", "7.000,00"),
                    ("Beitragsbemessungsgrenze", "5.700,00"),
                    ("Grenze überschritten", "5.700,00"),
                    ("13,9 × 5.700,00 ÷ 2 × 0,0100000001", "396,15")]}),
        ]
        for fall, wege in faelle:
            with self.subTest(fall=fall):
                self.setUp()
                Bedienung(self, "maus").fall(fall)
                for spalte, weg in wege.items():
                    self.schritte(self.rechenweg(spalte), weg, spalte)



if __name__ == "__main__":
    unittest.main(verbosity=2)
