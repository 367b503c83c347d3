"""What the module refuses: a bad row keeps its place with Fehler filled, a
frame it cannot read at all is a clear exception; never a crash."""

import numpy as np
import pandas as pd
import pytest

import kalvora


def test_a_bad_row_keeps_its_place():
    rahmen = pd.DataFrame({"Name": ["a", "b", "c"], "Steuerklasse": [1, 9, 1],
                           "Bruttolohn": [3000, 3000, 3000]}, index=[10, 20, 30])
    e = kalvora.lohn(rahmen)
    assert list(e.index) == [10, 20, 30]
    assert list(e["Name"]) == ["a", "b", "c"]
    assert e.loc[20, "Fehler"] == 'Spalte Steuerklasse: "9" ist nicht erlaubt (erlaubt: 0 bis 6)'
    assert e.loc[20, ["Lohnsteuer", "Nettolohn", "Auszahlung"]].isna().all()
    # Class I, 3000 DM a month, shipped master data: the wage tax of the 1994
    # monthly table for 3000 DM is 441.50 (the row "bis 3001.65" of
    # tabelle 1); church tax 9 % of it, 39.735, cut to the pfennig: 39.73.
    assert e.loc[10, ["Lohnsteuer", "Kirchensteuer"]].tolist() == [441.50, 39.73]
    assert e.loc[[10, 30], "Fehler"].tolist() == ["", ""]


@pytest.mark.parametrize("zelle, fehler", [
    (np.nan, ""),  # an empty cell: the form's start value
    (np.inf, 'Spalte Bruttolohn: "inf" ist keine Zahl'),
    (-np.inf, 'Spalte Bruttolohn: "-inf" ist keine Zahl'),
    (3300.0000000000005, "Spalte Bruttolohn: zu lang, das Feld hat 11 Stellen"),
    (123456789.0, "Spalte Bruttolohn: zu viele Vorkommastellen oder falsche Eingabe"),
])
def test_nan_and_inf(zelle, fehler):
    e = kalvora.lohn({"Bruttolohn": np.array([zelle, 3000.0])})
    assert e["Fehler"].tolist() == [fehler, ""]


def test_texts_as_in_the_csv_file():
    e = kalvora.lohn({"Steuerklasse": ["1", " 3 ", None, "x"],
                      "Bruttolohn": ["3000,00", "3000", "3000", "3000"]})
    assert e["Fehler"].tolist() == ["", "", "", 'Spalte Steuerklasse: "x" ist keine Zahl']
    # The start value of Steuerklasse is 0: no wage tax.
    assert e["Lohnsteuer"].tolist()[:3] == [441.50, 260.66, 0.0]


@pytest.mark.parametrize("spalte, meldung", [
    (pd.Series([True, False]), "Datentyp bool"),
    (pd.Series([1 + 1j, 2j]), "Datentyp complex128"),
    (pd.to_datetime(pd.Series(["1994-01-31", "1994-02-28"])), "Datentyp datetime64"),
    (pd.Series([[1], [2]]), "list ist weder Zahl noch Text"),
])
def test_wrong_dtype(spalte, meldung):
    with pytest.raises(TypeError, match=meldung):
        kalvora.lohn({"Steuerklasse": spalte, "Bruttolohn": [3000, 3000]})


def test_passed_through_columns_of_every_type():
    tag = pd.to_datetime(pd.Series(["1994-01-31"]))
    e = kalvora.lohn({"Stichtag": tag, "Bruttolohn": [3000]})
    assert e["Stichtag"].equals(tag) and e.loc[0, "Fehler"] == ""


@pytest.mark.parametrize("daten, meldung", [
    ({"Name": ["a"]}, "keine Spalte ist eine Eingabe"),
    ({}, "keine Spalte ist eine Eingabe"),
    ({"Bruttolon": [3000]}, "Tippfehler für Bruttolohn"),
    (pd.DataFrame([[1, 2]], columns=["Steuerklasse", "Steuerklasse"]), "Steuerklasse doppelt"),
])
def test_unusable_columns(daten, meldung):
    with pytest.raises(ValueError, match=meldung):
        kalvora.lohn(daten)


