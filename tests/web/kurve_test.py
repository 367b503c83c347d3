"""The curve chart under the result, in a real headless chromium: its lines
are the rows of `kalvora-rechner kurve` for the case entered, the case's gross
wage is marked, and the chart follows the case.

The page draws every line in the rows' own units (a panel's transform puts
them on the page), so a point of a line is a row's values to the last bit:
the net wage line is (Bruttolohn, Nettolohn) of every row, the area of a
deduction is (Bruttolohn, Nettolohn + the deductions up to it, summed in
their order from Lohnsteuer) closed along the floor of the panel, the
marginal burden line is (Bruttolohn, Grenzbelastung) from the second row on.

Environment and skipping as in browser.py.
"""
import unittest
import xml.etree.ElementTree as ET

from browser import FALL_SETZEN, Browser, rechner, tabelle, zelle
from selenium.webdriver.support.ui import WebDriverWait
from seite_test import LOHN_NAMEN

SVG = "{http://www.w3.org/2000/svg}"
ABZUEGE = ["Lohnsteuer", "Kirchensteuer", "KVBeitrag", "RVBeitrag", "AVBeitrag", "PVBeitrag",
           "AKBeitrag"]
# The taxable and the insurable wage follow the gross wage of each step.
KURVE_NAMEN = [n for n in LOHN_NAMEN if n not in ("SteuerpflLohn", "SVpflLohn")]


def kurve(befehl, fall, argumente=(), namen=KURVE_NAMEN, umbenennen=None):
    """The rows kalvora-rechner writes for `fall`, given as one CSV row."""
    kopf = ",".join((umbenennen or {}).get(n, n) for n in namen)
    zeile = ",".join(zelle(fall, n) for n in namen)
    return tabelle(rechner(befehl, (kopf + "\n" + zeile + "\n").encode(), argumente=argumente))


def punkte(element):
    return [tuple(float(z) for z in p.split(",")) for p in element.get("points").split()]


# The chart as the page holds it, written out as XML.
BILD = """
const svg = document.querySelector('#kurve svg');
const box = document.getElementById('kurve');
return svg && !box.hidden && box.dataset.stand === 'neu' ? new XMLSerializer().serializeToString(svg) : null;
"""

# Texts of the chart lying outside it, and whether the page is wider than the
# window (pixels of the window).
UEBERSTAND = """
const svg = document.querySelector('#kurve svg'), r = svg.getBoundingClientRect();
const draussen = [];
svg.querySelectorAll('text').forEach(t => {
  const b = t.getBoundingClientRect();
  if (b.left < r.left - 0.5 || b.right > r.right + 0.5) draussen.push(t.textContent);
});
return {draussen: draussen, breiter: document.documentElement.scrollWidth > innerWidth,
        rechts: r.right, fenster: innerWidth};
"""


