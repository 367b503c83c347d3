"""The record to file (Berechnungsnachweis) on the page, in a real headless
chromium: shown under the result it holds the sections, steps and figures
kalvora-rechner nachweis writes for the same case; printed, it is the only
thing on the sheets, and the 1994 sheet's print-out does not carry it.
"""
import base64
import os
import subprocess
import tempfile
import unittest

from browser import By, Browser, FALL_SETZEN, rechner
from selenium.webdriver.common.print_page_options import PrintOptions

ZEILEN_LESEN = """
return Array.from(document.querySelectorAll('#nachweis table')).map(t => [
  t.querySelector('caption').textContent,
  Array.from(t.querySelectorAll('tr')).map(tr =>
    Array.from(tr.querySelectorAll('th, td')).map(z => z.textContent))]);
"""


def abschnitte_des_textes(text):
    """The sections of a text record without euro column: (title, [(words,
    figure)]); the figure stands right-aligned in the last 17 of 100 columns,
    a long text goes on in lines that begin with two blanks."""
    abschnitte = []
    zeilen = text.split("\n")
    for i, zeile in enumerate(zeilen):
        if i + 1 < len(zeilen) and zeilen[i + 1].startswith("---"):
            abschnitte.append((zeile, []))
            continue
        if not abschnitte or not zeile or zeile.startswith("---"):
            continue
        schritte = abschnitte[-1][1]
        worte, zahl = zeile[:83].rstrip(), zeile[83:].strip()
        if zeile.startswith("  ") and schritte and schritte[-1][1] == "":
            schritte[-1] = (schritte[-1][0] + " " + worte.strip(), zahl)
        else:
            schritte.append((worte, zahl))
    return abschnitte


class Nachweis(Browser):
    def pdf_text(self):
        optionen = PrintOptions()
        optionen.page_width, optionen.page_height = 21.0, 29.7
        with tempfile.NamedTemporaryFile("wb", suffix=".pdf", delete=False) as d:
            d.write(base64.b64decode(self.b.print_page(optionen)))
        self.addCleanup(os.remove, d.name)
        lauf = subprocess.run(["pdftotext", "-layout", d.name, "-"], capture_output=True,
                              timeout=60, check=True)
        return " ".join(lauf.stdout.decode().split())

    def test_the_record_shown_is_the_batch_tools(self):
        faelle = [
            ({"Steuerklasse": "1", "Bruttolohn": "3000"}, []),
            ({"Steuerklasse": "1", "Steuertabelle": "2", "TageWochen": "5",
              "Kinderfreibetraege": "2", "Bruttolohn": "500"}, []),
            ({"Steuerklasse": "3", "Tabellenart": "2", "Freibetrag": "150",
              "Bruttolohn": "8000"}, []),
            ({"Steuerklasse": "1", "Bruttolohn": "2000"}, ["--netto"]),
        ]
        for fall, netto in faelle:
            with self.subTest(fall=fall, netto=netto):
                self.setUp()
                if netto:
                    self.bereich("nav-brutto")
                self.assertNotIn("fehler", self.b.execute_script(FALL_SETZEN, fall))
                self.b.find_element(By.ID, "nachweis-zeigen").click()
                self.assertTrue(self.b.find_element(By.ID, "nachweis").is_displayed())
                seite = [(titel, [tuple(z) for z in zeilen])
                         for titel, zeilen in self.b.execute_script(ZEILEN_LESEN)]
                spalten = ["Nettolohn" if netto and n == "Bruttolohn" else n for n in fall]
                argumente = [*netto, *[a for n, w in zip(spalten, fall.values())
                                       for a in (f"--{n}", w)]]
                text = rechner("nachweis", argumente=argumente).decode()
                self.assertEqual(seite, abschnitte_des_textes(text))
                self.assertIn("Rechenweg: Lohnsteuer", [t for t, _ in seite])

    def test_printing_prints_the_record_alone(self):
        self.b.execute_script(FALL_SETZEN, {"Steuerklasse": "1", "Bruttolohn": "3000"})
        self.b.find_element(By.ID, "nachweis-euro").click()
        self.b.execute_script("window.print = () => { window.gedruckt = document.body.className; }")
        self.b.find_element(By.ID, "nachweis-drucken").click()
        self.assertIn("druck-nachweis", self.b.execute_script("return window.gedruckt"))
        # The sheets as the browser prints them while the button's class is set.
        self.b.execute_script("document.body.classList.add('druck-nachweis')")
        text = self.pdf_text()
        # 3000 / 1.95583 = 1533.8756 -> 1533.88; 441.50 / 1.95583 -> 225.74
        for wort in ["Berechnungsnachweis", "Eingaben", "Stammdaten", "Ergebnis",
                     "Bruttolohn 3.000,00 1.533,88", "Lohnsteuer 441,50 225,74",
                     "Rechenweg: Lohnsteuer", "Rechenweg: Arbeitskammer", "1,95583 DM je Euro"]:
            self.assertIn(wort, text)
        self.assertNotIn("Bruttoarbeitslohn..", text)  # the 1994 sheet is not on it
        # The 1994 sheet's print-out does not carry the record.
        self.b.execute_script("document.body.classList.remove('druck-nachweis')")
        self.assertNotIn("Berechnungsnachweis", self.pdf_text())


if __name__ == "__main__":
    unittest.main(verbosity=2)
