"""Frames in, frames out: every job takes and gives pandas' shapes, counts
are whole numbers, the package shows only its own names, the marginal
burden of a frame is kurve's, and a failed row can be an exception."""

import io
import os
import re
import subprocess

import numpy as np
import pandas as pd
import pytest

import kalvora
from conftest import QUELLE, rechner


def test_netto_names_the_wanted_and_the_reached_net_wage_apart():
    e = kalvora.netto(pd.DataFrame({"Steuerklasse": [1, 1], "Nettolohn": [1920.27, -100]}))
    assert list(e.columns).count("Nettolohn") == 1
    # Class I, 3000 DM: net 1920.27 (the README's figure); the search for
    # that net wage reaches it. The second row no gross wage reaches.
    assert e.loc[0, "Nettolohn"] == 1920.27 and e.loc[0, "NettolohnErreicht"] == 1920.27
    assert e["Versuche"].dtype == "Int64" and e["Versuche"].isna().tolist() == [False, True]
    # The batch tool's header the same: each name once.
    kopf = rechner(["netto"], b"Steuerklasse,Nettolohn\n1,1920.27\n").split(b"\n")[0].decode()
    namen = kopf.split(",")
    assert namen.count("Nettolohn") == 1 and "NettolohnErreicht" in namen
    assert pd.read_csv(io.StringIO(kopf + "\n")).columns.is_unique


def test_est_takes_a_frame_and_keeps_its_other_columns():
    daten = pd.DataFrame({"Haushalt": ["a", "b"], "ZvE": [50000, 50000], "Tabelle": [1, 2]},
                         index=[7, 8])
    e = kalvora.est(daten)
    assert list(e.index) == [7, 8] and list(e["Haushalt"]) == ["a", "b"]
    # Basic table: 11 084 (worked in test_wie_rechner). Splitting: twice the
    # basic tax of half the income, 25 000 -> step start 24 948 (462 * 54),
    # y = (24948 - 8100) / 10000 = 1.6848, (151.94 y + 1900) y + 472
    # = 2155.98851 * 1.6848 + 472 = 4104.41, cut 4104; twice: 8208.
    assert e["ESt"].tolist() == [11084, 8208]
    assert kalvora.est(daten.iloc[1])["ESt"].tolist() == [8208]  # a Series is one case


def test_tabelle_gives_the_figures_of_the_printed_table():
    t = kalvora.tabelle(1, 3000, 3010)
    # The monthly table's first step at or above 3000 ends at 3001.65; class
    # I without child allowances there pays 441.50 (the README's case).
    assert t.index.name == "BisDM" and t.index[0] == 3001.65
    assert t.loc[3001.65, (1, 0.0)] == 441.50
    assert (t[(4, 0.0)] == t[(1, 0.0)]).all()
    assert list(t.columns.names) == ["Steuerklasse", "Kinderfreibetraege"]
    assert len(t.columns) == 4 + 1 + 24
    # Every figure is the one its printed line shows.
    zeilen = [z for z in kalvora.tabelle_zeilen(1, 3000, 3010) if re.match(r"\s*\d", z)]
    assert len(zeilen) == len(t)
    erste = [float(x) for x in zeilen[0].replace("I,IV", "").replace(" I ", " ").split()]
    assert erste == [3001.65, 441.50, *t.loc[3001.65, [(1, k / 2) for k in range(1, 7)]]]
    e = kalvora.tabelle(9, 50000, 50000)
    assert e.to_dict("records") == [{"ZvEVon": 49950.0, "ZvEBis": 50003.0, "ESt": 11084.0}]


def test_the_lines_of_the_widest_table_come_one_at_a_time():
    zeilen = kalvora.tabelle_zeilen(1, 0, 9000000)
    assert iter(zeilen) is zeilen
    kopf = [next(zeilen) for _ in range(4)]
    assert kopf[0].startswith("┌") and "bis DM" in kopf[1]
    with pytest.raises(ValueError, match="BIS"):
        kalvora.tabelle_zeilen(1, 0, 9000001)