def test_empty_frame():
    e = kalvora.lohn(pd.DataFrame({"Bruttolohn": pd.Series([], dtype=float)}))
    assert len(e) == 0 and list(e.columns)[-2:] == ["Auszahlung", "Fehler"]
    assert len(kalvora.netto(pd.DataFrame({"Nettolohn": []}))) == 0
    assert len(kalvora.est([], [])) == 0


def test_no_table_for_income_tax():
    e = kalvora.est([50000, 50000], [np.nan, 3])
    assert e["Fehler"].tolist() == ["Spalte Tabelle fehlt (1 Grundtabelle, 2 Splittingtabelle)",
                                    'Spalte Tabelle: "3" ist nicht erlaubt (erlaubt: 1 bis 2)']


def test_net_wage_out_of_reach():
    e = kalvora.netto({"Steuerklasse": [1], "Nettolohn": [-100]})  # no gross wage reaches it
    assert e.loc[0, "Fehler"].startswith("der Nettolohn wurde nach ")


def test_inputs_other_than_a_frame():
    with pytest.raises(TypeError, match="daten"):
        kalvora.lohn([3000, 4000])
    with pytest.raises(ValueError, match="nicht gleich lang"):
        kalvora.lohn({"Bruttolohn": [1, 2], "Steuerklasse": [1]})
    assert kalvora.lohn({"Bruttolohn": 3000, "Steuerklasse": 1}).loc[0, "Lohnsteuer"] == 441.50


@pytest.mark.parametrize("aufruf, meldung", [
    (lambda: kalvora.tabelle(11, 0, 100), 'NR: "11" ist nicht erlaubt'),
    (lambda: kalvora.tabelle(1, 200, 100), ""),
    (lambda: kalvora.kurve(SteuerpflLohn=3000), "SteuerpflLohn"),
    (lambda: kalvora.kurve(Steuerklasse=8), "Steuerklasse"),
    (lambda: kalvora.kurve(von=100, bis=50), "liegt unter --von"),
])
def test_tabelle_and_kurve_refuse(aufruf, meldung):
    if meldung:
        with pytest.raises(ValueError, match=meldung):
            aufruf()
    else:
        assert aufruf() is not None  # an empty range is no fault of the table screen


def test_tabelle_takes_no_lists():
    with pytest.raises(TypeError, match="nr"):
        kalvora.tabelle([1], 0, 100)


def test_columns_with_missing_values_of_pandas():
    # pandas' own missing values are empty cells: the form's start value.
    e = kalvora.lohn({"Steuerklasse": pd.Series([1, pd.NA], dtype="Int64"),
                      "Bruttolohn": pd.Series(["3000", pd.NA], dtype="string")})
    assert e["Fehler"].tolist() == ["", ""]
    assert e["Lohnsteuer"].tolist() == [441.50, 0.0]
    assert e["Nettolohn"][1] == 0.0


def test_the_result_shares_no_memory_with_the_data():
    brutto = np.array([3000.0, 4000.0])
    rahmen = pd.DataFrame({"Bruttolohn": [3000.0, 4000.0], "Nettolohn": [1.0, 2.0]})
    for e in (kalvora.lohn({"Bruttolohn": brutto}), kalvora.lohn(rahmen)):
        e.iloc[0, 0] = 1.0
    assert brutto[0] == 3000.0 and rahmen.iloc[0, 0] == 3000.0
    # A name twice, as in the CSV: the input column passed through, then the result.
    assert list(kalvora.lohn(rahmen).columns).count("Nettolohn") == 2


@pytest.mark.parametrize("faeden", [0, -1, -8, True, False, 1.5, 2.0, "2"])
@pytest.mark.parametrize("rechnen, daten", [
    (kalvora.lohn, {"Steuerklasse": [1], "Bruttolohn": [3000]}),
    (kalvora.netto, {"Steuerklasse": [1], "Nettolohn": [2000]}),
])
def test_faeden_takes_a_whole_count_from_one(rechnen, daten, faeden):
    # A count of threads is a whole number of at least one; a bool, a float
    # (also a whole one) or a text is none, and zero or less computes nothing.
    with pytest.raises(ValueError, match="^faeden: eine ganze Zahl ab 1$"):
        rechnen(daten, faeden=faeden)
    # One and two threads give the figures of the default.
    assert rechnen(daten, faeden=1).equals(rechnen(daten))
    assert rechnen(daten, faeden=2).equals(rechnen(daten))
