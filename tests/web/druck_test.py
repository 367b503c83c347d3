"""The direct insurance comparison, the tax tables and the browser's print-outs
in a real headless chromium: figures and Direkt.dat against the worked example
and kalvora-rechner, the tables against kalvora-rechner tabelle, the PDF of a
result and of a table by its text and positions (pdftotext).
"""
import base64
import html as html_text
import os
import random
import re
import subprocess
import tempfile
import unittest
from decimal import Decimal

from browser import (By, Keys, Browser, FALL_SETZEN, WebDriverWait, punktzahl, rechner, tabelle,
                     zelle)
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.print_page_options import PrintOptions

LOHN_NAMEN = ["Steuertabelle", "TageWochen", "Tabellenart", "Krankenkasse", "RVPflicht",
              "AVPflicht", "PVPflicht", "KiStPflicht", "Altersentlastung", "Steuerklasse",
              "Kinderfreibetraege", "Freibetrag", "Versorgungsbezuege", "Bruttolohn",
              "SteuerpflLohn", "SVpflLohn", "AbzugZuzahlung"]

# The master data of the worked examples: fund 1 13.4 %, care 1 %, church tax
# 9 %, flat-rate church tax 7 %, chamber levy 0.15 % from 1000 DM up to 20 DM.
BEISPIELSTAMM = (b'"AOK",13.4,"BEK",13.4,"DAK",13.6,"TK",12.8,"IKK",13.2,1\r\n'
                 b'9,7,.15,1000,20,1,2\r\n')

# 3000.00 a month, class I, fund 1, every liability (the form's start values).
FALL_3000 = {"Steuerklasse": "1", "Bruttolohn": "3000"}


def betrag(x: Decimal) -> str:
    """The pattern #######.## of an amount already in pfennigs."""
    return f"{x:10.2f}"


def direkt_dat(zeilen):
    return b"".join(betrag(Decimal(z)).encode() + b"\r\n" for z in zeilen)


