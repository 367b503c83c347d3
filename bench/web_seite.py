"""Figures of the web page in headless chromium: size of the page (raw and
compressed), milliseconds from the last field to the result panel and for a
net-to-gross search, and 100 000 CSV rows computed in the page beside
kalvora-rechner on the same file.

  /usr/bin/python3 bench/web_seite.py build/web build/release/bin/kalvora-rechner
"""
import gzip
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

WEB, RECHNER = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
STAMM = os.path.join(os.path.dirname(__file__), "..", "dist", "Stamm.dat")
ZEILEN = int(os.environ.get("KALVORA_ZEILEN", "100000"))

# The last field of a filled form, Enter, the panel drawn: how long the
# page's own key handler takes, measured inside the page.
LETZTES_FELD = """
const n = arguments[0], ms = [];
for (let i = 0; i < n; i++) {
  const feld = document.getElementById('f-AbzugZuzahlung');
  feld.focus();
  feld.value = String(i % 100);
  feld.dispatchEvent(new Event('input', {bubbles: true}));
  const t0 = performance.now();
  feld.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', bubbles: true, cancelable: true}));
  document.getElementById('ergebnis-tafel').offsetHeight;  // layout of the panel
  ms.push(performance.now() - t0);
}
return ms;
"""

FORMULAR_FUELLEN = """
const werte = arguments[0];
for (const [name, wert] of werte) {
  const f = document.getElementById('f-' + name);
  f.focus(); f.value = wert; f.dispatchEvent(new Event('input', {bubbles: true}));
  f.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', bubbles: true, cancelable: true}));
}
"""


def main():
    for name in ("index.html", "kalvora.js", "kalvora.css"):
        pfad = os.path.join(WEB, name)
        daten = open(pfad, "rb").read()
        print(f"{name:12} {len(daten):8} Bytes, gzip -9 {len(gzip.compress(daten, 9)):8} Bytes")
    alles = b"".join(open(os.path.join(WEB, n), "rb").read() for n in ("index.html", "kalvora.js", "kalvora.css"))
    print(f"{'zusammen':12} {len(alles):8} Bytes, gzip -9 {sum(len(gzip.compress(open(os.path.join(WEB, n), 'rb').read(), 9)) for n in ('index.html', 'kalvora.js', 'kalvora.css')):8} Bytes")

    ablage = tempfile.mkdtemp()
    o = webdriver.ChromeOptions()
    for a in ["--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1280,800"]:
        o.add_argument(a)
    o.binary_location = shutil.which("chromium")
    b = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=o)
    b.set_script_timeout(600)
    try:
        b.get("file://" + os.path.join(WEB, "index.html"))
        WebDriverWait(b, 30).until(lambda b: b.execute_script("return document.body.dataset.bereit === '1'"))
        b.execute_script(FORMULAR_FUELLEN, [["Steuerklasse", "1"], ["Bruttolohn", "4000"],
                                            ["SteuerpflLohn", "4000"], ["SVpflLohn", "4000"]])
        ms = b.execute_script(LETZTES_FELD, 500)
        print(f"letztes Feld bis Ergebnis: Median {statistics.median(ms):.3f} ms, "
              f"90 % {sorted(ms)[int(len(ms) * 0.9)]:.3f} ms, höchstens {max(ms):.3f} ms (500 Mal)")
        b.find_element(By.ID, "nav-brutto").click()
        b.execute_script(FORMULAR_FUELLEN, [["Steuerklasse", "5"], ["Bruttolohn", "2500"]])
        ms = b.execute_script(LETZTES_FELD, 200)
        print(f"Netto->Brutto-Suche bis Ergebnis: Median {statistics.median(ms):.3f} ms, "
              f"90 % {sorted(ms)[int(len(ms) * 0.9)]:.3f} ms, höchstens {max(ms):.3f} ms (200 Mal)")

        z = random.Random(1)
        zeilen = ["Steuerklasse,Kinderfreibetraege,Bruttolohn"]
        zeilen += [f"{z.randint(1, 6)},{z.randint(0, 4)},{z.randint(500, 12000)}.{z.randint(0, 99):02}"
                   for _ in range(ZEILEN)]
        datei = os.path.join(ablage, "faelle.csv")
        with open(datei, "w") as d:
            d.write("\n".join(zeilen) + "\n")
        t0 = time.perf_counter()
        subprocess.run([RECHNER, "--stamm", STAMM, "lohn"], stdin=open(datei, "rb"),
                       stdout=subprocess.DEVNULL, check=True)
        nativ = time.perf_counter() - t0
        b.find_element(By.ID, "nav-csv").click()
        b.find_element(By.ID, "csv-datei").send_keys(datei)
        WebDriverWait(b, 120).until(lambda b: b.find_element(By.ID, "csv-laden").is_displayed())
        seite = float(b.find_element(By.ID, "csv-ablage").get_attribute("data-ms")) / 1000
        print(f"{ZEILEN} CSV-Zeilen lohn: Seite {seite:.2f} s, kalvora-rechner {nativ:.2f} s")
    finally:
        b.quit()
        shutil.rmtree(ablage, ignore_errors=True)


if __name__ == "__main__":
    main()
