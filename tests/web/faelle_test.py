"""The cross-face table of cases (tests/faelle/faelle.csv) through the page in
a real headless chromium: each case for the page opened as a link, and the
cases a user can type entered into the form by keys and choices; each gives
the table's figures, or stands refused at the table's field by its rule.

Environment as for seite_test.py. Exits with 77 (skipped) when the page was
not built or chromium is missing.
"""
import csv
import io
import os
import re
import unittest
from urllib.parse import quote

from browser import By, Keys, WebDriverWait, Browser, ERGEBNIS_LESEN, QUELLE, punktzahl

SEITE = "file://" + os.path.join(os.environ.get("KALVORA_WEB", ""), "index.html")
TABELLE = os.path.join(QUELLE, "tests", "faelle", "faelle.csv")

# The table's columns of figures as the page's result lines name them.
ZEILE = {"BruttoGefunden": "Bruttolohn"}


def entschluesseln(text):
    """\\uXXXX is that character; \\xNN (a byte of a file) is no case of the page."""
    if "\\x" in text:
        return None
    return re.sub(r"\\u([0-9a-fA-F]{4})", lambda m: chr(int(m.group(1), 16)), text)


def faelle():
    """The cases for the page: {nr, netto, paare [(name, text)], betraege {column:
    amount} or abgelehnt (field, rule)}."""
    with open(TABELLE, encoding="utf-8") as d:
        text = "".join(z for z in d if not z.startswith("#"))
    for satz in csv.DictReader(io.StringIO(text)):
        flaechen = satz["Flaechen"].split()
        if "alle" not in flaechen and "seite" not in flaechen:
            continue
        paare = []
        for p in satz["Eingaben"].split(" & "):
            name, _, wert = p.partition("=")
            name, wert = entschluesseln(name), entschluesseln(wert)
            wert = "" if wert == "<leer>" else wert
            if name is None or wert is None or wert.startswith("<"):
                break
            paare.append((name, wert))
        else:
            fall = {"nr": satz["Nr"], "netto": satz["Modus"] == "netto", "paare": paare}
            erwartet = satz["Erwartet"]
            if erwartet.startswith("abgelehnt "):
                fall["abgelehnt"] = tuple(erwartet.split()[1:3])
            else:
                fall["betraege"] = dict(p.split("=") for p in erwartet.split(" & "))
            yield fall


class Faelle(Browser):
    def pruefen(self, fall):
        ist = self.b.execute_script(ERGEBNIS_LESEN)
        if "abgelehnt" in fall:
            feld, regel = fall["abgelehnt"]
            steuer = "Bruttolohn" if feld == "Nettolohn" else feld
            self.assertIn("fehler", ist, fall)
            self.assertEqual(self.b.find_element(By.ID, "f-" + steuer).get_attribute("aria-invalid"),
                             "true", fall)
            self.assertEqual(self.b.find_element(By.ID, f"f-{steuer}-fehler")
                             .get_attribute("data-regel"), regel, fall)
            return
        self.assertNotIn("fehler", ist, fall)
        for spalte, betrag in fall["betraege"].items():
            self.assertEqual(punktzahl(ist[ZEILE.get(spalte, spalte)]), betrag, (fall, spalte))

    def test_each_case_opened_as_a_link(self):
        gesehen = 0
        for fall in faelle():
            with self.subTest(nr=fall["nr"]):
                teile = (["modus=brutto"] if fall["netto"] else []) + [
                    quote(n, safe="") + "=" + quote(w, safe="") for n, w in fall["paare"]]
                self.b.get("about:blank")
                self.b.get(SEITE + "#" + "&".join(teile))
                WebDriverWait(self.b, 30).until(
                    lambda b: b.execute_script("return document.body.dataset.bereit === '1'"))
                self.assertFalse(self.b.find_element(By.ID, "link-meldung").is_displayed(), fall)
                self.pruefen(fall)
                gesehen += 1
        self.assertGreaterEqual(gesehen, 25)

    def test_each_case_a_user_can_type_entered_into_the_form(self):
        # A case a user can type: each name a control's, each choice one of
        # its options, each check box 0 or 1; amounts typed key by key.
        gesehen = 0
        for fall in faelle():
            steuer = {}
            for name, wert in fall["paare"]:
                name = "Bruttolohn" if fall["netto"] and name == "Nettolohn" else name
                steuer[name] = wert
            elemente = {n: self.b.find_elements(By.ID, "f-" + n) for n in steuer}
            if not all(elemente.values()):
                continue
            art = {n: (e[0].tag_name, e[0].get_attribute("type")) for n, e in elemente.items()}
            moeglich = True
            for n, w in steuer.items():
                if art[n][0] == "select":
                    werte = [o.get_attribute("value") for o in elemente[n][0]
                             .find_elements(By.TAG_NAME, "option")]
                    moeglich = moeglich and w in werte
                elif art[n][1] == "checkbox":
                    moeglich = moeglich and w in ("0", "1")
            if not moeglich:
                continue
            with self.subTest(nr=fall["nr"]):
                self.setUp()
                if fall["netto"]:
                    self.bereich("nav-brutto")
                # The period first: it decides which fields are asked.
                for n in sorted(steuer, key=lambda n: n != "Steuertabelle"):
                    w = steuer[n]
                    el = self.b.find_element(By.ID, "f-" + n)
                    ab = self.b.find_elements(By.ID, f"f-{n}-abweichend")
                    if ab and not ab[0].is_selected():
                        ab[0].click()
                    if art[n][0] == "select":
                        el.find_element(By.CSS_SELECTOR, f"option[value='{w}']").click()
                    elif art[n][1] == "checkbox":
                        if el.is_selected() != (w == "1"):
                            el.click()
                    else:
                        el.click()
                        el.send_keys(Keys.CONTROL, "a")
                        el.send_keys(Keys.BACKSPACE)
                        if w:
                            el.send_keys(w)
                self.pruefen(fall)
                gesehen += 1
        self.assertGreaterEqual(gesehen, 15)


if __name__ == "__main__":
    unittest.main(verbosity=2)
