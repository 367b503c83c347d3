"""The case the page shares and prints, in a real headless chromium: a link
holds exactly the case on screen (an emptied takeover field, the master data
it was computed with), a refused value of a link stands refused at its field,
a link that cannot be read opens the start form with a message, nothing is
printed while an input is refused, results of earlier inputs are marked,
labels and help follow the mode, the link is copied and the form reset.

Environment as for seite_test.py. Exits with 77 (skipped) when the page was
not built or chromium is missing.
"""
import os
import sys
import unittest
from urllib.parse import quote

from browser import (By, Keys, WebDriverWait, Browser, ERGEBNIS_LESEN, FALL_SETZEN, rechner,
                     tabelle)

sys.path.insert(0, os.path.join(os.environ.get("KALVORA_SOURCE", ""), "tests", "faelle"))
import faelle  # noqa: E402

SEITE = "file://" + os.path.join(os.environ.get("KALVORA_WEB", ""), "index.html")

BATCH_NAMEN = ["Steuertabelle", "Krankenkasse", "RVPflicht", "Steuerklasse", "Bruttolohn"]


class Link(Browser):
    def oeffnen(self, hash_):
        """The page opened anew at the address (not a change of the fragment)."""
        self.b.get("about:blank")
        self.b.get(SEITE + hash_)
        WebDriverWait(self.b, 30).until(
            lambda b: b.execute_script("return document.body.dataset.bereit === '1'"))

    def ergebnis(self):
        return self.b.execute_script(ERGEBNIS_LESEN)

    def sichtbar(self, id_):
        return self.b.find_element(By.ID, id_).is_displayed()

    def text(self, id_):
        return self.b.find_element(By.ID, id_).text

    def tippen(self, id_, text):
        feld = self.b.find_element(By.ID, id_)
        feld.click()
        feld.send_keys(Keys.CONTROL, "a")
        feld.send_keys(Keys.BACKSPACE)
        if text:
            feld.send_keys(text)

    # ---- a link's values go through the form's reading -------------------
    def test_the_cases_of_both_rechtskreise_from_their_links(self):
        # The cases of the cross-face table that give a Rechtskreis, worked by
        # hand there, opened as links: their figures, or the refused field.
        gerechnet = 0
        for fall in faelle.lesen("Rechtskreis"):
            if fall.netto or not fall.fuer("seite"):
                continue
            with self.subTest(nr=fall.nr):
                self.oeffnen("#" + "&".join(f"{quote(n)}={quote(w)}" for n, w in fall.eingaben.items()))
                ist = self.ergebnis()
                if fall.abgelehnt:
                    self.assertIn("fehler", ist)
                    feld = self.b.find_element(By.ID, "f-" + fall.abgelehnt[0])
                    self.assertEqual(feld.get_attribute("aria-invalid"), "true")
                else:
                    self.assertNotIn("fehler", ist)
                    for spalte, betrag in fall.betraege.items():
                        self.assertEqual(ist[spalte].replace(".", "").replace(",", "."), betrag, spalte)
                    kreis = next(w for n, w in fall.eingaben.items() if n.lower() == "rechtskreis")
                    self.assertEqual(self.text("ergebnis-titel"),
                                     "Ergebnis, Rechtskreis " + kreis.title())
                gerechnet += 1
        self.assertGreaterEqual(gerechnet, 9)

    def test_a_refused_value_of_a_link_stands_refused_at_its_field(self):
        # Each of these the batch tool refuses too; the page computes nothing
        # from it and keeps the text as the link gave it.
        faelle = [("Steuerklasse", "7"), ("Steuerklasse", "III"), ("Krankenkasse", "9"),
                  ("RVPflicht", "2"), ("Steuertabelle", "9"), ("Steuertabelle", "1.0")]
        for name, wert in faelle:
            with self.subTest(name=name, wert=wert):
                fall = {"Steuertabelle": "1", "Krankenkasse": "1", "RVPflicht": "1",
                        "Steuerklasse": "1", "Bruttolohn": "3000", name: wert}
                csv = (",".join(BATCH_NAMEN) + "\n" +
                       ",".join(fall[n] for n in BATCH_NAMEN) + "\n").encode()
                self.assertNotEqual(tabelle(rechner("lohn", csv))[0]["Fehler"], "")
                self.oeffnen(f"#Bruttolohn=3000&{name}={wert}")
                self.assertIn("fehler", self.ergebnis())
                feld = self.b.find_element(By.ID, "f-" + name)
                self.assertEqual(feld.get_attribute("aria-invalid"), "true")
                self.assertTrue(self.sichtbar(f"f-{name}-fehler"))
                self.assertNotEqual(self.text(f"f-{name}-fehler"), "")
                betraege = self.b.execute_script(
                    "return [...document.querySelectorAll('#ergebnis-tafel .betrag')]"
                    ".map(b => b.textContent)")
                self.assertEqual(set(betraege) - {"–"}, set())
                # The link still says what it said.
                self.assertIn(f"{name}={wert}", self.b.current_url)
        # A select shows the value it cannot choose; a choice made ends it.
        self.oeffnen("#Bruttolohn=3000&Steuerklasse=7")
        auswahl = self.b.find_element(By.ID, "f-Steuerklasse")
        self.assertEqual(self.b.execute_script(
            "return arguments[0].selectedOptions[0].textContent", auswahl), "7 (nicht gültig)")
        self.b.execute_script("arguments[0].value = '1';"
                              "arguments[0].dispatchEvent(new Event('change', {bubbles: true}))",
                              auswahl)
        self.assertEqual(self.ergebnis()["Lohnsteuer"], "441,50")
        self.assertEqual(self.b.execute_script(
            "return arguments[0].querySelectorAll('option[data-fremd]').length", auswahl), 0)
        # A link given to the open page (the fragment changed) is read the same way.
        self.b.execute_script("location.hash = '#Bruttolohn=3000&RVPflicht=2'")
        WebDriverWait(self.b, 10).until(lambda b: "fehler" in b.execute_script(ERGEBNIS_LESEN))
        self.assertEqual(self.b.find_element(By.ID, "f-RVPflicht").get_attribute("aria-invalid"),
                         "true")

    def test_a_link_that_cannot_be_read_opens_the_start_form_with_a_message(self):
        for hash_ in ["#Bruttolohn=100%", "#Bruttolohn=%E0%A4%A", "#Bruttolohn=1&Bruttolohn=2",
                      "#modus=seitwaerts", "#=5"]:
            with self.subTest(hash_=hash_):
                self.oeffnen(hash_)
                self.assertFalse(self.sichtbar("laden"))
                self.assertTrue(self.sichtbar("link-meldung"))
                self.assertIn("lässt sich nicht lesen", self.text("link-meldung"))
                self.assertEqual(self.b.find_element(By.ID, "f-Bruttolohn").get_attribute("value"), "")
                # The start form's figures: no wage, nothing deducted.
                self.assertEqual(self.ergebnis()["Nettolohn"], "0,00")
        # A name the form does not have is named; the rest of the case is read.
        self.oeffnen("#Brutolohn=3000&Steuerklasse=3")
        self.assertIn("Brutolohn", self.text("link-meldung"))
        self.assertEqual(self.b.find_element(By.ID, "f-Steuerklasse").get_attribute("value"), "3")

    def test_an_emptied_takeover_field_travels_with_the_link(self):
        self.b.execute_script(FALL_SETZEN, {"Bruttolohn": "3000"})
        self.assertEqual(self.ergebnis()["Lohnsteuer"], "441,50")
        self.b.find_element(By.ID, "f-SteuerpflLohn-abweichend").click()
        self.tippen("f-SteuerpflLohn", "")
        # A taxable wage of 0 (the empty field): no wage tax.
        self.assertEqual(self.ergebnis()["Lohnsteuer"], "0,00")
        adresse = self.b.current_url
        self.oeffnen(adresse[adresse.index("#"):])
        self.assertTrue(self.b.find_element(By.ID, "f-SteuerpflLohn-abweichend").is_selected())
        self.assertEqual(self.b.find_element(By.ID, "f-SteuerpflLohn").get_attribute("value"), "")
        self.assertEqual(self.ergebnis()["Lohnsteuer"], "0,00")

    def test_the_master_data_travel_with_the_link_and_are_offered_where_they_differ(self):
        self.bereich("nav-stamm")
        self.tippen("stamm-KassenSatz1", "14")
        self.b.find_element(By.ID, "stamm-speichern").click()
        self.bereich("nav-netto")
        self.b.execute_script(FALL_SETZEN, {"Bruttolohn": "3000"})
        # The employee's half of 14 % of 3000: 3000 * 0.14 / 2 = 210.00.
        self.assertEqual(self.ergebnis()["KVBeitrag"], "210,00")
        adresse = self.b.current_url
        self.assertIn("KassenSatz1=14", adresse)
        self.assertNotIn("KassenSatz2", adresse)
        # The same master data here: nothing to say.
        self.oeffnen(adresse[adresse.index("#"):])
        self.assertFalse(self.sichtbar("link-stamm"))
        self.assertEqual(self.ergebnis()["KVBeitrag"], "210,00")
        # Under the shipped master data it says so and offers the link's.
        self.b.execute_script("localStorage.clear()")
        self.oeffnen(adresse[adresse.index("#"):])
        self.assertTrue(self.sichtbar("link-stamm"))
        self.assertIn("anderen Stammdaten", self.text("link-stamm"))
        # 3000 * 0.139 / 2 = 208.50 with the shipped 13.9 %.
        self.assertEqual(self.ergebnis()["KVBeitrag"], "208,50")
        self.b.find_element(By.ID, "link-stamm-nehmen").click()
        self.assertEqual(self.ergebnis()["KVBeitrag"], "210,00")
        self.assertFalse(self.sichtbar("link-stamm"))
        self.assertIn("14", self.b.execute_script("return localStorage.getItem('kalvora.Stamm.dat')"))
        # Master data of a link that cannot hold: said, this browser's kept.
        self.b.execute_script("localStorage.clear()")
        self.oeffnen("#Bruttolohn=3000&KassenSatz1=140")
        self.assertIn("nicht in Ordnung", self.text("link-stamm"))
        self.assertFalse(self.sichtbar("link-stamm-nehmen"))
        self.assertEqual(self.ergebnis()["KVBeitrag"], "208,50")

    # ---- printing ---------------------------------------------------------
    def test_nothing_is_printed_while_an_input_is_refused(self):
        self.b.execute_script("window.print = function () { window.gedruckt = true; }")
        self.tippen("f-Bruttolohn", "45")
        self.assertEqual(self.ergebnis()["Bruttolohn"], "45,00")
        # The print-out writes amounts as the 1994 program printed them.
        self.assertIn("45.00", self.b.execute_script(
            "return document.getElementById('ausdruck').textContent"))
        self.b.find_element(By.ID, "f-Bruttolohn").send_keys("OO")
        self.assertIn("fehler", self.ergebnis())
        self.b.find_element(By.ID, "drucken").click()
        self.assertTrue(self.b.execute_script("return window.gedruckt === true"))
        # What the browser prints (Drucken, Ctrl+P or its menu alike).
        self.b.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            blatt = self.b.execute_script("return document.body.innerText")
        finally:
            self.b.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        self.assertIn("Kein Ausdruck: eine Eingabe ist nicht gültig", blatt)
        self.assertNotIn("45,00", blatt)
        self.assertNotIn("45.00", blatt)

    # ---- results of earlier inputs ----------------------------------------
    def test_an_income_tax_list_and_table_pages_of_earlier_inputs_are_marked(self):
        b = self.b
        self.bereich("nav-est")
        b.find_element(By.ID, "est-einkommen").send_keys("30000")
        b.find_element(By.ID, "est-rechnen").click()
        self.assertIsNone(b.find_element(By.ID, "est-liste").get_attribute("data-veraltet"))
        for aendern in [lambda: b.find_element(
                By.CSS_SELECTOR, "input[name=est-tabelle][value='2']").click(),
                lambda: b.find_element(By.ID, "est-einkommen").send_keys("0")]:
            aendern()
            self.assertIsNotNone(b.find_element(By.ID, "est-liste").get_attribute("data-veraltet"))
            self.assertIn("früheren Eingaben", self.text("est-stand"))
            b.find_element(By.ID, "est-rechnen").click()
            self.assertIsNone(b.find_element(By.ID, "est-liste").get_attribute("data-veraltet"))
            self.assertEqual(self.text("est-stand"), "")
        self.bereich("nav-tabellen")
        self.tippen("tab-bis", "100")
        b.find_element(By.ID, "tab-zeigen").click()
        self.assertIsNone(b.find_element(By.ID, "tab-seiten").get_attribute("data-veraltet"))
        self.tippen("tab-bis", "200")
        self.assertIsNotNone(b.find_element(By.ID, "tab-seiten").get_attribute("data-veraltet"))
        self.assertIn("früheren Eingaben", self.text("tab-stand"))

    # ---- words that follow the mode ----------------------------------------
    def test_labels_and_help_follow_the_mode(self):
        self.bereich("nav-brutto")
        self.assertEqual(self.b.find_element(By.CSS_SELECTOR, "label[for=f-Bruttolohn]").text,
                         "Gewünschter Nettolohn")
        hilfe = self.text("f-Bruttolohn-hilfe")
        self.assertTrue(hilfe.startswith("der Nettolohn, der herauskommen soll"), hilfe)
        self.bereich("nav-netto")
        self.assertTrue(self.text("f-Bruttolohn-hilfe").startswith("gesamter Bruttoarbeitslohn"))
        # A case kept with its gross wage beside one with a wanted net wage:
        # each under its own label, in the German form.
        self.b.execute_script(FALL_SETZEN, {"Bruttolohn": "3000"})
        self.b.find_element(By.ID, "festhalten").click()
        self.bereich("nav-brutto")
        self.b.execute_script(FALL_SETZEN, {"Bruttolohn": "2000"})
        zeilen = self.b.execute_script(
            "return [...document.querySelectorAll('#faelle-tafel tr.eingabe')].map(tr => "
            "[...tr.children].map(c => c.textContent))")
        nach = {z[0]: z[1:3] for z in zeilen}
        self.assertEqual(nach["Bruttolohn"], ["3.000,00", "–"])
        self.assertEqual(nach["Gewünschter Nettolohn"], ["–", "2.000,00"])

    # ---- the buttons under the result --------------------------------------
    def test_a_button_copies_the_link_and_one_resets_the_form(self):
        b = self.b
        b.execute_script(FALL_SETZEN, {"Bruttolohn": "3000", "Steuerklasse": "3"})
        b.execute_script("window.kopiert = null; navigator.clipboard.writeText = function (t) {"
                         " window.kopiert = t; return Promise.resolve(); }")
        b.find_element(By.ID, "link-kopieren").click()
        WebDriverWait(b, 5).until(lambda b: b.execute_script("return window.kopiert"))
        self.assertEqual(b.execute_script("return window.kopiert"), b.current_url)
        self.assertIn("Steuerklasse=3", b.current_url)
        self.assertIn("kopiert", self.text("knopf-meldung"))
        # Where the browser refuses, the link stands selected in a field.
        b.execute_script("navigator.clipboard.writeText = function () {"
                         " return Promise.reject(new Error('verboten')); }")
        b.find_element(By.ID, "link-kopieren").click()
        WebDriverWait(b, 5).until(lambda b: b.find_element(By.ID, "link-feld").is_displayed())
        self.assertEqual(b.find_element(By.ID, "link-feld").get_attribute("value"), b.current_url)
        self.assertEqual(self.fokus(), "link-feld")
        b.find_element(By.ID, "zuruecksetzen").click()
        self.assertEqual(b.find_element(By.ID, "f-Steuerklasse").get_attribute("value"), "1")
        self.assertEqual(b.find_element(By.ID, "f-Bruttolohn").get_attribute("value"), "")
        self.assertNotIn("#", b.current_url)
        self.assertEqual(self.ergebnis()["Nettolohn"], "0,00")
        self.assertEqual(self.fokus(), "f-Bruttolohn")


if __name__ == "__main__":
    unittest.main(verbosity=2)
