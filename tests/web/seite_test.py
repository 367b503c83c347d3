"""The web page in a real headless chromium (selenium): figures entered
through the form against kalvora-rechner on the same cases and master data,
the keys of the form, Stamm.dat in and out, a CSV file in and out.

Environment: KALVORA_WEB (folder of the built page), KALVORA_RECHNER (the
native batch calculator), KALVORA_SOURCE (the repository). Exits with 77
(skipped) when the page was not built or chromium is missing.
"""
import os
import random
import tempfile
import unittest

from browser import (By, Keys, WebDriverWait, Browser, ERGEBNIS_LESEN, FALL_SETZEN, STAMM,
                     punktzahl, rechner, tabelle, zelle)

LOHN_NAMEN = ["Steuertabelle", "TageWochen", "Tabellenart", "Krankenkasse", "RVPflicht",
              "AVPflicht", "PVPflicht", "KiStPflicht", "Altersentlastung", "Steuerklasse",
              "Kinderfreibetraege", "Freibetrag", "Versorgungsbezuege", "Bruttolohn",
              "SteuerpflLohn", "SVpflLohn", "AbzugZuzahlung", "Rechtskreis"]
BETRAEGE = ["Lohnsteuer", "Kirchensteuer", "KVBeitrag", "RVBeitrag", "AVBeitrag", "PVBeitrag",
            "AKBeitrag", "Nettolohn", "Auszahlung"]


def zufallsfall(z: random.Random):
    """A case the form accepts. '' for a takeover input: it follows its source."""
    tabelle_ = z.choice([1, 1, 1, 2, 3, 4, 0])
    faktor = {0: 1, 1: 1, 2: 1 / 25, 3: 1 / 4, 4: 12}[tabelle_]
    brutto = round(z.uniform(0, 12000) * faktor, 2)
    fall = {
        "Steuertabelle": str(tabelle_),
        "TageWochen": str(z.randint(0, 30)) if tabelle_ in (2, 3) else None,
        "Tabellenart": str(z.randint(1, 4)),
        "Krankenkasse": str(z.randint(0, 5)),
        "RVPflicht": str(z.randint(0, 1)),
        "AVPflicht": str(z.randint(0, 1)),
        "PVPflicht": str(z.randint(0, 1)),
        "KiStPflicht": str(z.randint(0, 1)),
        "Altersentlastung": str(z.randint(0, 1)),
        "Steuerklasse": str(z.randint(0, 6)),
        "Kinderfreibetraege": str(z.randint(0, 8) / 2),
        "Freibetrag": z.choice(["0", str(round(z.uniform(0, 800) * faktor, 2))]),
        "Versorgungsbezuege": z.choice(["0", "0", str(round(brutto * z.uniform(0, 1), 2))]),
        "Bruttolohn": str(brutto),
        "SteuerpflLohn": z.choice(["", "", str(round(brutto * z.uniform(0.5, 1), 2))]),
        "SVpflLohn": z.choice(["", "", str(round(brutto * z.uniform(0.5, 1.2), 2))]),
        "AbzugZuzahlung": z.choice(["0", str(round(z.uniform(-500, 500), 2))]),
        "Rechtskreis": z.choice(["West", "Ost"]),
    }
    return fall


def csv_der_faelle(faelle, namen=LOHN_NAMEN, umbenennen=None):
    zeilen = [",".join(umbenennen.get(n, n) if umbenennen else n for n in namen)]
    for f in faelle:
        zeilen.append(",".join(zelle(f, n) for n in namen))
    return ("\n".join(zeilen) + "\n").encode()


