"""The cross-face table of cases (tests/faelle/faelle.csv, its format at its
top) through the Python module: every case for the face "zahlen" (or all
faces) as a one-row DataFrame, with the same figures or the same refusal
with the same rule as kalvora-rechner and the page."""

import csv
import os
import re
import warnings

import numpy as np
import pandas as pd
import pytest

import kalvora
from conftest import QUELLE

# What the module's messages say for each rule (the words of the reader's
# verdicts as the CSV pass words them).
REGEL = {
    "fehlt": "es fehlt die Spalte ", "andereWorte": "gemeint ist wohl ",
    "tippfehler": "ist wohl ein Tippfehler für ", "leer": "leer, ein Wert ist anzugeben",
    "keineZahl": "ist keine Zahl", "zuLang": "zu lang, das Feld hat", "punkt": "Nur 1 Komma",
    "minus": "nur 1 Minuszeichen", "vorkomma": "zu viele Vorkommastellen",
    "zuGross": "ist zu groß", "nichtErlaubt": "ist nicht erlaubt",
    "negativeAnzahl": "keine negative Zahl",
}


def entschluesseln(text):
    return re.sub(r"\\u([0-9a-fA-F]{4})", lambda m: chr(int(m.group(1), 16)), text)


def wert(text):
    if text == "<leer>":
        return ""
    if text == "<nan>":
        return np.nan
    if text.startswith("<zahl:"):
        return float(text[6:-1])
    return entschluesseln(text)


def faelle():
    with open(os.path.join(QUELLE, "tests", "faelle", "faelle.csv"), encoding="utf-8") as f:
        zeilen = [z for z in f if not z.startswith("#")]
    for z in csv.DictReader(zeilen):
        flaechen = z["Flaechen"].split()
        if "alle" not in flaechen and "zahlen" not in flaechen:
            continue
        paare = [p.split("=", 1) for p in z["Eingaben"].split(" & ")]
        yield pytest.param(z["Modus"], [(entschluesseln(n), wert(w)) for n, w in paare],
                           z["Erwartet"], id=f"{z['Nr']}-{z['Wie'][:40]}")


@pytest.mark.parametrize("modus, paare, erwartet", list(faelle()))
def test_the_case_as_every_face_reads_it(modus, paare, erwartet):
    rechnen = kalvora.lohn if modus == "lohn" else kalvora.netto
    # Each value in a column of its own type: numbers as float64, texts as objects.
    rahmen = pd.DataFrame({n: pd.Series([w], dtype=float if isinstance(w, float) else object)
                           for n, w in paare})
    if erwartet.startswith("unbrauchbar"):
        _, feld, regel = erwartet.split()
        with pytest.raises(ValueError, match=re.escape(REGEL[regel]) + ".*" + feld):
            rechnen(rahmen)
        return
    with warnings.catch_warnings():
        warnings.simplefilter("error", kalvora.DurchgereichtWarnung)
        ergebnis = rechnen(rahmen)
    fehler = ergebnis.loc[0, "Fehler"]
    if erwartet.startswith("abgelehnt"):
        _, feld, regel = erwartet.split()
        assert fehler.startswith(f"Spalte {feld}: ") and REGEL[regel] in fehler, fehler
        return
    assert fehler == ""
    for paar in erwartet.split(" & "):
        spalte, betrag = paar.split("=")
        assert f"{ergebnis.loc[0, spalte]:.2f}" == betrag, spalte
