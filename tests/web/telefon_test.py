"""The page on a phone, for screen readers and in plain words, in a real
headless chromium: the summary that stays in view on a narrow screen, the
polite announcement of a result, the comparison's row labels at 390 px, the
tax classes and lines explained, amounts of a link in the German form, a
disabled "Fall festhalten" that says why, Back through the settled cases and
a CSV run brought into view.

Environment as for seite_test.py. Exits with 77 (skipped) when the page was
not built or chromium is missing.
"""
import os
import tempfile
import unittest

from browser import By, Keys, WebDriverWait, Browser, ERGEBNIS_LESEN, FALL_SETZEN

SEITE = "file://" + os.path.join(os.environ.get("KALVORA_WEB", ""), "index.html")

# The gross wage of 3000 DM a month with the form's start values (class I,
# fund 1, every liability, church tax): the figures of the Why of the page's
# issue, the payout the net wage as nothing is added or deducted.
NETTO_3000 = "1.920,27"

IM_BLICK = """
const r = arguments[0].getBoundingClientRect();
return r.height > 0 && r.top >= 0 && r.bottom <= innerHeight + 0.5;
"""


class Telefon(Browser):
    def fenster(self, breite, hoehe):
        self.b.set_window_size(breite, hoehe)
        innen = self.b.execute_script("return [innerWidth, innerHeight]")
        self.b.set_window_size(2 * breite - innen[0], 2 * hoehe - innen[1])

    def tearDown(self):
        self.fenster(1280, 800)

    def el(self, id_):
        return self.b.find_element(By.ID, id_)

    def im_blick(self, id_):
        return self.b.execute_script(IM_BLICK, self.el(id_))

    def tippen(self, id_, text):
        feld = self.el(id_)
        feld.click()
        feld.send_keys(Keys.CONTROL, "a")
        feld.send_keys(Keys.BACKSPACE)
        feld.send_keys(text)

    # ---- the result in view and announced --------------------------------
    def test_on_a_phone_the_net_wage_and_payout_stay_in_view_while_typing(self):
        self.fenster(390, 844)
        self.tippen("f-Bruttolohn", "3000")
        self.assertTrue(self.im_blick("f-Bruttolohn"))
        self.assertFalse(self.im_blick("ergebnis-tafel"))
        self.assertTrue(self.im_blick("kurz"))
        self.assertEqual(self.el("kurz").text.split("\n"),
                         ["Nettolohn " + NETTO_3000, "Auszahlung " + NETTO_3000])
        # A refused input: no figure in it either.
        self.el("f-Bruttolohn").send_keys("x")
        self.assertEqual(self.el("kurz").text.split("\n"), ["Nettolohn –", "Auszahlung –"])
        self.el("f-Bruttolohn").send_keys(Keys.BACKSPACE)
        # It leads to the result, and gives way once the result is in view.
        self.el("kurz").click()
        WebDriverWait(self.b, 5).until(lambda b: not self.el("kurz").is_displayed())
        self.assertTrue(self.im_blick("ergebnis-tafel") or
                        self.b.execute_script("return document.getElementById('ergebnis')"
                                              ".getBoundingClientRect().top") < 50)
        # Beside the form on a wide screen it is not needed.
        self.fenster(1280, 800)
        self.assertFalse(self.el("kurz").is_displayed())

    def test_a_polite_live_region_says_the_result_once_typing_pauses(self):
        ansage = self.el("ansage")
        self.assertEqual(ansage.get_attribute("aria-live"), "polite")
        # Nothing is said on opening the page, before any input.
        self.b.execute_script("return new Promise(r => setTimeout(r, 1000))")
        self.assertEqual(ansage.get_attribute("textContent"), "")
        self.tippen("f-Bruttolohn", "3000")
        soll = f"Nettolohn {NETTO_3000}, Auszahlung {NETTO_3000}"
        WebDriverWait(self.b, 10).until(lambda b: ansage.get_attribute("textContent") == soll)

    # ---- the comparison at 390 px ------------------------------------------
    def test_on_a_phone_the_comparison_keeps_its_row_labels_in_view(self):
        self.fenster(390, 844)
        self.b.execute_script(FALL_SETZEN, {"Bruttolohn": "3000"})
        self.el("festhalten").click()
        self.b.execute_script(FALL_SETZEN, {"Bruttolohn": "4000"})
        self.el("festhalten").click()
        self.b.execute_script(FALL_SETZEN, {"Bruttolohn": "5000"})
        rollbar = self.el("faelle-tafel")  # a table that scrolls sideways itself
        self.b.execute_script("arguments[0].scrollLeft = arguments[0].scrollWidth", rollbar)
        lage = self.b.execute_script("""
            const box = arguments[0].getBoundingClientRect();
            const th = document.querySelector('#faelle-tafel tr[data-spalte=Nettolohn] th')
              .getBoundingClientRect();
            const td = document.querySelector('#faelle-tafel tr[data-spalte=Nettolohn] td')
              .getBoundingClientRect();
            return [box.left, th.left, th.right, td.left, arguments[0].scrollLeft];""", rollbar)
        kasten_links, th_links, th_rechts, td_links, gerollt = lage
        self.assertGreater(gerollt, 0)
        self.assertAlmostEqual(th_links, kasten_links, delta=1)
        # The first case's column has gone under the label, not beside it.
        self.assertLess(td_links, th_rechts)

    # ---- plain words -------------------------------------------------------
    def test_tax_classes_the_payout_correction_and_the_chamber_are_explained(self):
        klassen = self.b.execute_script(
            "return [...document.querySelectorAll('#f-Steuerklasse option')].map(o => o.textContent)")
        self.assertEqual(klassen, [
            "I – ledig, verwitwet, geschieden oder dauernd getrennt",
            "II – wie I, dazu mit Haushaltsfreibetrag",
            "III – verheiratet, Ehegatte ohne Arbeitslohn oder in V",
            "IV – verheiratet, beide mit Arbeitslohn",
            "V – verheiratet, Ehegatte in III",
            "VI – ein zweites oder weiteres Dienstverhältnis",
            "keine Lohnsteuer"])
        self.assertIn("Auszahlung", self.el("f-AbzugZuzahlung-hilfe").text)
        # The chosen class's description under the control, cut off in it on a phone.
        self.assertEqual(self.el("f-Steuerklasse-hilfe").text,
                         "ledig, verwitwet, geschieden oder dauernd getrennt")
        self.b.execute_script(FALL_SETZEN, {"Steuerklasse": "3"})
        self.assertEqual(self.el("f-Steuerklasse-hilfe").text,
                         "verheiratet, Ehegatte ohne Arbeitslohn oder in V")
        self.tippen("f-Bruttolohn", "3000")
        ak = self.b.find_element(By.CSS_SELECTOR, "[data-spalte=AKBeitrag] .zeilen-hinweis").text
        for wort in ["Saarland", "Bremen", "Stammdaten", "auf 0"]:
            self.assertIn(wort, ak)

    def test_values_the_rules_change_and_unlikely_ones_are_said_at_their_field(self):
        def hinweis(name):
            p = self.el(f"f-{name}-hinweis")
            return p.text if p.is_displayed() else ""
        # A day's table with a count of 0: the program counts one day.
        ist = self.b.execute_script(FALL_SETZEN, {"Steuertabelle": "2", "TageWochen": "0",
                                                  "Bruttolohn": "100"})
        self.assertNotIn("fehler", ist)
        self.assertEqual(hinweis("TageWochen"), "Gerechnet wird mit 1: eine Anzahl 0 zählt als 1.")
        self.b.execute_script(FALL_SETZEN, {"Steuertabelle": "1", "Bruttolohn": "3000"})
        self.assertEqual(hinweis("TageWochen"), "")
        # A negative allowance is taken as 0, and shown so once the field is left.
        self.tippen("f-Freibetrag", "-50")
        self.assertEqual(hinweis("Freibetrag"),
                         "Gerechnet wird mit 0,00: ein negativer Betrag zählt als 0.")
        self.el("f-Freibetrag").send_keys(Keys.TAB)
        self.assertEqual(self.el("f-Freibetrag").get_attribute("value"), "0,00")
        self.assertEqual(hinweis("Freibetrag"),
                         "Gerechnet wird mit 0,00: ein negativer Betrag zählt als 0.")
        # Pensions above the taxable wage (3000 here) are computed as typed.
        self.tippen("f-Versorgungsbezuege", "4000")
        self.assertIn("höher als der steuerpflichtige Lohn (3.000,00)", hinweis("Versorgungsbezuege"))
        self.tippen("f-Versorgungsbezuege", "0")
        self.assertEqual(hinweis("Versorgungsbezuege"), "")
        # A negative gross wage as the 1994 program computed it: no wage tax,
        # health insurance -1000 * 13.9 % / 2 = -69.50.
        self.tippen("f-Bruttolohn", "-1000")
        self.assertIn("negativer Bruttolohn", hinweis("Bruttolohn"))
        ergebnis = self.b.execute_script(ERGEBNIS_LESEN)
        self.assertEqual((ergebnis["Lohnsteuer"], ergebnis["KVBeitrag"]), ("0,00", "-69,50"))
        # A negative insurable wage typed apart.
        self.tippen("f-Bruttolohn", "3000")
        self.assertEqual(hinweis("Bruttolohn"), "")
        self.el("f-SVpflLohn-abweichend").click()
        self.tippen("f-SVpflLohn", "-100")
        self.assertIn("negativ heraus", hinweis("SVpflLohn"))

    def test_amounts_of_a_link_are_shown_in_the_german_form(self):
        self.b.get("about:blank")
        self.b.get(SEITE + "#Bruttolohn=8000&Freibetrag=150&Versorgungsbezuege=-20")
        WebDriverWait(self.b, 30).until(
            lambda b: b.execute_script("return document.body.dataset.bereit === '1'"))
        self.assertEqual(self.el("f-Bruttolohn").get_attribute("value"), "8.000,00")
        self.assertEqual(self.el("f-Freibetrag").get_attribute("value"), "150,00")
        # A value the rules change is shown as taken, with its note.
        self.assertEqual(self.el("f-Versorgungsbezuege").get_attribute("value"), "0,00")
        self.assertIn("negativer Betrag zählt als 0", self.el("f-Versorgungsbezuege-hinweis").text)
        # A reload keeps it: the link holds the value as typed.
        self.b.refresh()
        WebDriverWait(self.b, 30).until(
            lambda b: b.execute_script("return document.body.dataset.bereit === '1'"))
        self.assertIn("negativer Betrag zählt als 0", self.el("f-Versorgungsbezuege-hinweis").text)

    # ---- little things -----------------------------------------------------
    def test_fall_festhalten_is_disabled_with_its_reason_while_an_input_is_refused(self):
        knopf, grund = self.el("festhalten"), self.el("festhalten-grund")
        self.tippen("f-Bruttolohn", "12-3")
        self.assertFalse(knopf.is_enabled())
        self.assertTrue(grund.is_displayed())
        self.assertIn("gültig", grund.text)
        self.assertIn("festhalten-grund", knopf.get_attribute("aria-describedby"))
        self.tippen("f-Bruttolohn", "123")
        self.assertTrue(knopf.is_enabled())
        self.assertFalse(grund.is_displayed())

    def test_back_steps_through_the_settled_cases(self):
        def fall():
            return (self.el("f-Bruttolohn").get_attribute("value"),
                    self.el("f-Steuerklasse").get_attribute("value"))
        self.tippen("f-Bruttolohn", "3000")
        self.el("f-Bruttolohn").send_keys(Keys.TAB)
        self.b.execute_script(
            "const s = document.getElementById('f-Steuerklasse'); s.value = '3';"
            "s.dispatchEvent(new Event('input', {bubbles: true}));"
            "s.dispatchEvent(new Event('change', {bubbles: true}));")
        self.assertEqual(fall(), ("3.000,00", "3"))
        self.b.back()
        WebDriverWait(self.b, 5).until(lambda b: fall()[1] == "1")
        self.assertEqual(fall(), ("3.000,00", "1"))
        self.assertEqual(self.b.execute_script(ERGEBNIS_LESEN)["Nettolohn"], NETTO_3000)
        self.b.back()
        WebDriverWait(self.b, 5).until(lambda b: fall()[0] == "")
        self.b.forward()
        self.b.forward()
        WebDriverWait(self.b, 5).until(lambda b: fall() == ("3.000,00", "3"))

    def test_a_csv_run_brings_its_progress_and_result_into_view(self):
        self.fenster(390, 844)
        self.bereich("nav-csv")
        with tempfile.NamedTemporaryFile("wb", suffix=".csv", delete=False) as d:
            d.write(b"Steuerklasse,Bruttolohn\n1,3000\n")
        try:
            self.el("csv-datei").send_keys(d.name)
            WebDriverWait(self.b, 30).until(lambda b: self.el("csv-laden").is_displayed())
        finally:
            os.remove(d.name)
        self.assertTrue(self.im_blick("csv-laden"))
        self.assertTrue(self.el("csv-meldung").text.startswith("1 Zeile gerechnet"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
