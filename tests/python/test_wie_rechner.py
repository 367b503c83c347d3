"""The module computes what kalvora-rechner computes, row for row, on the
same rows."""

import numpy as np
import pandas as pd

import kalvora
from conftest import als_tabelle, faelle, gleich_rechner, rechner, rechner_csv

LOHN = ["Lohnsteuer", "Kirchensteuer", "KVBeitrag", "RVBeitrag", "AVBeitrag", "PVBeitrag",
        "AKBeitrag", "Nettolohn", "Auszahlung"]


def test_lohn_a_million_rows():
    rahmen = faelle(1_000_000)
    ergebnis = kalvora.lohn(rahmen)
    gleich_rechner(ergebnis, rechner_csv("lohn", rahmen), LOHN)
    assert (ergebnis["Fehler"] != "").sum() > 500  # the refused rows are there too
    assert ergebnis.index.equals(rahmen.index)


def test_netto():
    rahmen = faelle(20_000, seed=7).rename(columns={"Bruttolohn": "Nettolohn"})
    rahmen = rahmen.drop(columns="SteuerpflLohn")  # it follows the gross wage found
    rahmen["Nettolohn"] = np.round(rahmen["Nettolohn"] / 2, 2)
    gleich_rechner(kalvora.netto(rahmen), rechner_csv("netto", rahmen),
                   ["BruttoGefunden", *LOHN, "Versuche"])


def test_est():
    r = np.random.default_rng(3)
    zve = np.concatenate([r.integers(0, 500_000_000, 100_000) / 100, [0, 5615, 5616, 1e9]])
    tabelle = r.integers(1, 3, len(zve))
    ergebnis = kalvora.est(zve, tabelle)
    gleich_rechner(ergebnis, rechner_csv("est", pd.DataFrame({"ZvE": zve, "Tabelle": tabelle})),
                   ["ESt", "ZvEStufe", "Durchschnittssatz"])


def test_income_tax_worked_by_hand():
    # Grundtabelle 1994, 50 000 DM: the income falls to the start of its 54-DM
    # step, 49 950 (925 * 54); in the zone from 8 154 DM,
    # y = (49950 - 8100) / 10000 = 4.185,
    # ESt = (151.94 * y + 1900) * y + 472 = 11084.61, cut to whole DM: 11 084;
    # 100 * 11084 / 50000 = 22.168 -> 22.17 %.
    e = kalvora.est(50_000, 1)
    assert e.loc[0, ["ESt", "ZvEStufe", "Durchschnittssatz"]].tolist() == [11084, 49950, 22.17]
    assert e.loc[0, "Fehler"] == ""


def test_tabelle_as_the_batch_tool():
    for nr, von, bis in [(1, 3000, 3100), (6, 0, 80), (9, 20_000, 21_000), (10, 0, 60_000)]:
        erwartet = rechner(["tabelle", str(nr), str(von), str(bis)], stamm=None)
        assert "\n".join(kalvora.tabelle(nr, von, bis)) + "\n" == erwartet.decode()


def test_chart_as_the_batch_tool():
    argumente = ["kurve", "--csv", "--von", "0", "--bis", "8000", "--schritt", "250",
                 "--klasse", "1,3", "--Kinderfreibetraege", "1.5", "--KiStPflicht", "0"]
    kopf, erwartet = als_tabelle(rechner(argumente))
    ergebnis = kalvora.kurve(von=0, bis=8000, schritt=250, klasse=[1, 3],
                             Kinderfreibetraege=1.5, KiStPflicht=0)
    assert list(ergebnis.columns) == kopf
    np.testing.assert_array_equal(ergebnis.to_numpy(dtype=float),
                                  erwartet.replace("", "nan").to_numpy(dtype=float))


def test_chart_of_a_case_from_one_row():
    zeile = pd.DataFrame({"Name": ["Meier"], "Steuerklasse": [3], "Kinderfreibeträge": [1.0],
                          "Freibetrag": [np.nan]}).iloc[0]
    pd.testing.assert_frame_equal(kalvora.kurve(zeile, bis=2000),
                                  kalvora.kurve(Steuerklasse=3, Kinderfreibetraege=1, bis=2000))


def test_computes_without_the_gil():
    # While the C++ loop runs, another Python thread keeps counting at a good
    # share of the pace it counts at alone. With the GIL held it could count
    # only in the one switch interval (5 ms) before the call, 2 % of it.
    import threading
    import time

    from kalvora import _kalvora

    rahmen = faelle(1_000_000, seed=9).drop(columns="Rechtskreis")  # numbers only
    spalten = [np.ascontiguousarray(rahmen[n].to_numpy(dtype=float)) for n in rahmen.columns]
    stand = {"zaehler": 0, "weiter": True}

    def zaehlen():
        while stand["weiter"]:
            stand["zaehler"] += 1

    faden = threading.Thread(target=zaehlen)
    faden.start()
    try:
        anfang, t = stand["zaehler"], time.perf_counter()
        time.sleep(0.1)
        allein = (stand["zaehler"] - anfang) / (time.perf_counter() - t)
        anfang, t = stand["zaehler"], time.perf_counter()
        _kalvora.rechnen("lohn", list(rahmen.columns), spalten, len(rahmen),
                         kalvora.Stammdaten()._s, 1)
        dauer = time.perf_counter() - t
        waehrenddessen = (stand["zaehler"] - anfang) / dauer
    finally:
        stand["weiter"] = False
        faden.join()
    assert dauer > 0.1 and waehrenddessen > 0.1 * allein, (dauer, waehrenddessen, allein)