class Seite(Browser):
    # ---- figures ---------------------------------------------------------
    def test_pay_cases_as_the_batch_tool(self):
        z = random.Random(1994)
        faelle = [zufallsfall(z) for _ in range(int(os.environ.get("KALVORA_WEB_FAELLE", "1000")))]
        erwartet = tabelle(rechner("lohn", csv_der_faelle(faelle)))
        self.assertEqual(len(erwartet), len(faelle))
        for nr, (fall, soll) in enumerate(zip(faelle, erwartet)):
            self.assertEqual(soll["Fehler"], "", fall)
            ist = self.b.execute_script(FALL_SETZEN, fall)
            self.assertNotIn("fehler", ist, (nr, fall))
            for spalte in BETRAEGE:
                self.assertEqual(punktzahl(ist[spalte]), soll[spalte], (nr, spalte, fall))

    def test_net_to_gross_search_as_the_batch_tool(self):
        self.bereich("nav-brutto")
        z = random.Random(4711)
        faelle = []
        for _ in range(100):
            f = zufallsfall(z)
            f["Bruttolohn"] = str(round(z.uniform(0, 6000), 2))
            f["SteuerpflLohn"] = f["SVpflLohn"] = None
            faelle.append(f)
        faelle[7]["Bruttolohn"] = "-100"  # below zero: no gross wage reaches it
        namen = [n for n in LOHN_NAMEN if n not in ("SteuerpflLohn", "SVpflLohn")]
        erwartet = tabelle(rechner("netto", csv_der_faelle(faelle, namen, {"Bruttolohn": "Nettolohn"})))
        for nr, (fall, soll) in enumerate(zip(faelle, erwartet)):
            ist = self.b.execute_script(FALL_SETZEN, fall)
            self.assertNotIn("fehler", ist, (nr, fall))
            if soll["Fehler"]:
                self.assertIn("nicht erreicht", soll["Fehler"])
                self.assertEqual(ist["gefunden"], "0", (nr, fall))
                self.assertIn("nicht erreichbar", ist["ausgang"])
                continue
            self.assertEqual(ist["gefunden"], "1", (nr, fall))
            self.assertEqual(punktzahl(ist["Bruttolohn"]), soll["BruttoGefunden"], (nr, fall))
            for spalte in BETRAEGE:
                self.assertEqual(punktzahl(ist[spalte]), soll[spalte], (nr, spalte, fall))
            # The wage field keeps the wanted net wage.
            self.assertEqual(self.feldwert("Bruttolohn"), fall["Bruttolohn"])


    def test_net_mode_does_not_ask_the_wage_parts(self):
        self.bereich("nav-brutto")
        b = self.b
        self.assertEqual(b.find_element(By.CSS_SELECTOR, "label[for=f-Bruttolohn]").text,
                         "Gewünschter Nettolohn")
        for name in ("SteuerpflLohn", "SVpflLohn", "SteuerpflLohn-abweichend"):
            self.assertFalse(b.find_element(By.ID, "f-" + name).is_displayed(), name)
        self.bereich("nav-netto")
        self.assertEqual(b.find_element(By.CSS_SELECTOR, "label[for=f-Bruttolohn]").text, "Bruttolohn")
        self.assertTrue(b.find_element(By.ID, "f-SteuerpflLohn-abweichend").is_displayed())
        # Following the gross wage until entered apart; revealed, the field
        # starts from the amount it followed, and the figures stay.
        vorher = b.execute_script(FALL_SETZEN, {"Bruttolohn": "3000"})
        self.assertFalse(b.find_element(By.ID, "f-SteuerpflLohn").is_displayed())
        b.find_element(By.CSS_SELECTOR, "label[for=f-SteuerpflLohn-abweichend]").click()
        self.assertEqual(self.feldwert("SteuerpflLohn"), "3.000,00")
        nachher = b.execute_script(ERGEBNIS_LESEN)
        self.assertEqual({k: v for k, v in nachher.items() if k != "ms"},
                         {k: v for k, v in vorher.items() if k != "ms"})

    # ---- master data -------------------------------------------------------
    def test_master_data_export_import_and_damaged_file(self):
        b = self.b
        self.bereich("nav-stamm")
        # The shipped values go out with the bytes of dist/Stamm.dat.
        b.find_element(By.ID, "stamm-export").click()
        with open(STAMM, "rb") as d:
            self.assertEqual(self.download("Stamm.dat"), d.read())
        # An edited record goes out as the program writes it (CR LF, names
        # in quotes in code page 437, numbers in their shortest form).
        name = b.find_element(By.ID, "stamm-KassenName1")
        name.clear()
        name.send_keys("Müller BK")
        satz = b.find_element(By.ID, "stamm-KassenSatz1")
        satz.clear()
        satz.send_keys("14,25")
        b.find_element(By.ID, "stamm-speichern").click()
        self.assertEqual(b.find_element(By.ID, "stamm-meldung").text, "Stammdaten übernommen.")
        b.find_element(By.ID, "stamm-export").click()
        erwartet = (b'"M\x81ller BK",14.25,"BEK",13.4,"DAK",13.6,"TK",12.8,"IKK",13.2,0\r\n'
                    b'9,7,.15,560,8.55,1,2\r\n')
        self.assertEqual(self.download("Stamm.dat"), erwartet)
        # Kept in the browser: after a reload the page computes with them.
        b.refresh()
        WebDriverWait(b, 30).until(lambda b: b.execute_script("return document.body.dataset.bereit === '1'"))
        self.bereich("nav-stamm")
        self.assertEqual(b.find_element(By.ID, "stamm-KassenName1").get_attribute("value"), "Müller BK")
        # A damaged file is refused with the program's message; the data stay.
        with tempfile.NamedTemporaryFile("wb", suffix=".dat", delete=False) as d:
            d.write(b'"AOK",13.9,"BEK",x,"DAK"\r\n')
        b.find_element(By.ID, "stamm-import").send_keys(d.name)
        # The file is read in the background: its message comes a moment later.
        WebDriverWait(b, 10).until(lambda b: "in Ordnung" in b.find_element(By.ID, "stamm-meldung").text)
        meldung = b.find_element(By.ID, "stamm-meldung").text
        self.assertTrue(meldung.startswith("Die Dateien sind nicht in Ordnung"), meldung)
        self.assertIn("KassenSatz2", meldung)
        self.assertEqual(b.find_element(By.ID, "stamm-KassenName1").get_attribute("value"), "Müller BK")
        # A good file is taken.
        b.find_element(By.ID, "stamm-import").send_keys(STAMM)
        WebDriverWait(b, 10).until(lambda b: "geladen" in b.find_element(By.ID, "stamm-meldung").text)
        self.assertEqual(b.find_element(By.ID, "stamm-KassenName1").get_attribute("value"), "AOK")
        os.remove(d.name)

    # ---- CSV file ----------------------------------------------------------
    def test_csv_file_as_the_batch_tool(self):
        """100 000 rows: the bytes of kalvora-rechner, and on the way the
        share done, rising, in the message line."""
        b = self.b
        self.bereich("nav-csv")
        z = random.Random(5)
        faelle = [zufallsfall(z) for _ in range(100000)]
        # A German spreadsheet: ";" and decimal commas, a name in Windows-1252
        # passed through, and a bad row.
        zeilen = ["Personalnummer;Name;" + ";".join(LOHN_NAMEN)]
        for n, f in enumerate(faelle):
            zeilen.append(f"{n};M\xfcller;" + ";".join((f.get(k) or "").replace(".", ",") for k in LOHN_NAMEN))
        zeilen[10] = zeilen[10].replace(";1;", ";9;", 1)
        daten = ("\r\n".join(zeilen) + "\r\n").encode("cp1252")
        with tempfile.NamedTemporaryFile("wb", suffix=".csv", delete=False) as d:
            d.write(daten)
        b.execute_script("""
            window.csvTexte = [];
            new MutationObserver(() => csvTexte.push(document.getElementById('csv-meldung').textContent))
              .observe(document.getElementById('csv-meldung'), {childList: true, characterData: true, subtree: true});
        """)
        b.find_element(By.ID, "csv-datei").send_keys(d.name)
        WebDriverWait(b, 600).until(lambda b: b.find_element(By.ID, "csv-laden").is_displayed())
        b.find_element(By.ID, "csv-laden").click()
        ergebnis = self.download(os.path.basename(d.name).replace(".csv", "-lohn.csv"))
        self.assertEqual(ergebnis, rechner("lohn", daten))
        meldung = b.find_element(By.ID, "csv-meldung").text
        self.assertIn("100000 Zeilen gerechnet", meldung)
        self.assertIn("fehlerhafte Zeilen", meldung)
        self.assertFalse(b.find_element(By.ID, "csv-fortschritt").is_displayed())
        anteile = [int(t.rsplit(" ", 2)[-2]) for t in b.execute_script("return csvTexte")
                   if t.endswith(" %")]
        self.assertEqual(anteile[0], 0)
        self.assertTrue(any(0 < a < 100 for a in anteile), anteile)
        self.assertEqual(anteile, sorted(anteile))
        os.remove(d.name)

if __name__ == "__main__":
    unittest.main(verbosity=2)
