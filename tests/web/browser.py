"""What the browser tests share: the environment, kalvora-rechner, a headless
chromium with the built page, and entering a case through the form.

Environment: KALVORA_WEB (folder of the built page), KALVORA_RECHNER (the
native batch calculator), KALVORA_SOURCE (the repository). Importing exits
with 77 (skipped) when the page was not built or chromium is missing.
"""
import csv
import io
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

SKIP = 77
WEB = os.environ.get("KALVORA_WEB", "")
RECHNER = os.environ.get("KALVORA_RECHNER", "")
QUELLE = os.environ.get("KALVORA_SOURCE", "")
STAMM = os.path.join(QUELLE, "dist", "Stamm.dat")

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    print("selenium fehlt (python3-selenium): übersprungen")
    sys.exit(SKIP)

if not os.path.exists(os.path.join(WEB, "kalvora.js")):
    print("die Seite ist nicht gebaut (emscripten fehlt?): übersprungen")
    sys.exit(SKIP)
if not shutil.which("chromedriver") or not (shutil.which("chromium") or shutil.which("chromium-browser")):
    print("chromium oder chromium-driver fehlt: übersprungen")
    sys.exit(SKIP)


# The commands of kalvora-rechner that read master data (--stamm).
MIT_STAMM = ("lohn", "netto", "kurve", "nachweis")


def rechner(befehl, eingabe: bytes = b"", stamm=STAMM, argumente=()):
    vorn = ["--stamm", stamm] if befehl in MIT_STAMM else []
    lauf = subprocess.run([RECHNER, *vorn, befehl, *argumente], input=eingabe,
                          capture_output=True, timeout=120)
    return lauf.stdout


# What a case of a test leaves out, as kalvora-rechner is to read it: the
# page's start values (an empty amount on the page is 0, the count of days 1);
# the taxable and insurable wage follow (empty). kalvora-rechner refuses an
# empty cell where emptiness means nothing.
START = {"Steuertabelle": "1", "TageWochen": "0", "Tabellenart": "1", "Krankenkasse": "1",
         "RVPflicht": "1", "AVPflicht": "1", "PVPflicht": "1", "KiStPflicht": "1",
         "Altersentlastung": "0", "Steuerklasse": "1", "Kinderfreibetraege": "0",
         "Freibetrag": "0", "Versorgungsbezuege": "0", "Bruttolohn": "0", "AbzugZuzahlung": "0",
         "Rechtskreis": "West"}


def zelle(fall, name):
    """The cell of input `name` for kalvora-rechner: the case's value, or START's."""
    wert = fall.get(name)
    return wert if wert not in (None, "") else START.get(name, "")


def tabelle(ausgabe: bytes):
    return list(csv.DictReader(io.StringIO(ausgabe.decode("utf-8"))))


class Browser(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.downloads = tempfile.mkdtemp(prefix="kalvora-web-")
        optionen = webdriver.ChromeOptions()
        for a in ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                  "--window-size=1280,800"]:
            optionen.add_argument(a)
        optionen.add_experimental_option("prefs", {
            "download.default_directory": cls.downloads,
            "download.prompt_for_download": False,
        })
        browser = shutil.which("chromium") or shutil.which("chromium-browser")
        optionen.binary_location = browser
        cls.b = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=optionen)
        cls.b.set_script_timeout(300)
        cls.b.execute_cdp_cmd("Page.setDownloadBehavior",
                              {"behavior": "allow", "downloadPath": cls.downloads})

    @classmethod
    def tearDownClass(cls):
        cls.b.quit()
        shutil.rmtree(cls.downloads, ignore_errors=True)

    def setUp(self):
        # A fresh page with the shipped master data for every test.
        self.b.get("file://" + os.path.join(WEB, "index.html"))
        self.b.execute_script("localStorage.clear()")
        self.b.refresh()
        WebDriverWait(self.b, 30).until(
            lambda b: b.execute_script("return document.body.dataset.bereit === '1'"))

    def bereich(self, knopf):
        self.b.find_element(By.ID, knopf).click()

    def fokus(self):
        return self.b.switch_to.active_element.get_attribute("id")

    def feldwert(self, name):
        return self.b.find_element(By.ID, "f-" + name).get_attribute("value")

    def download(self, name, vorher=()):
        pfad = os.path.join(self.downloads, name)
        ende = time.time() + 20
        while time.time() < ende:
            if os.path.exists(pfad) and not os.path.exists(pfad + ".crdownload"):
                with open(pfad, "rb") as d:
                    daten = d.read()
                os.remove(pfad)
                return daten
            time.sleep(0.05)
        self.fail("kein Download " + name)



# In the page's form of today: the case set control by control, each with the
# events a user's change fires (a choice as its code, a check box from "1",
# an amount as text; a takeover input given a value is entered apart, "" or
# none follows its source; inputs not given keep the page's start). Returns
# the result's lines {column: amount as shown}, or {fehler: the fields'
# messages} while the result is marked out of date.
FALL_SETZEN = """
const fall = arguments[0];
function melden(el) {
  el.dispatchEvent(new Event('input', {bubbles: true}));
  el.dispatchEvent(new Event('change', {bubbles: true}));
}
const felder = Array.from(document.querySelectorAll('#formular select, #formular input'))
  .filter(el => !el.id.endsWith('-abweichend'));
felder.sort((a, b) => (b.id === 'f-Steuertabelle') - (a.id === 'f-Steuertabelle'));
for (const el of felder) {
  const name = el.id.slice(2);
  const wert = fall[name];
  const ab = document.getElementById(el.id + '-abweichend');
  if (ab) { ab.checked = wert !== undefined && wert !== null && wert !== ''; melden(ab); }
  if (wert === undefined || wert === null || (ab && wert === '')) continue;
  if (el.tagName === 'SELECT') {
    const o = Array.from(el.options).find(o => o.value === String(wert) || Number(o.value) === Number(wert));
    if (!o) return {fehler: name + ': keine Wahl ' + wert};
    el.value = o.value;
  } else if (el.type === 'checkbox') {
    el.checked = String(wert) === '1';
  } else {
    el.value = wert;
  }
  melden(el);
}
return ERGEBNIS_LESEN();
function ERGEBNIS_LESEN() {
  const e = document.getElementById('ergebnis');
  if (e.hasAttribute('data-veraltet')) {
    return {fehler: Array.from(document.querySelectorAll('#formular p.fehler'))
      .filter(p => !p.hidden).map(p => p.id + ': ' + p.textContent).join('; ')};
  }
  const tafel = {};
  e.querySelectorAll('#ergebnis-tafel [data-spalte]').forEach(z =>
    tafel[z.dataset.spalte] = z.querySelector('.betrag').textContent.trim());
  tafel.gefunden = e.dataset.gefunden;
  tafel.ms = e.dataset.ms;
  tafel.ausgang = document.getElementById('such-ausgang').textContent;
  return tafel;
}
"""

# The result's lines as shown, as FALL_SETZEN returns them.
ERGEBNIS_LESEN = FALL_SETZEN[FALL_SETZEN.index("function ERGEBNIS_LESEN"):] + "return ERGEBNIS_LESEN();"


def punktzahl(deutsch: str) -> str:
    """An amount as the page shows it ("1.920,27") as the batch tool writes it."""
    return deutsch.replace(".", "").replace(",", ".")
