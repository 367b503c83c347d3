"""Figures of the web page in headless chromium: size of the page (raw and
compressed), milliseconds from a changed input to the updated result (and
the module's share of them; the chart follows a frame later) and for a
net-to-gross search, and 100 000 CSV rows
computed in the page beside kalvora-rechner on the same file, the page's
bytes compared with the program's: the page's time from the file's choice to
the result offered (reading the file in slices, the module, the progress
shown, the result's parts), the module's share of it (the same bytes fed at
once and computed in one go), and kalvora-rechner's (the median of three runs
of the whole program, right before each run of the page, so that both are
measured under the same load); the first run, then the medians of five more.

  /usr/bin/python3 bench/web_seite.py build/web build/release/bin/kalvora-rechner

KALVORA_ZEILEN sets the number of CSV rows (100 000); KALVORA_PROFIL=1 adds
where the last field's time goes (chromium's sampling profiler: the
functions with the most samples of their own).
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

# A changed amount, typed as a user types it (the input event), until the
# result is laid out: the page reads the form, computes and draws the lines.
EINGABE_BIS_ERGEBNIS = """
const n = arguments[0], ms = [];
const feld = document.getElementById('f-AbzugZuzahlung');
for (let i = 0; i < n; i++) {
  feld.value = String(i % 100) + ',50';
  const t0 = performance.now();
  feld.dispatchEvent(new Event('input', {bubbles: true}));
  document.getElementById('ergebnis-tafel').offsetHeight;  // layout of the result
  ms.push(performance.now() - t0);
}
return ms;
"""

# The module alone: the form read from its texts and the pay period computed
# with its lines and Rechenweg, n times.
NUR_MODUL = """
const n = arguments[0], brutto = arguments[1];
const M = Module, r = new M.Rechner();
const texte = [], ab = [];
document.querySelectorAll('#formular select, #formular input').forEach(el => {
  if (el.id.endsWith('-abweichend')) return;
  const nr = r.seitenfelder().find(f => 'f-' + f.name === el.id).nr;
  texte[nr] = el.type === 'checkbox' ? (el.checked ? '1' : '0') : el.value;
  ab[nr] = false;
});
const t0 = performance.now();
for (let i = 0; i < n; i++) {
  texte[16] = String(i % 100);
  const s = M.formularLesen(texte, ab, brutto);
  brutto ? r.netto(s.werte) : r.lohn(s.werte);
}
const ms = (performance.now() - t0) / n;
r.delete();
return ms;
"""

FORMULAR_FUELLEN = """
for (const [name, wert] of arguments[0]) {
  const f = document.getElementById('f-' + name);
  f.value = wert;
  f.dispatchEvent(new Event('input', {bubbles: true}));
}
"""

# The module alone on the CSV file's bytes (arguments[0], a text): fed at
# once, computed in one go, the output taken as it fills; seconds.
CSV_NUR_MODUL = """
const M = Module, bytes = new TextEncoder().encode(arguments[0]), r = new M.Rechner();
const t0 = performance.now();
const l = new M.CsvLauf(r, 'lohn', false, bytes.length);
l.fuettern(bytes);
l.schliessen();
let stand;
while ((stand = l.schritt(1e9)) !== 'fertig') l.ausgabeNehmen();
l.ausgabeNehmen();
const s = (performance.now() - t0) / 1000;
l.delete();
r.delete();
return s;
"""

# The share shown while a file is computed: every text of the message line.
MELDUNGEN_MERKEN = """
window.csvTexte = [];
document.getElementById('csv-laden').hidden = true;
new MutationObserver(() => csvTexte.push(document.getElementById('csv-meldung').textContent))
  .observe(document.getElementById('csv-meldung'), {childList: true, characterData: true, subtree: true});