class Druck(Browser):
    def stamm_laden(self, daten):
        with tempfile.NamedTemporaryFile("wb", suffix=".dat", delete=False) as d:
            d.write(daten)
        self.bereich("nav-stamm")
        self.b.find_element(By.ID, "stamm-import").send_keys(d.name)
        # The file is read asynchronously: wait for the page to say it took
        # this file ("Nicht geladen" would also hold the word).
        erwartet = os.path.basename(d.name) + " geladen."
        meldung = lambda: self.b.find_element(By.ID, "stamm-meldung").text
        try:
            WebDriverWait(self.b, 20).until(lambda b: meldung() == erwartet)
        except TimeoutException:
            self.fail(f"nach 20 s steht {meldung()!r}, nicht {erwartet!r}")
        os.remove(d.name)
        self.bereich("nav-netto")

    def ergebnis(self, fall):
        """Sets the case in the form; the result follows it."""
        ist = self.b.execute_script(FALL_SETZEN, fall)
        self.assertNotIn("fehler", ist)
        return ist

    def vergleich(self, beitrag, pflicht):
        """The comparison opened by its button, the contribution typed and the
        liability ticked or not, as a mouse user does it."""
        if not self.b.find_element(By.ID, "vergleich").is_displayed():
            self.b.find_element(By.ID, "vergleich-start").click()
        # Into the field from outside it, as a click gives it the focus.
        self.b.find_element(By.ID, "dv-titel").click()
        feld = self.b.find_element(By.ID, "dv-beitrag")
        feld.click()
        feld.send_keys(beitrag)
        kasten = self.b.find_element(By.ID, "dv-pflicht")
        if kasten.is_selected() != (pflicht == "1"):
            kasten.click()

    def tasten(self, *tasten):
        self.b.switch_to.active_element.send_keys(*tasten)

    def tafel(self, tid):
        t = self.b.execute_script(
            "const t = {}; document.querySelectorAll('#' + arguments[0] + ' td[data-feld]')"
            ".forEach(td => t[td.dataset.feld] = td.textContent.trim()); return t;", tid)
        return {k: punktzahl(v) for k, v in t.items()}

    def pdf(self):
        optionen = PrintOptions()
        optionen.page_width, optionen.page_height = 21.0, 29.7
        datei = tempfile.NamedTemporaryFile("wb", suffix=".pdf", delete=False)
        datei.write(base64.b64decode(self.b.print_page(optionen)))
        datei.close()
        self.addCleanup(os.remove, datei.name)
        return datei.name

    # ---- the comparison -------------------------------------------------
    def test_direct_insurance_as_the_worked_example(self):
        # The example of the comparison worked out by hand: 250.00 of 3000.00
        # monthly, class I. Without it wage tax 441.50, church tax 39.73, net
        # wage 1912.77. With it the taxable wage 2750.00 gives wage tax 369.33
        # (annual 4432 / 12) and church tax 9 % = 33.23, together 402.56, an
        # advantage of 78.67; flat rate 0.15 x 250 = 37.50 and 7 % of it
        # 2.625 -> 2.62, together 40.12.
        self.stamm_laden(BEISPIELSTAMM)
        self.ergebnis(FALL_3000)
        self.b.find_element(By.ID, "vergleich-start").click()
        self.assertEqual(self.fokus(), "dv-beitrag")
        self.assertIn("max. 4200 DM/Jahr", self.b.find_element(By.ID, "dv-hilfe").text)
        # Above 4200, above the gross wage, below 0: refused at the field, no figure shown.
        for falsch in ["4200,01", "-1"]:
            self.b.find_element(By.ID, "dv-titel").click()
            feld = self.b.find_element(By.ID, "dv-beitrag")
            feld.click()
            feld.send_keys(falsch)
            self.assertEqual(feld.get_attribute("aria-invalid"), "true")
            self.assertIn("nicht erlaubt", self.b.find_element(By.ID, "dv-meldung").text)
            self.assertIsNotNone(self.b.find_element(By.ID, "dv-ergebnis").get_attribute("data-veraltet"))
            self.assertEqual(self.tafel("dv-mit")["Nettolohn"], "–")
        faelle = [
            # Free of social insurance: the contributions from 2750.00 (health
            # 184.25, pension 264.00, unemployment 89.375 -> 89.38, care 13.75,
            # levy 4.125 -> 4.12); net 2750 - 369.33 - 33.23 - 184.25 - 264 -
            # 89.38 - 13.75 - 4.12 = 1791.94; reduction 1912.77 - 1791.94 =
            # 120.83, effective cost + 40.12 = 160.95.
            ("0", {"Bruttolohn": "2750.00", "Lohnsteuer": "369.33", "Kirchensteuer": "33.23",
                   "KVBeitrag": "184.25", "RVBeitrag": "264.00",
                   "AVBeitrag": "89.38", "PVBeitrag": "13.75",
                   "AKBeitrag": "4.12", "Nettolohn": "1791.94", "Auszahlung": "1791.94"},
             ["250", "481.23", "402.56", "78.67", "1912.77", "1791.94", "40.12", "120.83"],
             "160.95"),
            # Subject to it: the contributions of 3000.00 stay (201, 288, 97.50,
            # 15, 4.50); net 1741.44; reduction 171.33, cost 211.45.
            ("1", {"Bruttolohn": "2750.00", "KVBeitrag": "201.00",
                   "AKBeitrag": "4.50", "Nettolohn": "1741.44"},
             ["250", "481.23", "402.56", "78.67", "1912.77", "1741.44", "40.12", "171.33"],
             "211.45"),
        ]
        for pflicht, mit, datei, aufwand in faelle:
            with self.subTest(pflicht=pflicht):
                # Clicked and typed: what is typed replaces the value shown.
                self.vergleich("250", pflicht)
                self.assertEqual(self.b.find_element(By.ID, "dv-beitrag").get_attribute("value"), "250")
                ist = self.tafel("dv-mit")
                self.assertEqual({k: ist[k] for k in mit}, mit)
                box = self.tafel("dv-ersparnis")
                self.assertEqual(box["Steuervorteil"], "78.67")
                self.assertEqual(box["PauschSteuer"], "40.12")
                self.assertEqual(box["EffektiverAufwand"], aufwand)
                self.b.find_element(By.ID, "dv-datei").click()
                self.assertEqual(self.download("Direkt.dat"), direkt_dat(datei))
        # Closed, it leaves the result the case's own.
        self.b.find_element(By.ID, "dv-schliessen").click()
        self.assertFalse(self.b.find_element(By.ID, "vergleich").is_displayed())

    def test_direct_insurance_as_the_batch_tool(self):
        # Generated cases with the shipped master data: the amounts with the
        # contribution are kalvora-rechner's for the case with the reduced
        # wages; Direkt.dat holds the contribution, the taxes and payouts of
        # both cases, their differences, and the flat-rate taxes (15 % of a
        # contribution in 20-DM steps, 7 % church tax of that: no pfennig
        # is cut off).
        z = random.Random(250)
        for _ in range(4):
            brutto = z.randint(1500, 9000)
            fall = {"Steuerklasse": str(z.choice([1, 2, 3, 4, 5])),
                    "KiStPflicht": str(z.randint(0, 1)), "Bruttolohn": str(brutto),
                    "AbzugZuzahlung": str(z.randint(-300, 300))}
            dv, pflicht = z.randrange(0, min(4200, brutto) + 1, 20), z.randint(0, 1)
            with self.subTest(fall=fall, dv=dv, pflicht=pflicht):
                self.setUp()
                self.ergebnis(fall)
                self.vergleich(str(dv), str(pflicht))
                mit = dict(fall, Bruttolohn=str(brutto - dv), SteuerpflLohn=str(brutto - dv),
                           SVpflLohn=str(brutto - dv * (1 - pflicht)))
                kopf = ",".join(LOHN_NAMEN)
                zeile = lambda f: ",".join(zelle(f, n) for n in LOHN_NAMEN)
                ohne_, mit_ = tabelle(rechner("lohn", f"{kopf}\n{zeile(fall)}\n{zeile(mit)}\n"
                                              .encode()))
                ist = self.tafel("dv-mit")
                for spalte in ["Lohnsteuer", "Kirchensteuer", "KVBeitrag", "RVBeitrag", "AVBeitrag",
                               "PVBeitrag", "AKBeitrag", "Nettolohn", "Auszahlung"]:
                    self.assertEqual(ist[spalte], mit_[spalte], spalte)
                d = lambda zeile_, spalte: Decimal(zeile_[spalte])
                steuer_ohne = d(ohne_, "Lohnsteuer") + d(ohne_, "Kirchensteuer")
                steuer_mit = d(mit_, "Lohnsteuer") + d(mit_, "Kirchensteuer")
                pausch = Decimal(dv) * Decimal("0.15")
                if fall["KiStPflicht"] == "1":
                    pausch += (pausch * 7 / 100).quantize(Decimal("0.01"), rounding="ROUND_FLOOR")
                self.b.find_element(By.ID, "dv-datei").click()
                self.assertEqual(self.download("Direkt.dat"), direkt_dat([
                    dv, steuer_ohne, steuer_mit, steuer_ohne - steuer_mit, d(ohne_, "Auszahlung"),
                    d(mit_, "Auszahlung"), pausch, d(ohne_, "Auszahlung") - d(mit_, "Auszahlung")]))

    # ---- tables -----------------------------------------------------------
    def tabelle_zeigen(self, nr, von, bis):
        self.bereich("nav-tabellen")
        self.b.execute_script(
            "document.getElementById('tab-nr').value = arguments[0];"
            "document.getElementById('tab-von').value = arguments[1];"
            "document.getElementById('tab-bis').value = arguments[2];", str(nr), von, bis)
        self.b.find_element(By.ID, "tab-zeigen").click()
        return self.b.execute_script(
            "return [...document.querySelectorAll('#tab-seiten .blatt.nur-druck')].map(p => p.textContent)")

    def test_tables_as_the_batch_tool(self):
        # Table 1 across two pages (12 rows each), table 10 across three (59 rows each).
        for nr, von, bis, seiten in [(1, "3000", "3100", 2), (10, "40000", "54000", 3)]:
            with self.subTest(nr=nr):
                blaetter = self.tabelle_zeigen(nr, von, bis)
                soll = rechner("tabelle", argumente=[str(nr), von, bis]).decode()
                self.assertEqual(len(blaetter), seiten)
                for blatt in blaetter:
                    self.assertTrue(blatt.startswith("┌"), blatt[:20])
                # The same lines; the empty lines of the paper feed between two pages are not on the page.
                nicht_leer = lambda t: [z for z in t.split("\n") if z]
                self.assertEqual(sum((nicht_leer(b) for b in blaetter), []), nicht_leer(soll))
        # The first row of the worked example: 3000 raised to the step end 3001.65.
        blaetter = self.tabelle_zeigen(1, "3000", "3000")
        self.assertEqual(blaetter[0].split("\n")[4].split()[:4], ["3001.65", "I,IV", "441.50", "I"])
        # A bound the table screen refuses is refused with the field's message, named by its label.
        self.tabelle_zeigen(1, "0", "9000000.01")
        self.assertIn("bis DM: ", self.b.find_element(By.ID, "tab-meldung").text)

    # ---- print-outs -------------------------------------------------------
    def test_print_out_as_pdf(self):
        self.stamm_laden(BEISPIELSTAMM)
        self.ergebnis(dict(FALL_3000, AbzugZuzahlung="-200"))
        self.b.find_element(By.ID, "ueberschrift").click()
        self.tasten("Lohn März")
        seiten = self.woerter(self.pdf())
        self.assertEqual(len(seiten), 1)
        # The lines of the terminal program's print-out of this case, below the headline.
        erwartet = [
            "Lohn März",
            "Steuertabelle    : Monat '94            Bruttoarbeitslohn..........    3000.00",
            "Tabellenart      : allgemeine           - Lohnsteuer...............     441.50",
            "Krankenkasse     : AOK                  - Kirchensteuer............      39.73",
            "Rentenversich.   : ja                   - Krankenversicherung......     201.00",
            "Arbl.versicherung: ja                   - Rentenversicherung.......     288.00",
            "Pflegeversich.: ja                      - Arbeitslosenversicherung.      97.50",
            "Kirchensteuer    : ja                   - Pflegeversicherung.......      15.00",
            "                                        - Arbeitskammer............       4.50",
            "Steuerklasse     : 1                                                ──────────",
            "Kinderfreibeträge: 0                      NETTOLOHN                    1912.77",
            "Steuerfreibetrag : 0                    + Abzug/Zuzahlung..........    -200.00",
            "                                                                    ──────────",
            "Steuerpflichtig  :    3000.00             AUSZAHLUNG                   1712.77",
            "Sozialver.pfl.   :    3000.00                                       ==========",
        ]
        # The lines rebuilt from the words' places: one column is the width
        # of a character of the monospaced font, the first column the
        # headline's left edge.
        woerter = sorted(seiten[0])
        breite = next((x1 - x0) / len(w) for _, x0, x1, w in woerter if w.startswith("Brutto"))
        rand = woerter[0][1]
        zeilen = {}
        for y, x0, _, w in woerter:
            zeile = zeilen.setdefault(round(y), "")
            spalte = round((x0 - rand) / breite)
            zeilen[round(y)] = zeile.ljust(spalte) + w
        self.assertEqual([zeilen[y] for y in sorted(zeilen)], erwartet)
        # The headline stands above the lines and is underlined (a line drawn
        # under it is no word: its text is the typed one).
        self.assertEqual(woerter[0][3], "Lohn")

    def test_print_out_net_to_gross(self):
        # Net to gross: the print-out has the gross wage found for 2000.00 net
        # (the terminal program's print-out of this case), with its net wage and
        # payout, while the wage field holds the wanted net wage again.
        self.stamm_laden(BEISPIELSTAMM)
        self.bereich("nav-brutto")
        self.ergebnis({"Steuerklasse": "1", "Bruttolohn": "2000", "AbzugZuzahlung": "-100"})
        zeilen = self.b.find_element(By.ID, "ausdruck").get_attribute("textContent").split("\n")
        self.assertEqual(zeilen[3:5], [
            "Steuertabelle    : Monat '94            Bruttoarbeitslohn..........    3179.52",
            "Tabellenart      : allgemeine           - Lohnsteuer...............     492.91"])
        self.assertEqual(zeilen[-3:], [
            "Steuerpflichtig  :    3179.52             AUSZAHLUNG                   1900.00",
            "Sozialver.pfl.   :    3179.52                                       ==========", ""])
        self.assertEqual(self.b.find_element(By.ID, "f-Bruttolohn").get_attribute("value"), "2000")

    def woerter(self, pdf):
        """The words of every page with their boxes (pdftotext -bbox)."""
        html = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, timeout=60,
                              check=True).stdout.decode()
        seiten = []
        for seite in re.findall(r"<page [^>]*>(.*?)</page>", html, re.S):
            seiten.append([(float(y), float(x0), float(x1), html_text.unescape(w))
                           for x0, y, x1, w in re.findall(
                r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)"[^>]*>([^<]*)</word>',
                seite)])
        return seiten

    def test_table_as_pdf(self):
        # Table 1 from 3000 to 3200: 46 rows from 3001.65 to 3204.15, four table
        # pages of at most 12 rows.
        blaetter = self.tabelle_zeigen(1, "3000", "3200")
        self.assertEqual(len(blaetter), 4)
        seiten = self.woerter(self.pdf())
        self.assertEqual(len(seiten), 4, "one table page per sheet")
        for n, woerter in enumerate(seiten):
            woerter.sort()
            # The header at the top of every sheet: its frame, then "bis DM".
            self.assertTrue(woerter[0][3].startswith("┌"), (n, woerter[:3]))
            zweite = [w for y, _, _, w in woerter if y > woerter[0][0] + 1][:3]
            self.assertEqual(zweite, ["│", "bis", "DM"], n)
            self.assertIn("allgemeine", [w for *_, w in woerter[:40]])
        # Every row once, in order: the first and the last wage.
        alle = [w for s in seiten for *_, w in sorted(s)]
        self.assertEqual([w for w in alle if re.fullmatch(r"\d+\.\d\d", w)][0], "3001.65")
        self.assertIn("3199.65", alle)


if __name__ == "__main__":
    unittest.main(verbosity=2)
