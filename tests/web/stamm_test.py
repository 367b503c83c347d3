"""The page's master data area in a real headless chromium: the items in
words, the bytes kept in the browser and a kept record loaded at start (or
refused and reported), storage full, two tabs, imports above 64 KB, the
question before changes not taken are dropped.

Environment as for seite_test.py. Exits with 77 (skipped) when the page was
not built or chromium is missing.
"""
import os
import tempfile
import unittest

from browser import By, WebDriverWait, Browser, ERGEBNIS_LESEN, FALL_SETZEN, STAMM, WEB


GELIEFERT = (b'"AOK",13.9,"BEK",13.4,"DAK",13.6,"TK",12.8,"IKK",13.2,0\r\n'
             b'9,7,.15,560,8.55,1,2\r\n')
# The record as the page keeps it: the bytes of Stamm.dat, one character each.
GEMERKT = "return localStorage.getItem('kalvora.Stamm.dat')"
MERKEN = "localStorage.setItem('kalvora.Stamm.dat', arguments[0])"


class Stamm(Browser):
    def setUp(self):
        super().setUp()
        self.bereich("nav-stamm")

    def tearDown(self):
        while len(self.b.window_handles) > 1:
            self.b.switch_to.window(self.b.window_handles[-1])
            self.b.close()
        self.b.switch_to.window(self.b.window_handles[0])
        self.b.execute_script("localStorage.clear()")

    def neu_laden(self):
        self.b.refresh()
        WebDriverWait(self.b, 30).until(
            lambda b: b.execute_script("return document.body.dataset.bereit === '1'"))

    def feld(self, name):
        return self.b.find_element(By.ID, "stamm-" + name)

    def setzen(self, name, wert):
        f = self.feld(name)
        f.clear()
        f.send_keys(wert)

    def meldung(self):
        return self.b.find_element(By.ID, "stamm-meldung").text

    def gespeichert(self):
        return self.b.execute_script(GEMERKT)

    def test_in_words_with_choices_and_name_length(self):
        b = self.b
        labels = [l.text for l in b.find_elements(By.CSS_SELECTOR, "#stamm-formular label")]
        self.assertEqual(labels[:4], ["Krankenkasse 1: Name", "Krankenkasse 1: Beitragssatz in %",
                                      "Krankenkasse 2: Name", "Krankenkasse 2: Beitragssatz in %"])
        self.assertEqual(labels[10:], ["Pflegeversicherung in %", "Kirchensteuer in %",
                                       "pauschale Kirchensteuer in %", "Arbeitskammer: Satz in %",
                                       "Arbeitskammer: ab DM", "Arbeitskammer: höchstens DM",
                                       "Drucker", "Monitor"])
        # Every control has its label; the shipped values in the German form.
        for l in b.find_elements(By.CSS_SELECTOR, "#stamm-formular label"):
            self.assertTrue(b.find_element(By.ID, l.get_attribute("for")).is_displayed())
        self.assertEqual(self.feld("KassenSatz1").get_attribute("value"), "13,9")
        self.assertEqual(self.feld("AKSatz").get_attribute("value"), "0,15")
        self.assertEqual(self.feld("Druckertyp").tag_name, "select")
        self.assertEqual([o.text for o in self.feld("Druckertyp").find_elements(By.TAG_NAME, "option")],
                         ["1 EPSON-Drucker", "2 IBM-Drucker", "3 HP-Laserjet"])
        self.assertEqual(self.feld("Monitortyp").get_attribute("value"), "2")
        # A fund name holds nine characters, as the file does.
        self.setzen("KassenName2", "Betriebskrankenkasse")
        self.assertEqual(self.feld("KassenName2").get_attribute("value"), "Betriebsk")
        self.assertEqual(self.feld("KassenName2").get_attribute("maxlength"), "9")
        # German numbers typed; the printer chosen.
        self.setzen("AKAb", "1.000,50")
        self.feld("Druckertyp").find_element(By.CSS_SELECTOR, "option[value='3']").click()
        b.find_element(By.ID, "stamm-speichern").click()
        self.assertEqual(self.meldung(), "Stammdaten übernommen.")
        self.assertEqual(self.gespeichert().encode("latin-1"),
                         b'"AOK",13.9,"Betriebsk",13.4,"DAK",13.6,"TK",12.8,"IKK",13.2,0\r\n'
                         b'9,7,.15,1000.5,8.55,3,2\r\n')
        self.setzen("PVSatz", "x")
        b.find_element(By.ID, "stamm-speichern").click()
        self.assertEqual(self.meldung(), 'Pflegeversicherung in %: "x" ist keine Zahl')

    def test_each_item_is_checked_at_its_field_and_the_devices_say_what_they_serve(self):
        b = self.b
        # The file's rules, said at the field and by the item's label: a rate
        # lies between 0 and 100, an amount is not negative, a number is one.
        for name, text, grund in [("KassenSatz2", "140", '"140" liegt nicht zwischen 0 und 100'),
                                  ("AKAb", "-5", '"-5" ist negativ'),
                                  ("PVSatz", "x", '"x" ist keine Zahl')]:
            with self.subTest(name=name):
                self.setzen(name, text)
                fehler = b.find_element(By.ID, f"stamm-{name}-fehler")
                self.assertTrue(fehler.is_displayed())
                self.assertEqual(fehler.text, grund)
                self.assertEqual(self.feld(name).get_attribute("aria-invalid"), "true")
                self.assertNotIn(name, fehler.text)
        b.find_element(By.ID, "stamm-speichern").click()
        self.assertTrue(self.meldung().startswith("Krankenkasse 2: Beitragssatz in %: "))
        self.assertEqual(self.fokus(), "stamm-KassenSatz2")
        self.assertIsNone(self.gespeichert())
        self.setzen("KassenSatz2", "14")
        self.assertFalse(b.find_element(By.ID, "stamm-KassenSatz2-fehler").is_displayed())
        # The 1994 device settings in a section of their own, saying whom they serve.
        geraete = b.find_element(By.CSS_SELECTOR, "fieldset[data-gruppe='Geräte des Programms']")
        self.assertIn("nur das Terminalprogramm", geraete.text)
        self.assertEqual(len(geraete.find_elements(By.CSS_SELECTOR, "select")), 2)
        ak = b.find_element(By.CSS_SELECTOR, "fieldset[data-gruppe='Arbeitskammer']")
        self.assertIn("Saarland und Bremen", ak.text)

    def test_stored_record_at_start(self):
        """A kept record (Stamm.dat's bytes) is the one in force after a
        reload; one the program refuses is reported at once, kept as it is,
        and the page computes with the shipped values."""
        b = self.b
        satz = ('"M\x81ller",14.25,"BEK",13.4,"DAK",13.6,"TK",12.8,"IKK",13.2,1.7\r\n'
                '8,6,.2,700,9,2,1\r\n')
        b.execute_script(MERKEN, satz)
        self.neu_laden()
        self.assertEqual(b.find_elements(By.ID, "stamm-hinweis"), [])
        self.bereich("nav-stamm")
        werte = {n: self.feld(n).get_attribute("value")
                 for n in ["KassenName1", "KassenSatz1", "PVSatz", "AKAb", "AKHoechst", "Druckertyp"]}
        self.assertEqual(werte, {"KassenName1": "Müller", "KassenSatz1": "14,25", "PVSatz": "1,7",
                                 "AKAb": "700", "AKHoechst": "9", "Druckertyp": "2"})
        b.find_element(By.ID, "stamm-export").click()
        self.assertEqual(self.download("Stamm.dat"), satz.encode("latin-1"))

        kaputt = '"AOK",13.9,"BEK",x,"DAK"\r\n'
        b.execute_script(MERKEN, kaputt)
        self.neu_laden()
        hinweis = b.find_element(By.ID, "stamm-hinweis")
        self.assertTrue(hinweis.is_displayed())
        self.assertIn("gespeicherten Stammdaten sind nicht in Ordnung", hinweis.text)
        self.assertIn("KassenSatz2", hinweis.text)
        self.assertEqual(self.gespeichert(), kaputt)
        hinweis.find_element(By.TAG_NAME, "button").click()
        self.assertTrue(b.find_element(By.ID, "bereich-stamm").is_displayed())
        self.assertIn("nicht in Ordnung", self.meldung())
        b.find_element(By.ID, "stamm-export").click()
        self.assertEqual(self.download("Stamm.dat"), GELIEFERT)

    def test_a_kept_record_with_a_character_above_a_byte(self):
        """A kept record altered to hold a character above U+00FF ("\u0141",
        whose low byte is "A") is no Stamm.dat: refused at start with the
        note, kept as it is, and the page computes with the shipped values."""
        b = self.b
        satz = GELIEFERT.decode("latin-1").replace("AOK", "\u0141OK").replace("13.9", "14.5")
        b.execute_script(MERKEN, satz)
        self.neu_laden()
        hinweis = b.find_element(By.ID, "stamm-hinweis")
        self.assertIn("gespeicherten Stammdaten sind nicht in Ordnung", hinweis.text)
        # The first character of the record is the quote, the second the U+0141.
        self.assertIn("Die Dateien sind nicht in Ordnung (Stamm.dat: an Stelle 2 steht ein Zeichen, "
                      "das kein Byte ist)", hinweis.text)
        self.assertEqual(self.gespeichert(), satz)
        self.bereich("nav-stamm")
        self.assertEqual(self.feld("KassenName1").get_attribute("value"), "AOK")
        self.assertEqual(self.feld("KassenSatz1").get_attribute("value"), "13,9")

    def test_storage_full(self):
        b = self.b
        b.execute_script("""
            let stueck = 'x'.repeat(1 << 20), n = 0;
            for (;;) {
              try { localStorage.setItem('fueller' + n++, stueck); }
              catch (e) { if (stueck.length < 16) break; stueck = stueck.slice(stueck.length / 2); }
            }""")
        self.setzen("KassenSatz1", "14")
        b.find_element(By.ID, "stamm-speichern").click()
        self.assertEqual(self.meldung(), "Die Stammdaten gelten für diese Seite, sind aber nicht im "
                         "Browser gespeichert: der Speicher des Browsers für diese Seite ist voll. Mit "
                         "„Stamm.dat speichern“ lassen sie sich als Datei sichern.")
        self.assertIn("fehler", b.find_element(By.ID, "stamm-meldung").get_attribute("class"))
        self.assertIsNone(self.gespeichert())
        b.find_element(By.ID, "stamm-export").click()
        self.assertEqual(self.download("Stamm.dat"), GELIEFERT.replace(b"13.9", b"14"))

    def test_two_tabs(self):
        """Tab B's save reaches tab A; A, with changes of its own not taken,
        is told, and its save asks before it overwrites B's."""
        b = self.b
        a_fenster = b.current_window_handle
        b.switch_to.new_window("tab")
        b.get("file://" + os.path.join(WEB, "index.html"))
        WebDriverWait(b, 30).until(lambda b: b.execute_script("return document.body.dataset.bereit === '1'"))
        b_fenster = b.current_window_handle
        self.bereich("nav-stamm")
        self.setzen("KassenSatz1", "15")
        b.find_element(By.ID, "stamm-speichern").click()

        b.switch_to.window(a_fenster)
        WebDriverWait(b, 10).until(lambda b: "anderen Fenster" in self.meldung())
        self.assertEqual(self.meldung(), "In einem anderen Fenster wurden die Stammdaten geändert; "
                                         "sie gelten jetzt auch hier.")
        self.assertEqual(self.feld("KassenSatz1").get_attribute("value"), "15")
        # A changes a value, B saves again, A is told and then asked.
        self.setzen("KassenSatz2", "11")
        b.switch_to.window(b_fenster)
        self.setzen("KassenSatz3", "12")
        b.find_element(By.ID, "stamm-speichern").click()
        von_b = self.gespeichert()
        b.switch_to.window(a_fenster)
        WebDriverWait(b, 10).until(lambda b: "noch nicht übernommen" in self.meldung())
        b.find_element(By.ID, "stamm-speichern").click()
        frage = b.switch_to.alert
        self.assertIn("in einem anderen Fenster geändert", frage.text)
        frage.dismiss()
        self.assertIn("Nicht übernommen", self.meldung())
        self.assertEqual(self.gespeichert(), von_b)
        b.find_element(By.ID, "stamm-speichern").click()
        b.switch_to.alert.accept()
        self.assertEqual(self.meldung(), "Stammdaten übernommen.")
        self.assertIn(",11,", self.gespeichert())

    def test_a_save_in_another_tab_recomputes_the_result_shown(self):
        """Tab A shows 3000 DM with fund 1 at 13,9 %: health insurance
        3000 x 13,9 % / 2 = 208,50. Tab B sets fund 1 to 15 % and saves: A's
        result follows at once, 3000 x 15 % / 2 = 225,00, and its fund choice
        names the new rate."""
        b = self.b
        a_fenster = b.current_window_handle
        self.bereich("nav-netto")
        self.assertEqual(b.execute_script(FALL_SETZEN, {"Bruttolohn": "3000"})["KVBeitrag"], "208,50")
        b.switch_to.new_window("tab")
        b.get("file://" + os.path.join(WEB, "index.html"))
        WebDriverWait(b, 30).until(lambda b: b.execute_script("return document.body.dataset.bereit === '1'"))
        self.bereich("nav-stamm")
        self.setzen("KassenSatz1", "15")
        b.find_element(By.ID, "stamm-speichern").click()
        b.switch_to.window(a_fenster)
        WebDriverWait(b, 10).until(lambda b: b.execute_script(ERGEBNIS_LESEN).get("KVBeitrag") == "225,00")
        kasse = b.find_element(By.CSS_SELECTOR, "#f-Krankenkasse option[value='1']").text
        self.assertIn("15,00 %", kasse)

    def test_loading_over_64_kb_and_an_unreadable_file(self):
        b = self.b
        with tempfile.NamedTemporaryFile("wb", suffix=".dat", delete=False) as d:
            d.write(GELIEFERT + b" " * 65536)
        b.find_element(By.ID, "stamm-import").send_keys(d.name)
        WebDriverWait(b, 10).until(lambda b: "64 KB" in self.meldung())
        self.assertEqual(self.meldung(), "Die Datei ist länger als 65536 Bytes (64 KB) und keine "
                                         "Stammdatendatei; sie wird nicht geladen.")
        os.remove(d.name)
        b.find_element(By.ID, "stamm-import").send_keys(STAMM)
        WebDriverWait(b, 10).until(lambda b: "geladen" in self.meldung())
        self.assertEqual(self.meldung(), "Stamm.dat geladen.")
        # A file the browser cannot read is reported.
        b.execute_script("""FileReader.prototype.readAsArrayBuffer = function () {
            Object.defineProperty(this, 'error', {value: new DOMException('weg', 'NotReadableError')});
            this.onerror(); };""")
        b.find_element(By.ID, "stamm-import").send_keys(STAMM)
        self.assertEqual(self.meldung(), "Stamm.dat wird nicht geladen: die Datei kann nicht gelesen werden.")

    def test_question_before_changes_are_dropped(self):
        b = self.b
        self.setzen("KiStSatz", "8")
        self.bereich("nav-csv")
        frage = b.switch_to.alert
        self.assertEqual(frage.text, "Die geänderten Stammdaten sind noch nicht übernommen. "
                                     "Änderungen verwerfen?")
        frage.dismiss()
        self.assertTrue(b.find_element(By.ID, "bereich-stamm").is_displayed())
        self.assertEqual(self.feld("KiStSatz").get_attribute("value"), "8")
        self.bereich("nav-csv")
        b.switch_to.alert.accept()
        self.assertTrue(b.find_element(By.ID, "bereich-csv").is_displayed())
        self.bereich("nav-stamm")
        self.assertEqual(self.feld("KiStSatz").get_attribute("value"), "9")


if __name__ == "__main__":
    unittest.main(verbosity=2)
