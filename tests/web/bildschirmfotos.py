"""Screenshots of the page for looking at them (no test): the form, the
result, the direct insurance comparison and a table, on a wide screen
(1280x800) and on a phone (390x844), as PNG files in the folder given.

    KALVORA_WEB=build/web KALVORA_RECHNER=build/test/bin/kalvora-rechner \\
      /usr/bin/python3 tests/web/bildschirmfotos.py build/bildschirmfotos
"""
import os
import sys
import unittest

from browser import By, Keys, Browser, FALL_EINGEBEN

ZIEL = sys.argv.pop(1) if len(sys.argv) > 1 else "bildschirmfotos"
NAMEN = ["Steuertabelle", "TageWochen", "Tabellenart", "Krankenkasse", "RVPflicht",
         "AVPflicht", "PVPflicht", "KiStPflicht", "Altersentlastung", "Steuerklasse",
         "Kinderfreibetraege", "Freibetrag", "Versorgungsbezuege", "Bruttolohn",
         "SteuerpflLohn", "SVpflLohn", "AbzugZuzahlung"]


class Fotos(Browser):
    def foto(self, name, breite, hoehe, element=None):
        self.b.set_window_size(breite, hoehe)
        # The window's inner size: the page as a screen of that size shows it.
        innen = self.b.execute_script("return [innerWidth, innerHeight]")
        self.b.set_window_size(2 * breite - innen[0], 2 * hoehe - innen[1])
        if element:
            self.b.execute_script("arguments[0].scrollIntoView()", self.b.find_element(By.ID, element))
        self.b.save_screenshot(os.path.join(ZIEL, f"{name}-{breite}x{hoehe}.png"))

    def test_fotos(self):
        os.makedirs(ZIEL, exist_ok=True)
        for breite, hoehe in [(1280, 800), (390, 844)]:
            self.setUp()
            self.foto("1-formular", breite, hoehe)
            self.b.execute_script(FALL_EINGEBEN, {"Steuerklasse": "1", "Bruttolohn": "3000",
                                                  "AbzugZuzahlung": "-200"}, NAMEN)
            self.b.execute_script("document.getElementById('ergebnis').focus()")
            self.foto("2-ergebnis", breite, hoehe, "ergebnis")
            self.b.switch_to.active_element.send_keys("v")
            self.b.switch_to.active_element.send_keys("250", Keys.ENTER, "0", Keys.ENTER)
            self.foto("3-vergleich", breite, hoehe, "dv-ergebnis")
            self.bereich("nav-tabellen")
            self.b.execute_script("document.getElementById('tab-von').value = '3000';"
                                  "document.getElementById('tab-bis').value = '3100';")
            self.b.find_element(By.ID, "tab-zeigen").click()
            self.foto("4-tabelle", breite, hoehe)


if __name__ == "__main__":
    unittest.main(verbosity=2)
