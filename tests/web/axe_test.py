"""Accessibility of every area of the page in a real headless chromium:
axe-core (from the npm registry, pinned and checked: axe_holen.py) with all
its rules (WCAG 2.1 A and AA and its best practices) finds no violation, on a
wide screen and on a phone, in
the light and the dark colours; every control is a target of 44 px; on the
phone no area scrolls sideways.
"""
import os
import sys
import tempfile
import unittest

from axe_holen import axe_skript
from browser import By, Browser, FALL_SETZEN, WebDriverWait

# Kept beside the built page (KALVORA_WEB) unless KALVORA_AXE names a folder.
AXE = axe_skript(os.environ.get("KALVORA_AXE") or
                 os.path.join(os.path.dirname(os.environ.get("KALVORA_WEB", ".")), "axe"))
if AXE is None:
    print("axe-core nicht zu bekommen (npm oder die npm-Registry fehlt): übersprungen")
    sys.exit(77)

# Controls on a touch screen smaller than 44 px high: a check box or radio
# button or a file choice counts by its label, the larger target.
KLEINE_ZIELE = """
const klein = [];
document.querySelectorAll('button, select, input, textarea, summary, a[href]').forEach(x => {
  if (x.offsetParent === null) return;
  let ziel = x;
  if (x.type === 'checkbox' || x.type === 'radio' || x.type === 'file')
    ziel = x.closest('label') || document.querySelector('label[for="' + x.id + '"]') || x;
  if (ziel.getBoundingClientRect().height < 44) klein.push(x.id || x.name || x.tagName);
});
return klein;
"""

PRUEFEN = """
const fertig = arguments[arguments.length - 1];
axe.run(document, {resultTypes: ['violations']})
  .then(r => fertig(r.violations.map(v => v.id + ': ' + v.nodes.map(n => n.target.join(' ')).join(', '))))
  .catch(e => fertig(['axe: ' + e]));
"""


class Zugang(Browser):
    def fenster(self, breite, hoehe):
        self.b.set_window_size(breite, hoehe)
        innen = self.b.execute_script("return [innerWidth, innerHeight]")
        self.b.set_window_size(2 * breite - innen[0], 2 * hoehe - innen[1])

    def bereiche(self):
        """Each area in a state that shows what it holds; yields its name."""
        b = self.b
        b.execute_script(FALL_SETZEN, {"Steuerklasse": "3", "Bruttolohn": "3000",
                                       "AbzugZuzahlung": "-200"})
        b.find_element(By.CSS_SELECTOR, "[data-spalte=Lohnsteuer] summary").click()
        b.find_element(By.ID, "festhalten").click()
        b.execute_script(FALL_SETZEN, {"Steuerklasse": "4"})
        b.find_element(By.ID, "vergleich-start").click()
        b.find_element(By.ID, "dv-beitrag").send_keys("250")
        yield "lohn"
        b.execute_script(FALL_SETZEN, {"Bruttolohn": "12-3"})
        yield "lohn mit falscher Eingabe"
        # A link under other master data with a value the form refuses, the
        # link's field shown for copying by hand.
        b.execute_script("location.hash = '#Bruttolohn=3000&KassenSatz1=14&Steuerklasse=7'")
        b.execute_script("navigator.clipboard.writeText = () => Promise.reject(new Error('nein'))")
        b.find_element(By.ID, "link-kopieren").click()
        yield "link mit anderen Stammdaten"
        self.bereich("nav-brutto")
        b.execute_script(FALL_SETZEN, {"Bruttolohn": "2000"})
        yield "netto → brutto"
        self.bereich("nav-est")
        b.execute_script("document.getElementById('est-einkommen').value = '50000\\n1.000.000\\nx'")
        b.find_element(By.ID, "est-rechnen").click()
        yield "est"
        self.bereich("nav-tabellen")
        b.execute_script("document.getElementById('tab-von').value = '3000';"
                         "document.getElementById('tab-bis').value = '3100';")
        b.find_element(By.ID, "tab-zeigen").click()
        yield "tabellen"
        self.bereich("nav-stamm")
        yield "stamm"
        b.execute_script("const f = document.getElementById('stamm-KassenSatz2'); f.value = '140';"
                         "f.dispatchEvent(new Event('input', {bubbles: true}))")
        yield "stamm mit falschem Feld"
        b.find_element(By.ID, "stamm-geliefert").click()
        self.bereich("nav-csv")
        yield "csv"
        with tempfile.NamedTemporaryFile("wb", suffix=".csv", delete=False) as d:
            d.write(b"Steuerklasse,Bruttolohn\n1,3000\n3,x\n")
        try:
            b.find_element(By.ID, "csv-datei").send_keys(d.name)
            WebDriverWait(b, 30).until(lambda b: b.find_element(By.ID, "csv-laden").is_displayed())
        finally:
            os.remove(d.name)
        yield "csv gerechnet"

    def test_no_violation_in_any_area(self):
        befunde = []
        for farben in ["light", "dark"]:
            for breite, hoehe in [(1280, 800), (390, 844)]:
                self.setUp()
                self.b.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                    "features": [{"name": "prefers-color-scheme", "value": farben}]})
                self.fenster(breite, hoehe)
                self.b.execute_script(AXE)
                for bereich in self.bereiche():
                    wo = f"{bereich} {breite}x{hoehe} {farben}"
                    # The chart is drawn a moment after the figures.
                    self.b.execute_script("return new Promise(r => setTimeout(r, 50))")
                    befunde += [wo + ": " + v for v in self.b.execute_async_script(PRUEFEN)]
                    befunde += [wo + ": kleiner als 44 px: " + k
                                 for k in self.b.execute_script(KLEINE_ZIELE)]
                    if breite < 600:
                        breiter = self.b.execute_script(
                            "return document.documentElement.scrollWidth > innerWidth")
                        if breiter:
                            befunde.append(wo + ": scrollt seitwärts")
        self.assertEqual(befunde, [], "\n".join(befunde))


if __name__ == "__main__":
    unittest.main(verbosity=2)
