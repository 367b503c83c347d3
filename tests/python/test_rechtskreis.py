"""The cases of the cross-face table (tests/faelle/faelle.csv) that give a
Rechtskreis, worked by hand there, through the Python module: its figures,
its refusals, the search of the gross wage and the chart."""

import os
import sys

import pandas as pd
import pytest

import kalvora
from conftest import QUELLE, als_tabelle, rechner

sys.path.insert(0, os.path.join(QUELLE, "tests", "faelle"))
import faelle  # noqa: E402

# The module takes the batch names as they are written (the other spellings
# are the reader's, which kalvora-rechner and the page use).
NAMEN = [e[0] for e in kalvora._k.eingaben("lohn")] + ["Nettolohn"]
FAELLE = [f for f in faelle.lesen("Rechtskreis")
          if (f.fuer("zahlen") or f.fuer("datei")) and f.schlicht(NAMEN)]


@pytest.mark.parametrize("fall", FAELLE, ids=lambda f: str(f.nr))
def test_each_case_gives_its_figures_or_its_refusal(fall):
    eingaben = {n: [w] for n, w in fall.eingaben.items()}
    e = (kalvora.netto if fall.netto else kalvora.lohn)(pd.DataFrame(eingaben))
    if fall.abgelehnt:
        feld, _ = fall.abgelehnt
        assert e.loc[0, "Fehler"].startswith(f"Spalte {feld}: "), e.loc[0, "Fehler"]
        return
    assert e.loc[0, "Fehler"] == ""
    for spalte, betrag in fall.betraege.items():
        wert = e[spalte].iloc[0] if not isinstance(e[spalte], pd.DataFrame) else e[spalte].iloc[0, -1]
        assert f"{wert:.2f}" == betrag, spalte


def test_the_columns_name_the_words():
    [zeile] = [z for z in kalvora.lohn.__doc__.splitlines() if z.strip().startswith("Rechtskreis")]
    assert "erlaubt: West, Ost" in zeile and "Start West" in zeile


@pytest.mark.parametrize("klasse", [1, 3])
def test_the_chart_of_the_east(klasse):
    kurve = kalvora.kurve(von=5000, bis=7000, schritt=1000, klasse=klasse, Rechtskreis="Ost")
    _, erwartet = als_tabelle(rechner(["kurve", "--csv", "--von", "5000", "--bis", "7000",
                                       "--schritt", "1000", "--klasse", str(klasse),
                                       "--Rechtskreis", "Ost"]))
    assert [f"{x:.2f}" for x in kurve["KVBeitrag"]] == erwartet["KVBeitrag"].tolist()
    assert kurve["KVBeitrag"].iloc[-1] == 307.54  # 13.9 x 4425 / 2 %: the East's ceiling