class Kurve(Browser):
    def eingeben(self, fall):
        ergebnis = self.b.execute_script(FALL_SETZEN, fall)
        self.assertNotIn("fehler", ergebnis, fall)
        # The chart follows the result panel once that is drawn.
        WebDriverWait(self.b, 10).until(lambda b: b.execute_script(BILD))
        return ET.fromstring(self.b.execute_script(BILD))

    def pruefen(self, bild, zeilen, markiert, spanne=9):
        """The lines of `bild` are `zeilen`, the gross wage `markiert` is marked;
        the marginal burden is taken over `spanne` rows, a whole number of
        table steps (a month's step is 4.50 DM: 9 rows of 10 DM are 20 steps)."""
        reihen = {}
        for e in bild.iter():
            if e.get("data-reihe"):
                reihen.setdefault((e.tag.replace(SVG, ""), e.get("data-reihe")), []).append(e)
        brutto = [float(z["Bruttolohn"]) for z in zeilen]
        netto = [float(z["Nettolohn"]) for z in zeilen]

        [linie] = reihen[("polyline", "Nettolohn")]
        self.assertEqual(punkte(linie), list(zip(brutto, netto)))

        stapel = netto
        for spalte in ABZUEGE:
            stapel = [s + float(z[spalte]) for s, z in zip(stapel, zeilen)]
            [flaeche] = reihen[("polygon", spalte)]
            umriss = punkte(flaeche)
            self.assertEqual(umriss[:-2], list(zip(brutto, stapel)), spalte)
            boden = umriss[-1][1]
            self.assertEqual(umriss[-2:], [(brutto[-1], boden), (brutto[0], boden)], spalte)
            self.assertLessEqual(boden, min(netto))
        # The stack ends at the gross wage.
        for oben, b in zip(stapel, brutto):
            self.assertAlmostEqual(oben, b, delta=0.015)

        [grenz] = reihen[("polyline", "Grenzbelastung")]
        soll = []
        for i in range(len(brutto)):
            von = min(max(i - spanne // 2, 0), len(brutto) - 1 - spanne)
            bis = von + spanne
            soll.append((brutto[i], 100 * (1 - (netto[bis] - netto[von]) / (brutto[bis] - brutto[von]))))
        ist = punkte(grenz)
        self.assertEqual(len(ist), len(soll))
        for (bi, gi), (bs, gs) in zip(ist, soll):
            self.assertEqual(bi, bs)
            self.assertAlmostEqual(gi, gs, places=9)

        # Marked on both panels from their floor to their top.
        marken = reihen[("line", "Markierung")]
        self.assertEqual(len(marken), 2)
        for m in marken:
            self.assertAlmostEqual(float(m.get("x1")), markiert, delta=0.005)
            self.assertEqual(m.get("x1"), m.get("x2"))
            self.assertNotEqual(m.get("y1"), m.get("y2"))
        texte = "|".join(t.text or "" for t in bild.iter(SVG + "text"))
        return texte

    def test_the_case_chart_follows_the_case(self):
        # Monthly, class I with church tax: kurve's own range, 0 to 10 000 DM
        # by 10 DM, 1 001 rows.
        fall = {"Steuertabelle": "1", "Steuerklasse": "1", "KiStPflicht": "1",
                "Bruttolohn": "4000"}
        zeilen = kurve("kurve", fall, ["--csv"])
        self.assertEqual(len(zeilen), 1001)
        texte = self.pruefen(self.eingeben(fall), zeilen, 4000)
        for wort in ["Steuerklasse I, Rechtskreis West|", "Bruttolohn in DM je Monat", "Grenzbelastung in %",
                     "Lohnsteuer", "Kirchensteuer", "Rentenversicherung", "Nettolohn",
                     "Bruttolohn des Falls: 4.000,00 DM", "10.000"]:
            self.assertIn(wort, texte)

        # The next case on the same page, two weeks of class III with two
        # children and a gross wage above 10 000 DM, in the East: the range is
        # widened by 2, to 0 to 20 000 DM by 20 DM (1 001 rows again), so the
        # case lies on the curve.
        fall = {"Steuertabelle": "3", "TageWochen": "2", "Steuerklasse": "3",
                "Kinderfreibetraege": "2", "KiStPflicht": "0",
                "Bruttolohn": "12345.67", "Rechtskreis": "Ost"}
        zeilen = kurve("kurve", fall, ["--csv", "--bis", "20000", "--schritt", "20"])
        self.assertEqual(len(zeilen), 1001)
        self.assertEqual(zeilen[-1]["Bruttolohn"], "20000.00")
        # Two weeks: a table step of 2 x 1.05 DM, 21 rows of 20 DM are 200 steps.
        texte = self.pruefen(self.eingeben(fall), zeilen, 12345.67, spanne=21)
        self.assertIn("Bruttolohn in DM für 2 Wochen", texte)
        self.assertIn("Steuerklasse III, Rechtskreis Ost|", texte)
        self.assertNotIn("Kirchensteuer", texte)  # none paid: no legend entry

        # Another mode computes the same inputs anew: the chart marks the gross
        # wage found for 12 345,67 DM net.
        [gefunden] = kurve("netto", fall, umbenennen={"Bruttolohn": "Nettolohn"})
        self.bereich("nav-brutto")
        marke = "{:,.2f}".format(float(gefunden["BruttoGefunden"])).translate(str.maketrans(",.", ".,"))
        self.assertIn("Bruttolohn des Falls: " + marke + " DM", "|".join(self.eingeben(fall).itertext()))

    def test_net_to_gross_marks_the_found_gross_wage(self):
        self.bereich("nav-brutto")
        fall = {"Steuertabelle": "1", "Steuerklasse": "5", "KiStPflicht": "1",
                "Bruttolohn": "2000"}
        [gefunden] = kurve("netto", fall, umbenennen={"Bruttolohn": "Nettolohn"})
        self.assertEqual(gefunden["Fehler"], "")
        kurvenfall = dict(fall, Bruttolohn=gefunden["BruttoGefunden"])
        zeilen = kurve("kurve", kurvenfall, ["--csv"])
        self.pruefen(self.eingeben(fall), zeilen, float(gefunden["BruttoGefunden"]))

    def test_chart_fits_narrow_and_wide_windows(self):
        # A phone (390 px) and a wide screen: the chart is no wider than the
        # window, every text inside it, and the lines are the rows all the same.
        fall = {"Steuertabelle": "1", "Steuerklasse": "1", "KiStPflicht": "1",
                "Bruttolohn": "4000"}
        zeilen = kurve("kurve", fall, ["--csv"])
        try:
            for breite, hoehe in [(390, 844), (1280, 800)]:
                self.b.set_window_size(breite, hoehe)
                innen = self.b.execute_script("return [innerWidth, innerHeight]")
                self.b.set_window_size(2 * breite - innen[0], 2 * hoehe - innen[1])
                texte = self.pruefen(self.eingeben(fall), zeilen, 4000)
                self.assertIn("Steuerklasse I,", texte)
                lage = self.b.execute_script(UEBERSTAND)
                self.assertEqual(lage["draussen"], [], breite)
                self.assertFalse(lage["breiter"], (breite, lage))
                self.assertLessEqual(lage["rechts"], lage["fenster"], breite)
        finally:
            self.b.set_window_size(1280, 800)


if __name__ == "__main__":
    unittest.main(verbosity=2)
