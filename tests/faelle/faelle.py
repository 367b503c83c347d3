"""The cross-face table of cases (faelle.csv beside this file, its format in
its head) for the tests written in Python: the Python module, the Dask path
and the page in a browser. Reads the cases whose values are plain texts."""

import csv
import os

DATEI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "faelle.csv")


class Fall:
    def __init__(self, zeile):
        self.nr = int(zeile["Nr"])
        self.netto = zeile["Modus"] == "netto"
        self.flaechen = zeile["Flaechen"].split()
        self.eingaben = dict(p.split("=", 1) for p in zeile["Eingaben"].split(" & "))
        erwartet = zeile["Erwartet"]
        self.abgelehnt = erwartet.split()[1:] if erwartet.startswith("abgelehnt ") else None
        self.betraege = {} if self.abgelehnt or erwartet.startswith("unbrauchbar ") else dict(
            p.split("=", 1) for p in erwartet.split(" & "))

    def fuer(self, flaeche):
        return "alle" in self.flaechen or flaeche in self.flaechen

    def schlicht(self, namen):
        """Whether every input is named by one of `namen` and given a text."""
        return all(n in namen and not w.startswith("<") for n, w in self.eingaben.items())


def lesen(name=None):
    """The cases, or those that give input `name` (as written in the table)."""
    with open(DATEI, encoding="utf-8", newline="") as f:
        faelle = [Fall(z) for z in csv.DictReader(z for z in f if not z.startswith("#"))]
    if name is None:
        return faelle
    return [f for f in faelle if any(n.lower() == name.lower() for n in f.eingaben)]
