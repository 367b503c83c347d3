"""The page's areas beside the form, in a real headless chromium: the CSV
file (large files in slices, failures that end a run, the kinds of file in
words with their samples, formula cells), the master data (kept in the
browser, storage full, two tabs, a refused record), income tax and tables.

Environment as for seite_test.py. Exits with 77 (skipped) when the page was
not built or chromium is missing.
"""
import hashlib
import os
import random
import subprocess
import tempfile
import time
import unittest

from browser import By, WebDriverWait, Browser, RECHNER, STAMM, WEB, rechner, tabelle

GROSS_ZEILEN = 20971520  # 200 MB of short rows


class Csv(Browser):
    def setUp(self):
        super().setUp()
        self.bereich("nav-csv")
        self.ordner = tempfile.mkdtemp(prefix="kalvora-csv-")

    def tearDown(self):
        for name in os.listdir(self.ordner):
            os.remove(os.path.join(self.ordner, name))
        os.rmdir(self.ordner)

    def datei(self, name, daten: bytes):
        pfad = os.path.join(self.ordner, name)
        with open(pfad, "wb") as d:
            d.write(daten)
        return pfad

    def meldung(self):
        return self.b.find_element(By.ID, "csv-meldung").text

    def rechnen(self, pfad, warten=60):
        """Chooses the file and waits for the run's end: the message line."""
        b = self.b
        b.find_element(By.ID, "csv-datei").send_keys(pfad)
        WebDriverWait(b, warten).until(
            lambda b: not b.find_element(By.ID, "csv-fortschritt").is_displayed())
        return self.meldung()

    def ergebnis(self, pfad, befehl="lohn"):
        self.b.find_element(By.ID, "csv-laden").click()
        return self.download(os.path.basename(pfad).replace(".csv", "-" + befehl + ".csv"))

    def test_200_mb_kurze_zeilen_in_scheiben(self):
        """The file of short rows that ran the page out of memory: read and
        computed in slices, its result (1.5 GB) grows past what the page
        offers as a file and the run is refused with a message; the next
        file runs. A result just under the bound is offered, with the batch
        tool's bytes."""
        pfad = os.path.join(self.ordner, "gross.csv")
        with open(pfad, "wb") as d:
            d.write(b"Steuerklasse,Bruttolohn\n")
            block = b"1,4000.00\n" * 65536
            for _ in range(GROSS_ZEILEN // 65536):
                d.write(block)
            d.write(b"1,4000.00\n" * (GROSS_ZEILEN % 65536))
        meldung = self.rechnen(pfad, warten=600)
        self.assertEqual(meldung, "Die Rechnung von gross.csv ist abgebrochen: das Ergebnis wird "
                         "größer als 256 MB, mehr kann die Seite nicht als Datei anbieten. Bitte die "
                         "Datei in Teilen rechnen. Eine andere Datei kann gerechnet werden.")
        self.assertFalse(self.b.find_element(By.ID, "csv-laden").is_displayed())
        # 71 bytes a row and the header: 3 600 000 rows give 255.6 MB.
        with open(pfad, "r+b") as d:
            d.truncate(24 + 10 * 3600000)
        self.assertIn("3600000 Zeilen gerechnet", self.rechnen(pfad, warten=300))
        soll = hashlib.sha256()
        with open(pfad, "rb") as ein:
            lauf = subprocess.Popen([RECHNER, "--stamm", STAMM, "lohn"], stdin=ein,
                                    stdout=subprocess.PIPE)
            for stueck in iter(lambda: lauf.stdout.read(1 << 20), b""):
                soll.update(stueck)
            lauf.stdout.close()
            self.assertEqual(lauf.wait(timeout=300), 0)
        self.b.find_element(By.ID, "csv-laden").click()
        ist = os.path.join(self.downloads, "gross-lohn.csv")
        ende = time.time() + 300
        while not os.path.exists(ist) or os.path.exists(ist + ".crdownload"):
            self.assertLess(time.time(), ende, os.listdir(self.downloads))
            time.sleep(0.2)
        h = hashlib.sha256()
        with open(ist, "rb") as d:
            for stueck in iter(lambda: d.read(1 << 20), b""):
                h.update(stueck)
        os.remove(ist)
        self.assertEqual(h.hexdigest(), soll.hexdigest())

    def test_ein_fehler_beendet_den_lauf(self):
        """A failure inside the module (as when it runs out of memory) and a
        file that goes away while it is read each end the run with the
        reason; the next file runs."""
        b = self.b
        b.execute_script("""
            const alt = Module.CsvLauf.prototype.schritt;
            Module.CsvLauf.prototype.schritt = function () {
              Module.CsvLauf.prototype.schritt = alt;
              throw new WebAssembly.Exception(new WebAssembly.Tag({parameters: []}), []);
            };""")
        pfad = self.datei("a.csv", b"Bruttolohn\n3000\n")
        meldung = self.rechnen(pfad)
        self.assertIn("Die Rechnung von a.csv ist abgebrochen: dem Rechenwerk fehlt Speicher", meldung)
        self.assertIn("fehler", b.find_element(By.ID, "csv-meldung").get_attribute("class"))
        self.assertIn("1 Zeilen gerechnet", self.rechnen(pfad))

        # 40 MB: removed once the first slices are computed.
        weg = self.datei("weg.csv", b"Bruttolohn\n" + b"3000\n" * (8 << 20))
        b.find_element(By.ID, "csv-datei").send_keys(weg)
        WebDriverWait(b, 30, poll_frequency=0.01).until(
            lambda b: b.find_element(By.ID, "csv-fortschritt").get_attribute("value") not in ("0", None))
        os.remove(weg)
        WebDriverWait(b, 60).until(lambda b: "abgebrochen" in self.meldung())
        self.assertRegex(self.meldung(), "die Datei ist nicht mehr da|kann nicht gelesen werden")
        self.assertIn("1 Zeilen gerechnet", self.rechnen(pfad))

        # A run ended on request; while it runs no other file can be chosen.
        lang = self.datei("lang.csv", b"Bruttolohn\n" + b"3000\n" * (8 << 20))
        b.find_element(By.ID, "csv-datei").send_keys(lang)
        self.assertFalse(b.find_element(By.ID, "csv-datei").is_enabled())
        b.find_element(By.ID, "csv-abbrechen").click()
        self.assertEqual(self.meldung(), "Die Rechnung von lang.csv ist abgebrochen: auf Wunsch. "
                                         "Eine andere Datei kann gerechnet werden.")
        self.assertFalse(b.find_element(By.ID, "csv-laden").is_displayed())
        self.assertIn("1 Zeilen gerechnet", self.rechnen(pfad))

    def test_arten_in_worten_mit_beispieldatei(self):
        """Each kind is chosen by what it computes; its columns are named with
        what they hold; its sample file computes without a fault, as the
        batch tool computes it; no message names the batch tool."""
        b = self.b
        titel = [l.text for l in b.find_elements(By.CSS_SELECTOR, "#csv-art label")]
        self.assertEqual(titel, ["Nettolohn aus dem Bruttolohn", "Bruttolohn zu einem Nettolohn",
                                 "Einkommensteuer eines zu versteuernden Einkommens"])
        for befehl, noetig in [("lohn", ["Bruttolohn"]), ("netto", ["Nettolohn"]),
                               ("est", ["ZvE", "Tabelle"])]:
            b.find_element(By.CSS_SELECTOR, f"input[name=csv-befehl][value={befehl}]").click()
            zeilen = [[td.text for td in tr.find_elements(By.TAG_NAME, "td")]
                      for tr in b.find_elements(By.CSS_SELECTOR, "#csv-spalten tr")][1:]
            self.assertEqual([z[0] for z in zeilen if z[2] == "nötig"], noetig)
            self.assertTrue(all(z[1] for z in zeilen), zeilen)
            b.find_element(By.ID, "csv-beispiel").click()
            beispiel = self.download(f"beispiel-{befehl}.csv")
            lauf = subprocess.run([RECHNER, "--stamm", STAMM, befehl], input=beispiel,
                                  capture_output=True, timeout=60)
            self.assertEqual(lauf.returncode, 0, lauf.stderr)
            pfad = self.datei(f"beispiel-{befehl}.csv", beispiel)
            self.assertIn(" Zeilen gerechnet in ", self.rechnen(pfad))
            self.assertEqual(self.ergebnis(pfad, befehl), lauf.stdout)
        b.find_element(By.CSS_SELECTOR, "input[name=csv-befehl][value=est]").click()
        self.rechnen(self.datei("x.csv", b"ZvE,Tabelle\nx,1\n"))
        self.assertEqual(b.find_element(By.ID, "csv-meldungen").text,
                         "Zeile 2, Spalte ZvE: \"x\" ist keine Zahl")
        self.rechnen(self.datei("y.csv", b""))
        self.assertNotIn("kalvora-rechner", b.find_element(By.ID, "csv-meldungen").text)
        self.assertEqual(self.meldung(), "Die Datei kann nicht gerechnet werden.")

    def test_spalten_wie_das_formular_sie_schreibt(self):
        """Header names spelled as on the form, with umlauts in UTF-8 and in
        Windows-1252, name the same columns as in the batch tool."""
        for kodierung in ("utf-8", "cp1252"):
            daten = "Steuerklasse;Kinderfreibeträge;Bruttolohn\r\n3;2;4000,00\r\n".encode(kodierung)
            pfad = self.datei(f"umlaut-{kodierung}.csv", daten)
            self.assertIn("1 Zeilen gerechnet in ", self.rechnen(pfad))
            ergebnis = self.ergebnis(pfad)
            self.assertEqual(ergebnis, rechner("lohn", daten))
            self.assertEqual(ergebnis, rechner("lohn", b"Steuerklasse;Kinderfreibetraege;Bruttolohn\r\n"
                                                        b"3;2;4000,00\r\n").replace(
                b"Kinderfreibetraege", "Kinderfreibeträge".encode(kodierung)))

    def test_formeln_entschaerfen(self):
        daten = b"Name,Bruttolohn\n=1+2,3000\n@SUM(A1),-12\n"
        pfad = self.datei("f.csv", daten)
        self.rechnen(pfad)
        self.assertEqual(self.ergebnis(pfad), rechner("lohn", daten))
        self.b.find_element(By.ID, "csv-formeln").click()
        self.rechnen(pfad)
        self.assertEqual(self.ergebnis(pfad), rechner("lohn", daten, argumente=["--formeln-entschaerfen"]))
        self.assertIn(b"\n'=1+2,", rechner("lohn", daten, argumente=["--formeln-entschaerfen"]))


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

    def test_in_worten_mit_auswahl_und_namenslaenge(self):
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

    def test_gemerkter_satz_beim_start(self):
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

    def test_speicher_voll(self):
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

    def test_zwei_fenster(self):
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

    def test_laden_ueber_64_kb_und_unlesbare_datei(self):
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

    def test_frage_vor_verworfenen_aenderungen(self):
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


def deutsch(zahl: str) -> str:
    """The batch tool's number as the page shows it: "1234567.50" -> "1.234.567,50"."""
    ganz, _, bruch = zahl.partition(".")
    zeichen = "-" if ganz.startswith("-") else ""
    ganz = ganz.lstrip("-")
    gruppen = []
    while len(ganz) > 3:
        gruppen.insert(0, ganz[-3:])
        ganz = ganz[:-3]
    return zeichen + ".".join([ganz] + gruppen) + ("," + bruch if bruch else "")


# The first rows of tables 8 (36 000 DM) and 9 (30 000 DM) as the screen
# shows them: the printed row ("  36019.99 I,IV    5844.00 ...") with each
# amount grouped and its decimal comma, ending in its column.
TabelleFuerDenSchirmErwartet = {
    "8": " 36.019,99 I,IV   5.844,00    I   5.312,00   4.793,00   4.287,00   3.794,00   3.313,00   2.846,00",
    "9": "       29.970              30.023            5.354",
}


class EstUndTabellen(Browser):
    def est(self, tabelle_, text):
        b = self.b
        self.bereich("nav-est")
        b.find_element(By.CSS_SELECTOR, f"input[name=est-tabelle][value='{tabelle_}']").click()
        b.execute_script("document.getElementById('est-einkommen').value = arguments[0]", text)
        b.find_element(By.ID, "est-rechnen").click()
        return b.execute_script(
            "return [...document.querySelectorAll('#est-ergebnis tr')]"
            ".map(tr => [tr.dataset.zeile || ''].concat([...tr.children].map(td => td.textContent)))")

    def test_einkommensteuer_wie_kalvora_rechner(self):
        """1000 incomes under both tables: the batch tool's figures in the
        German form, each row with the line it was typed on."""
        z = random.Random(9)
        einkommen = [str(z.choice([z.randint(0, 130000), round(z.uniform(0, 2e6), 2)]))
                     for _ in range(1000)]
        einkommen[3] = "12-3"  # refused with the row's message
        for tabelle_ in ("1", "2"):
            zeilen = self.est(tabelle_, "\n".join(einkommen))
            eingabe = ("ZvE,Tabelle\n" + "".join(f'"{e}",{tabelle_}\n' for e in einkommen)).encode()
            soll = tabelle(rechner("est", eingabe))
            # Soft hyphens mark where a narrow screen may break a heading.
            self.assertEqual([t.replace("\u00ad", "") for t in zeilen[0]],
                             ["", "Zu versteuerndes Einkommen (DM)", "Einkommensteuer (DM)",
                              "Tabellenstufe ab (DM)", "Durchschnittssatz (%)"])
            self.assertEqual(len(zeilen) - 1, len(soll))
            for nr, (ist, s) in enumerate(zip(zeilen[1:], soll), 1):
                if s["Fehler"]:
                    # The batch tool counts the header line, the page the lines typed.
                    self.assertEqual(ist, [str(nr), s["ZvE"], s["Fehler"].replace(
                        f"Zeile {nr + 1}, Spalte ZvE", f"Zeile {nr}")])
                else:
                    self.assertEqual(ist, [str(nr), deutsch(f'{float(s["ZvE"]):.2f}'), deutsch(s["ESt"]),
                                           deutsch(s["ZvEStufe"]), deutsch(s["Durchschnittssatz"])])
        self.assertEqual(zeilen[4][2], 'Zeile 4: "12-3" ist keine Zahl')

    def test_tausenderpunkte_und_die_getippte_zeile(self):
        """German numbers typed; the line reported is the line typed, blank
        lines counted. 1 000 000 DM, basic table: the 54 DM step begins at
        18 518 * 54 = 999 972; above 120 041 the tax is 0.53 x - 22 842 =
        529 985.16 - 22 842 = 507 143 DM, 50,71 % of the income."""
        zeilen = self.est("1", "30.000\n60000,50\n\n1.000.000\n\n\nx\n1.000,5")
        self.assertEqual([z[0] for z in zeilen[1:]], ["1", "2", "4", "7", "8"])
        self.assertEqual(zeilen[1][1:3], ["30.000,00", "5.354,00"])
        self.assertEqual(zeilen[3][1:], ["1.000.000,00", "507.143,00", "999.972,00", "50,71"])
        self.assertEqual(zeilen[4][2], 'Zeile 7: "x" ist keine Zahl')
        self.assertEqual(zeilen[5][1], "1.000,50")
        self.assertEqual(self.b.find_element(By.ID, "est-meldung").text,
                         "1 Zeile ist nicht gerechnet, siehe die Liste.")

    def test_liste_drucken_und_390_pixel(self):
        b = self.b
        self.est("2", "\n".join(str(10000 * i + 0.5) for i in range(1, 30)) + "\n1.000.000")
        # Printing shows the list alone: the page as the print medium shows it
        # while the print button's print runs.
        b.execute_script("document.body.classList.add('druck-est')")
        b.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        sichtbar = b.execute_script("""
            return [...document.querySelectorAll('body *')].filter(e => e.offsetParent !== null
              && e.children.length === 0 && e.textContent.trim()).map(e => e.closest('[id]').id)""")
        b.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        b.execute_script("document.body.classList.remove('druck-est')")
        self.assertEqual(set(sichtbar), {"est-titel", "est-ergebnis"})
        b.execute_script("window.print = () => { window.gedruckt = document.body.className; }")
        b.find_element(By.ID, "est-drucken").click()
        self.assertEqual(b.execute_script("return window.gedruckt"), "druck-est")
        self.assertEqual(b.execute_script("return document.body.className"), "")
        # At a phone's width, neither the page nor the list scrolls sideways.
        b.set_window_size(390, 844)
        try:
            breite = b.execute_script("""
                const t = document.getElementById('est-ergebnis');
                return [document.documentElement.scrollWidth, document.documentElement.clientWidth,
                        t.scrollWidth, t.clientWidth]""")
            self.assertLessEqual(breite[0], breite[1], breite)
            self.assertLessEqual(breite[2], breite[3], breite)
        finally:
            b.set_window_size(1280, 800)

    def test_tabellen_aus_dem_modul(self):
        b = self.b
        self.bereich("nav-tabellen")
        namen = [o.text for o in b.find_elements(By.CSS_SELECTOR, "#tab-nr option")]
        self.assertEqual(namen[0], "1 allgemeine Monatslohnsteuertabelle")
        self.assertEqual(namen[4], "5 besondere Monatslohnsteuertabelle")
        self.assertEqual(namen[9], "10 Einkommensteuer Splittingtabelle")
        # German bounds; wage and income tax tables told apart by the module.
        for nr, von, bis, art, erste in [("8", "36.000", "36.100", "lohnsteuer", "36019.99"),
                                         ("9", "30.000,00", "30.100", "einkommensteuer", "29970")]:
            b.execute_script("document.getElementById('tab-nr').value = arguments[0];"
                             "document.getElementById('tab-von').value = arguments[1];"
                             "document.getElementById('tab-bis').value = arguments[2];", nr, von, bis)
            b.find_element(By.ID, "tab-zeigen").click()
            self.assertEqual(b.find_element(By.ID, "tab-seiten").get_attribute("class"), "tab-seiten " + art)
            schirm, druck = b.execute_script(
                "return ['nur-schirm', 'nur-druck'].map(k => document.querySelector("
                "'#tab-seiten .blatt.' + k).textContent)")
            self.assertEqual(druck.split("\n")[4].split()[0], erste)
            # On the screen the same row with German amounts, in the same columns.
            self.assertEqual(schirm.split("\n")[4], TabelleFuerDenSchirmErwartet[nr])
            self.assertFalse(b.find_element(By.CSS_SELECTOR, "#tab-seiten .blatt.nur-druck").is_displayed())
        b.execute_script("document.getElementById('tab-von').value = ''")
        b.find_element(By.ID, "tab-zeigen").click()
        self.assertEqual(b.find_element(By.ID, "tab-meldung").text, 'von DM: "" ist keine Zahl')


if __name__ == "__main__":
    unittest.main(verbosity=2)
