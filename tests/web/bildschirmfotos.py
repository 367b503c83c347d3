"""Screenshots of the page for looking at them (no test): every area, the
net wage form with its result, a Rechenweg, the record to file, cases side by side and the
direct insurance comparison, on a wide screen (1280x800) and on a phone
(390x844), light and dark, as PNG files in the folder given.

    KALVORA_WEB=build/web KALVORA_RECHNER=build/test/bin/kalvora-rechner \\
      /usr/bin/python3 tests/web/bildschirmfotos.py build/bildschirmfotos
"""
import os
import sys
import unittest

from browser import By, Browser, FALL_SETZEN

ZIEL = sys.argv.pop(1) if len(sys.argv) > 1 else "bildschirmfotos"


class Fotos(Browser):
    def foto(self, name, breite, hoehe, element=None):
        self.b.set_window_size(breite, hoehe)
        # The window's inner size: the page as a screen of that size shows it.
        innen = self.b.execute_script("return [innerWidth, innerHeight]")
        self.b.set_window_size(2 * breite - innen[0], 2 * hoehe - innen[1])
        if element:
            self.b.execute_script("arguments[0].scrollIntoView()", self.b.find_element(By.ID, element))
        self.b.execute_script("return new Promise(r => setTimeout(r, 100))")
        self.b.save_screenshot(os.path.join(ZIEL, f"{name}-{breite}x{hoehe}.png"))

    def test_screenshots(self):
        os.makedirs(ZIEL, exist_ok=True)
        for farben in ["light", "dark"]:
            for breite, hoehe in [(1280, 800), (390, 844)]:
                self.setUp()
                self.b.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                    "features": [{"name": "prefers-color-scheme", "value": farben}]})
                n = lambda name: f"{farben}-{name}"
                self.foto(n("1-formular"), breite, hoehe)
                self.b.execute_script(FALL_SETZEN, {"Steuerklasse": "1", "Bruttolohn": "3000",
                                                    "AbzugZuzahlung": "-200"})
                self.b.find_element(By.CSS_SELECTOR, "[data-spalte=Lohnsteuer] summary").click()
                self.foto(n("2-ergebnis"), breite, hoehe, "ergebnis")
                self.b.find_element(By.ID, "nachweis-zeigen").click()
                self.foto(n("2-nachweis"), breite, hoehe, "nachweis")
                self.b.find_element(By.ID, "nachweis-zeigen").click()
                self.b.execute_script(FALL_SETZEN, {"Bruttolohn": "30x0"})
                self.foto(n("3-falsch"), breite, hoehe, "f-Bruttolohn")
                self.b.execute_script(
                    "location.hash = '#Bruttolohn=3000&KassenSatz1=14&Steuerklasse=7'")
                self.foto(n("3-link"), breite, hoehe, "lohn-titel")
                self.b.execute_script("location.hash = ''")
                self.b.execute_script(FALL_SETZEN, {"Bruttolohn": "3000"})
                self.foto(n("3-telefon"), breite, hoehe, "f-Bruttolohn")
                self.b.execute_script(FALL_SETZEN, {"Bruttolohn": "3000"})
                self.b.find_element(By.ID, "festhalten").click()
                self.b.execute_script(FALL_SETZEN, {"Steuerklasse": "3"})
                self.foto(n("4-faelle"), breite, hoehe, "faelle")
                self.b.find_element(By.ID, "vergleich-start").click()
                self.b.find_element(By.ID, "dv-beitrag").send_keys("250")
                self.foto(n("5-vergleich"), breite, hoehe, "vergleich")
                self.foto(n("6-kurve"), breite, hoehe, "kurve")
                self.bereich("nav-brutto")
                self.b.execute_script(FALL_SETZEN, {"Bruttolohn": "2000"})
                self.foto(n("7-netto-brutto"), breite, hoehe, "ergebnis")
                self.bereich("nav-est")
                self.b.execute_script("document.getElementById('est-einkommen').value = '50000\\n1.000.000'")
                self.b.find_element(By.ID, "est-rechnen").click()
                self.foto(n("8-est"), breite, hoehe)
                self.bereich("nav-tabellen")
                self.b.execute_script("document.getElementById('tab-von').value = '3000';"
                                      "document.getElementById('tab-bis').value = '3100';")
                self.b.find_element(By.ID, "tab-zeigen").click()
                self.foto(n("9-tabelle"), breite, hoehe)
                self.bereich("nav-stamm")
                self.foto(n("10-stamm"), breite, hoehe)
                self.bereich("nav-csv")
                self.foto(n("11-csv"), breite, hoehe)


if __name__ == "__main__":
    unittest.main(verbosity=2)
