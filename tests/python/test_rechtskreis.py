"""The cases of both Rechtskreise worked by hand (tests/faelle/rechtskreis.py)
give the same figures in kalvora-rechner and the Python module; the search of
the gross wage finds the gross wage back from the East's net wage."""

import os
import sys

import pandas as pd
import pytest

import kalvora
from conftest import QUELLE, als_tabelle, rechner

sys.path.insert(0, os.path.join(QUELLE, "tests", "faelle"))
import rechtskreis  # noqa: E402


def _rahmen():
    return pd.DataFrame([e for e, _ in rechtskreis.FAELLE], columns=rechtskreis.EINGABEN)


def test_the_module_and_the_batch_tool_give_the_hand_figures():
    soll = [z for _, z in rechtskreis.FAELLE]
    _, werkzeug = als_tabelle(rechner(["lohn"], rechtskreis.csv().encode()))
    assert werkzeug[rechtskreis.BETRAEGE].values.tolist() == soll
    modul = kalvora.lohn(_rahmen())
    assert (modul["Fehler"] == "").all(), modul["Fehler"].tolist()
    assert [[f"{x:.2f}" for x in zeile] for zeile in modul[rechtskreis.BETRAEGE].values] == soll
    # The words come back as given; numbers as codes are refused with the words.
    assert modul["Rechtskreis"].tolist() == [e[-1] for e, _ in rechtskreis.FAELLE]
    falsch = kalvora.lohn({"Steuerklasse": [1, 1], "Bruttolohn": [6000, 6000],
                           "Rechtskreis": ["Mitte", 1]})
    assert falsch["Fehler"].tolist() == [
        'Spalte Rechtskreis: "Mitte" ist nicht erlaubt (erlaubt: West, Ost)',
        'Spalte Rechtskreis: "1" ist nicht erlaubt (erlaubt: West, Ost)']


def test_the_gross_wage_of_the_easts_net_wage():
    # 3421.39 is the East's net wage of 6000.00 a month above; above both
    # ceilings the net wage grows by 0.9985 DM a DM within a tax step.
    e = kalvora.netto({"Steuerklasse": [1], "Nettolohn": [3421.39], "Rechtskreis": ["Ost"]})
    assert e.loc[0, "Fehler"] == ""
    assert f'{e.loc[0, "BruttoGefunden"]:.2f}' == "6000.00"
    assert f'{e.loc[0, "KVBeitrag"]:.2f}' == "307.54"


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
    assert kurve["KVBeitrag"].iloc[-1] == 307.54  # 4425 DM: the East's ceiling
