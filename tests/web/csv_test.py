"""The page's CSV area in a real headless chromium: a large file read and
computed in slices, failures that end a run with their reason while the next
file runs, the kinds of file in words with their samples, header names as
the form spells them, formula cells.

Environment as for seite_test.py. Exits with 77 (skipped) when the page was
not built or chromium is missing.
"""
import hashlib
import os
import subprocess
import tempfile
import time
import unittest

from browser import By, WebDriverWait, Browser, MIT_STAMM, RECHNER, STAMM, rechner
from selenium.common.exceptions import (ElementClickInterceptedException,
                                        ElementNotInteractableException)

GROSS_ZEILEN = 20971520  # 200 MB of short rows


class Csv(Browser):
    def setUp(self):
        super().setUp()
        self.bereich("nav-csv")
        self.ordner = tempfile.mkdtemp(prefix="kalvora-csv-")

    def tearDown(self):
        for name in os.listdir(self.ordner):
            os.remove(os.path.join(self.ordner, name))
        os.rmdir(self.ordner)

    def datei(self, name, daten: bytes):
        pfad = os.path.join(self.ordner, name)
        with open(pfad, "wb") as d:
            d.write(daten)
        return pfad

    def meldung(self):
        return self.b.find_element(By.ID, "csv-meldung").text

    def rechnen(self, pfad, warten=60):
        """Chooses the file and waits for the run's end: the message line."""
        b = self.b
        b.find_element(By.ID, "csv-datei").send_keys(pfad)
        WebDriverWait(b, warten).until(
            lambda b: not b.find_element(By.ID, "csv-fortschritt").is_displayed())
        return self.meldung()

    def ergebnis(self, pfad, befehl="lohn"):
        self.b.find_element(By.ID, "csv-laden").click()
        return self.download(os.path.basename(pfad).replace(".csv", "-" + befehl + ".csv"))

    def test_200_mb_of_short_rows_in_slices(self):
        """The file of short rows that ran the page out of memory: read and
        computed in slices, its result (1.5 GB) grows past what the page
        offers as a file and the run is refused with a message; the next
        file runs. A result just under the bound is offered, with the batch
        tool's bytes."""
        pfad = os.path.join(self.ordner, "gross.csv")
        with open(pfad, "wb") as d:
            d.write(b"Steuerklasse,Bruttolohn\n")
            block = b"1,4000.00\n" * 65536
            for _ in range(GROSS_ZEILEN // 65536):
                d.write(block)
            d.write(b"1,4000.00\n" * (GROSS_ZEILEN % 65536))
        meldung = self.rechnen(pfad, warten=600)
        # The module's memory holds a few slices, not the file.
        self.assertLess(self.b.execute_script("return Module.HEAP8.buffer.byteLength"), 64 << 20)
        self.assertEqual(meldung, "Die Rechnung von gross.csv ist abgebrochen: das Ergebnis wird "
                         "größer als 256 MB, mehr kann die Seite nicht als Datei anbieten. Bitte die "
                         "Datei in Teilen rechnen. Eine andere Datei kann gerechnet werden.")
        self.assertFalse(self.b.find_element(By.ID, "csv-laden").is_displayed())
        # 71 bytes a row and the header: 3 600 000 rows give 255.6 MB.
        with open(pfad, "r+b") as d:
            d.truncate(24 + 10 * 3600000)
        self.assertIn("3600000 Zeilen gerechnet", self.rechnen(pfad, warten=300))
        soll = hashlib.sha256()
        with open(pfad, "rb") as ein:
            lauf = subprocess.Popen([RECHNER, "--stamm", STAMM, "lohn"], stdin=ein,
                                    stdout=subprocess.PIPE)
            for stueck in iter(lambda: lauf.stdout.read(1 << 20), b""):
                soll.update(stueck)
            lauf.stdout.close()
            self.assertEqual(lauf.wait(timeout=300), 0)
        self.b.find_element(By.ID, "csv-laden").click()
        ist = os.path.join(self.downloads, "gross-lohn.csv")
        ende = time.time() + 300
        while not os.path.exists(ist) or os.path.exists(ist + ".crdownload"):
            self.assertLess(time.time(), ende, os.listdir(self.downloads))
            time.sleep(0.2)
        h = hashlib.sha256()
        with open(ist, "rb") as d:
            for stueck in iter(lambda: d.read(1 << 20), b""):
                h.update(stueck)
        os.remove(ist)
        self.assertEqual(h.hexdigest(), soll.hexdigest())

    def test_a_fault_ends_the_run(self):
        """A failure inside the module (as when it runs out of memory) and a
        file that goes away while it is read each end the run with the
        reason; the next file runs."""
        b = self.b
        b.execute_script("""
            const alt = Module.CsvLauf.prototype.schritt;
            Module.CsvLauf.prototype.schritt = function () {
              Module.CsvLauf.prototype.schritt = alt;
              throw new WebAssembly.Exception(new WebAssembly.Tag({parameters: []}), []);
            };""")
        pfad = self.datei("a.csv", b"Steuerklasse,Bruttolohn\n1,3000\n")
        meldung = self.rechnen(pfad)
        self.assertIn("Die Rechnung von a.csv ist abgebrochen: dem Rechenwerk fehlt Speicher", meldung)
        self.assertIn("fehler", b.find_element(By.ID, "csv-meldung").get_attribute("class"))
        self.assertIn("1 Zeile gerechnet", self.rechnen(pfad))

        # 40 MB: removed once the first slices are computed.
        weg = self.datei("weg.csv", b"Steuerklasse,Bruttolohn\n" + b"1,3000\n" * (6 << 20))
        b.find_element(By.ID, "csv-datei").send_keys(weg)
        WebDriverWait(b, 30, poll_frequency=0.01).until(
            lambda b: b.find_element(By.ID, "csv-fortschritt").get_attribute("value") not in ("0", None))
        os.remove(weg)
        WebDriverWait(b, 60).until(lambda b: "abgebrochen" in self.meldung())
        self.assertRegex(self.meldung(), "die Datei ist nicht mehr da|kann nicht gelesen werden")
        self.assertIn("1 Zeile gerechnet", self.rechnen(pfad))

        # A run ended on request; while it runs no other file can be chosen.
        # Each step of the module waits 2 ms, so that the run is still going
        # when Abbrechen is clicked however fast the module computes.
        b.execute_script("""
            window.schrittOhnePause = Module.CsvLauf.prototype.schritt;
            Module.CsvLauf.prototype.schritt = function (n) {
              const bis = performance.now() + 2;
              while (performance.now() < bis) {}
              return window.schrittOhnePause.call(this, n);
            };""")
        lang = self.datei("lang.csv", b"Steuerklasse,Bruttolohn\n" + b"1,3000\n" * (6 << 20))
        b.find_element(By.ID, "csv-datei").send_keys(lang)
        self.assertFalse(b.find_element(By.ID, "csv-datei").is_enabled())
        # The run brings its progress into view; the button is clicked once it
        # stands still and nothing lies over it.
        WebDriverWait(b, 10, poll_frequency=0.02,
                      ignored_exceptions=[ElementClickInterceptedException,
                                          ElementNotInteractableException]).until(
            lambda b: b.find_element(By.ID, "csv-abbrechen").click() or True)
        b.execute_script("Module.CsvLauf.prototype.schritt = window.schrittOhnePause;")
        self.assertEqual(self.meldung(), "Die Rechnung von lang.csv ist abgebrochen: auf Wunsch. "
                                         "Eine andere Datei kann gerechnet werden.")
        self.assertFalse(b.find_element(By.ID, "csv-laden").is_displayed())
        self.assertIn("1 Zeile gerechnet", self.rechnen(pfad))

    def test_kinds_in_words_with_a_sample_file(self):
        """Each kind is chosen by what it computes; its columns are named with
        what they hold; its sample file computes without a fault, as the
        batch tool computes it; no message names the batch tool."""
        b = self.b
        titel = [l.text for l in b.find_elements(By.CSS_SELECTOR, "#csv-art label")]
        self.assertEqual(titel, ["Nettolohn aus dem Bruttolohn", "Bruttolohn zu einem Nettolohn",
                                 "Einkommensteuer eines zu versteuernden Einkommens"])
        for befehl, noetig in [("lohn", ["Steuerklasse", "Bruttolohn"]),
                               ("netto", ["Steuerklasse", "Nettolohn"]),
                               ("est", ["ZvE", "Tabelle"])]:
            b.find_element(By.CSS_SELECTOR, f"input[name=csv-befehl][value={befehl}]").click()
            zeilen = [[td.text for td in tr.find_elements(By.TAG_NAME, "td")]
                      for tr in b.find_elements(By.CSS_SELECTOR, "#csv-spalten tr")][1:]
            self.assertEqual([z[0] for z in zeilen if z[2] == "nötig"], noetig)
            self.assertTrue(all(z[1] for z in zeilen), zeilen)
            b.find_element(By.ID, "csv-beispiel").click()
            beispiel = self.download(f"beispiel-{befehl}.csv")
            vorn = ["--stamm", STAMM] if befehl in MIT_STAMM else []
            lauf = subprocess.run([RECHNER, *vorn, befehl], input=beispiel,
                                  capture_output=True, timeout=60)
            self.assertEqual(lauf.returncode, 0, lauf.stderr)
            pfad = self.datei(f"beispiel-{befehl}.csv", beispiel)
            self.assertIn(" Zeilen gerechnet in ", self.rechnen(pfad))
            self.assertEqual(self.ergebnis(pfad, befehl), lauf.stdout)
        b.find_element(By.CSS_SELECTOR, "input[name=csv-befehl][value=est]").click()
        self.rechnen(self.datei("x.csv", b"ZvE,Tabelle\nx,1\n"))
        self.assertEqual(b.find_element(By.ID, "csv-meldungen").text,
                         "Zeile 2, Spalte ZvE: \"x\" ist keine Zahl")
        self.rechnen(self.datei("y.csv", b""))
        self.assertNotIn("kalvora-rechner", b.find_element(By.ID, "csv-meldungen").text)
        self.assertEqual(self.meldung(), "Die Datei kann nicht gerechnet werden.")

    def test_columns_as_the_form_spells_them(self):
        """Header names spelled as on the form, with umlauts in UTF-8 and in
        Windows-1252, name the same columns as in the batch tool."""
        for kodierung in ("utf-8", "cp1252"):
            daten = "Steuerklasse;Kinderfreibeträge;Bruttolohn\r\n3;2;4000,00\r\n".encode(kodierung)
            pfad = self.datei(f"umlaut-{kodierung}.csv", daten)
            self.assertIn("1 Zeile gerechnet in ", self.rechnen(pfad))
            ergebnis = self.ergebnis(pfad)
            self.assertEqual(ergebnis, rechner("lohn", daten))
            self.assertEqual(ergebnis, rechner("lohn", b"Steuerklasse;Kinderfreibetraege;Bruttolohn\r\n"
                                                        b"3;2;4000,00\r\n").replace(
                b"Kinderfreibetraege", "Kinderfreibeträge".encode(kodierung)))

    def test_formula_cells_neutralised(self):
        daten = b"Name,Steuerklasse,Bruttolohn\n=1+2,1,3000\n@SUM(A1),1,-12\n"
        pfad = self.datei("f.csv", daten)
        self.rechnen(pfad)
        self.assertEqual(self.ergebnis(pfad), rechner("lohn", daten))
        self.b.find_element(By.ID, "csv-formeln").click()
        self.rechnen(pfad)
        self.assertEqual(self.ergebnis(pfad), rechner("lohn", daten, argumente=["--formeln-entschaerfen"]))
        self.assertIn(b"\n'=1+2,", rechner("lohn", daten, argumente=["--formeln-entschaerfen"]))


if __name__ == "__main__":
    unittest.main(verbosity=2)