def test_kurve_over_many_cases():
    faelle = pd.DataFrame({"Steuerklasse": [1, 3], "Kinderfreibetraege": [0, 2]},
                          index=["Meier", "Schulz"])
    k = kalvora.kurve(faelle, von=2000, bis=2100, schritt=50)
    assert list(k.columns[:3]) == ["Fall", "Steuerklasse", "Bruttolohn"]
    assert k["Fall"].tolist() == ["Meier"] * 3 + ["Schulz"] * 3
    assert k["Steuerklasse"].dtype == np.int64
    einzeln = kalvora.kurve(faelle.loc["Schulz"], von=2000, bis=2100, schritt=50)
    pd.testing.assert_frame_equal(k.iloc[3:].drop(columns="Fall").reset_index(drop=True),
                                  einzeln)
    with pytest.raises(ValueError, match="Zeile 'Meier'.*Steuerklasse"):
        kalvora.kurve(faelle.assign(Steuerklasse=[9, 1]))


def test_grenzbelastung_is_kurves_column_for_each_row():
    daten = pd.DataFrame({"Steuerklasse": [1, 3, 1, 9], "Bruttolohn": [3000, 4000.5, 0, 3000],
                          "Name": list("abcd")})
    g = kalvora.grenzbelastung(daten)
    assert list(g.columns) == ["Steuerklasse", "Bruttolohn", "Name", "Grenzbelastung", "Fehler"]
    # Class I: net 1920.27 at 3000 DM and 1925.73 at 3010 DM, so
    # 100 * (1 - (1925.73 - 1920.27) / 10) = 100 * (1 - 0.546) = 45.40.
    assert g.loc[0, "Grenzbelastung"] == 45.4
    for i in range(3):
        b = daten.loc[i, "Bruttolohn"]
        k = kalvora.kurve(Steuerklasse=daten.loc[i, "Steuerklasse"], von=b, bis=b + 25,
                          schritt=25)
        assert kalvora.grenzbelastung(daten.iloc[[i]], schritt=25)["Grenzbelastung"].iloc[0] \
            == k["Grenzbelastung"].iloc[1]
        assert g.loc[i, "Grenzbelastung"] == kalvora.kurve(
            Steuerklasse=daten.loc[i, "Steuerklasse"], von=b, bis=b + 10)["Grenzbelastung"][1]
    assert np.isnan(g.loc[3, "Grenzbelastung"]) and "Steuerklasse" in g.loc[3, "Fehler"]
    with pytest.raises(ValueError, match="SteuerpflLohn"):
        kalvora.grenzbelastung(daten.assign(SteuerpflLohn=3000))
    with pytest.raises(ValueError, match="schritt"):
        kalvora.grenzbelastung(daten, schritt=0.001)


def test_fehler_ausnahme_names_the_rows_their_columns_and_rules():
    daten = pd.DataFrame({"Steuerklasse": [1, 9, 1, 7], "Bruttolohn": [3000, 3000, "x", 1]},
                         index=["a", "b", "c", "d"])
    assert kalvora.lohn(daten, fehler="spalte")["Fehler"].astype(bool).sum() == 3
    with pytest.raises(ValueError) as f:
        kalvora.lohn(daten, fehler="ausnahme")
    text = str(f.value)
    assert text.startswith("3 von 4 Zeilen ohne Ergebnis")
    assert "Zeile 'b': Spalte Steuerklasse: \"9\" ist nicht erlaubt (erlaubt: 0 bis 6)" in text
    assert "Zeile 'c': Spalte Bruttolohn: \"x\" ist keine Zahl" in text
    assert kalvora.lohn(daten.iloc[:1], fehler="ausnahme").loc["a", "Fehler"] == ""
    with pytest.raises(ValueError, match="fehler"):
        kalvora.lohn(daten, fehler="raise")


@pytest.mark.parametrize("spalte", [
    pd.Series([1, 3], dtype="Int64"),
    pd.Series([1.0, 3.0], dtype="Float64"),
    pd.Series([1, 3], dtype="category"),
    pd.Series(["1", "3"], dtype="category"),
    pd.Series([1, 3], dtype=np.int8),
    pd.Series([1, 3], dtype=np.uint16),
])
def test_pandas_dtypes_of_a_column(spalte):
    # Classes I and III at 3000 DM: wage tax 441.50 and 260.66 (test_fehler).
    e = kalvora.lohn({"Steuerklasse": spalte, "Bruttolohn": [3000, 3000]})
    assert e["Lohnsteuer"].tolist() == [441.50, 260.66]