"""


def groessen():
    roh = gz = 0
    for name in sorted(os.listdir(WEB)):  # everything the page consists of
        daten = open(os.path.join(WEB, name), "rb").read()
        g = len(gzip.compress(daten, 9))
        roh, gz = roh + len(daten), gz + g
        print(f"{name:12} {len(daten):8} Bytes, gzip -9 {g:8} Bytes")
    print(f"{'zusammen':12} {roh:8} Bytes, gzip -9 {gz:8} Bytes (Ziel 400 KB / 150 KB)")


def verteilung(ms):
    return (f"Median {statistics.median(ms):.3f} ms, 90 % {sorted(ms)[int(len(ms) * 0.9)]:.3f} ms, "
            f"höchstens {max(ms):.3f} ms")


def profil(b, skript, *argumente):
    """Runs the script under the sampling profiler; the functions with the
    most samples of their own, with their share."""
    b.execute_cdp_cmd("Profiler.enable", {})
    b.execute_cdp_cmd("Profiler.setSamplingInterval", {"interval": 100})
    b.execute_cdp_cmd("Profiler.start", {})
    b.execute_script(skript, *argumente)
    knoten = b.execute_cdp_cmd("Profiler.stop", {})["profile"]["nodes"]
    eigen = {}
    for k in knoten:
        f = k["callFrame"]
        name = f["functionName"] or "(anonym)"
        if f["url"]:
            name += f" {os.path.basename(f['url'])}:{f['columnNumber']}"
        eigen[name] = eigen.get(name, 0) + k.get("hitCount", 0)
    leerlauf = sum(v for n, v in eigen.items() if n.startswith("(idle)") or n.startswith("(program)"))
    gesamt = sum(eigen.values()) - leerlauf
    for name, n in sorted(eigen.items(), key=lambda x: -x[1])[:15]:
        if not name.startswith("(idle)"):
            print(f"  {100 * n / max(gesamt, 1):5.1f} %  {name}")


def herunterladen(ablage, name):
    pfad = os.path.join(ablage, name)
    ende = time.time() + 120
    while time.time() < ende:
        if os.path.exists(pfad) and not os.path.exists(pfad + ".crdownload"):
            time.sleep(0.2)
            with open(pfad, "rb") as d:
                daten = d.read()
            os.remove(pfad)
            return daten
        time.sleep(0.05)
    raise RuntimeError("kein Download " + name)


def main():
    groessen()
    ablage = tempfile.mkdtemp()
    o = webdriver.ChromeOptions()
    for a in ["--headless=new", "--disable-gpu", "--disable-dev-shm-usage",
              "--window-size=1280,800"] + (["--no-sandbox"] if os.geteuid() == 0 else []):
        o.add_argument(a)
    o.add_experimental_option("prefs", {"download.default_directory": ablage,
                                        "download.prompt_for_download": False})
    o.binary_location = shutil.which("chromium")
    b = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=o)
    b.set_script_timeout(600)
    b.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": ablage})
    try:
        b.get("file://" + os.path.join(WEB, "index.html"))
        WebDriverWait(b, 30).until(lambda b: b.execute_script("return document.body.dataset.bereit === '1'"))
        b.execute_script(FORMULAR_FUELLEN, [["Steuerklasse", "1"], ["Bruttolohn", "4.000,00"]])
        ms = b.execute_script(EINGABE_BIS_ERGEBNIS, 500)
        modul = b.execute_script(NUR_MODUL, 2000, False)
        print(f"geänderte Eingabe bis Ergebnis: {verteilung(ms)} (500 Mal); "
              f"davon Modul (Formular, Rechnung, Zeilen und Rechenweg) {modul:.3f} ms")
        if os.environ.get("KALVORA_PROFIL"):
            profil(b, EINGABE_BIS_ERGEBNIS, 500)
        b.find_element(By.ID, "nav-brutto").click()
        b.execute_script(FORMULAR_FUELLEN, [["Steuerklasse", "5"], ["Bruttolohn", "2500"]])
        ms = b.execute_script(EINGABE_BIS_ERGEBNIS, 200)
        modul = b.execute_script(NUR_MODUL, 500, True)
        print(f"Netto->Brutto-Suche bis Ergebnis: {verteilung(ms)} (200 Mal); davon Modul {modul:.3f} ms")
        b.find_element(By.ID, "nav-netto").click()
        WebDriverWait(b, 10).until(lambda b: b.execute_script(
            "return document.getElementById('kurve').dataset.stand === 'neu'"))
        kurve = float(b.find_element(By.ID, "kurve").get_attribute("data-ms"))
        print(f"Kurve danach (ein Bild später): {kurve:.1f} ms")

        z = random.Random(1)
        zeilen = ["Steuerklasse,Kinderfreibetraege,Bruttolohn"]
        zeilen += [f"{z.randint(1, 6)},{z.randint(0, 4)},{z.randint(500, 12000)}.{z.randint(0, 99):02}"
                   for _ in range(ZEILEN)]
        datei = os.path.join(ablage, "faelle.csv")
        with open(datei, "w") as d:
            d.write("\n".join(zeilen) + "\n")
        def rechner():
            """kalvora-rechner on the file: its output, its seconds (median of three)."""
            sekunden = []
            for _ in range(3):
                t0 = time.perf_counter()
                aus = subprocess.run([RECHNER, "--stamm", STAMM, "lohn"], stdin=open(datei, "rb"),
                                     capture_output=True, check=True).stdout
                sekunden.append(time.perf_counter() - t0)
            return aus, statistics.median(sekunden)

        def seite_rechnen():
            """The file computed in the page: seconds, progress shown, bytes as the program's,
            the module's seconds alone, the program's seconds just before."""
            erwartet, nativ = rechner()
            b.execute_script(MELDUNGEN_MERKEN)
            b.find_element(By.ID, "csv-datei").send_keys(datei)
            WebDriverWait(b, 600).until(lambda b: b.find_element(By.ID, "csv-laden").is_displayed())
            seite = float(b.find_element(By.ID, "csv-ablage").get_attribute("data-ms")) / 1000
            anzeigen = sum(" %" in t for t in b.execute_script("return csvTexte"))
            b.find_element(By.ID, "csv-laden").click()
            gleich = herunterladen(ablage, "faelle-lohn.csv") == erwartet
            modul = b.execute_script(CSV_NUR_MODUL, "\n".join(zeilen) + "\n")
            return seite, anzeigen, gleich, modul, nativ

        def zeile(lauf, seite, anzeigen, gleich, modul, nativ):
            print(f"{ZEILEN} CSV-Zeilen lohn, {lauf}: Seite {seite:.3f} s ({anzeigen} Fortschrittsanzeigen; "
                  f"davon Modul {modul:.3f} s), kalvora-rechner {nativ:.3f} s, Faktor {seite / nativ:.2f}; "
                  f"Bytes {'gleich' if gleich else 'VERSCHIEDEN'}")

        b.find_element(By.ID, "nav-csv").click()
        zeile("erster Lauf", *seite_rechnen())  # the module's code not yet fully compiled
        # Then the medians of five runs, each beside the program's runs just before it.
        laeufe = [seite_rechnen() for _ in range(5)]
        zeile("zweiter Lauf und folgende (Median von 5)",
              statistics.median(x[0] for x in laeufe), statistics.median(x[1] for x in laeufe),
              all(x[2] for x in laeufe), statistics.median(x[3] for x in laeufe),
              statistics.median(x[4] for x in laeufe))
    finally:
        b.quit()
        shutil.rmtree(ablage, ignore_errors=True)


if __name__ == "__main__":
    main()