def test_bool_columns_are_one_and_zero():
    ja = kalvora.lohn({"Steuerklasse": [1, 1], "KiStPflicht": pd.Series([True, False]),
                       "Bruttolohn": [3000, 3000]})
    zahl = kalvora.lohn({"Steuerklasse": [1, 1], "KiStPflicht": [1, 0], "Bruttolohn": [3000, 3000]})
    assert ja["Kirchensteuer"].tolist() == zahl["Kirchensteuer"].tolist() == [39.73, 0.0]
    nullbar = kalvora.lohn({"Steuerklasse": [1, 1], "Bruttolohn": [3000, 3000],
                            "KiStPflicht": pd.Series([True, False], dtype="boolean")})
    assert nullbar["Kirchensteuer"].tolist() == [39.73, 0.0]


def test_errors_name_the_column_and_the_row():
    with pytest.raises(ValueError, match=r"Spalte Steuerklasse, Zeile 'y': .*Surrogat"):
        kalvora.lohn(pd.DataFrame({"Steuerklasse": ["1", "\udc80"]}, index=["x", "y"]))
    with pytest.raises(TypeError, match=r"Spalte Bruttolohn, Zeile 1: list ist weder"):
        kalvora.lohn({"Steuerklasse": [1, 1], "Bruttolohn": pd.Series([3000, [1]], dtype=object)})
    with pytest.raises(TypeError, match="Spalte Steuerklasse: der Datentyp complex128"):
        kalvora.lohn({"Steuerklasse": [1j]})


@pytest.mark.parametrize("aufruf", [
    lambda p: kalvora.Stammdaten().speichern(p),
    lambda p: kalvora.Stammdaten.laden(p),
    lambda p: kalvora.lohn({"Steuerklasse": [1], "Bruttolohn": [1]}, stamm=p),
])
def test_a_nul_in_a_path_is_refused_as_open_refuses_it(tmp_path, aufruf):
    pfad = str(tmp_path / "a.dat") + "\x00.x"
    with pytest.raises(ValueError, match="embedded null byte"):
        open(pfad, "wb")
    with pytest.raises(ValueError, match="embedded null byte"):
        aufruf(pfad)
    assert os.listdir(tmp_path) == []


def test_numpy_numbers_where_python_numbers_go():
    e = kalvora.lohn({"Steuerklasse": [1], "Bruttolohn": [3000]}, faeden=np.int64(2))
    assert e.loc[0, "Lohnsteuer"] == 441.50
    s = kalvora.Stammdaten()
    s.KiStSatz = np.float32(8.0)
    s.AKAb = np.int64(600)
    assert (s.KiStSatz, s.AKAb) == (8.0, 600.0)
    assert kalvora.tabelle(np.int64(9), np.float64(50000), 50000)["ESt"].tolist() == [11084]
    for falsch in (0, -1, True, 1.5, np.float64(2)):
        with pytest.raises(ValueError, match="faeden"):
            kalvora.lohn({"Steuerklasse": [1], "Bruttolohn": [1]}, faeden=falsch)


def test_the_package_shows_its_own_names_and_one_version():
    assert set(kalvora.__all__) <= set(dir(kalvora))
    assert not {"np", "pd", "os", "operator"} & set(dir(kalvora))
    paket = os.path.dirname(kalvora.__file__)
    assert os.path.exists(os.path.join(paket, "py.typed"))
    with open(os.path.join(paket, "__init__.pyi"), encoding="utf-8") as f:
        stub = f.read()
    for name in kalvora.__all__:
        assert re.search(rf"^(def|class) {name}\b", stub, re.M), name
    with open(os.path.join(QUELLE, "CMakeLists.txt"), encoding="utf-8") as f:
        version = re.search(r"project\(kalvora VERSION ([0-9.]+)", f.read()).group(1)
    assert kalvora.__version__ == version
    for seite in os.listdir(os.path.join(QUELLE, "man")):
        with open(os.path.join(QUELLE, "man", seite), encoding="utf-8") as f:
            assert f'"KALVORA {version}"' in f.readline() + f.readline(), seite
    with open(os.path.join(QUELLE, "cmake", "paket", "changelog"), encoding="utf-8") as f:
        assert f.readline().startswith(f"kalvora ({version}-")
    with open(os.path.join(QUELLE, "pyproject.toml"), encoding="utf-8") as f:
        assert 'dynamic = ["version"]' in f.read()
