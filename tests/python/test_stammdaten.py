"""kalvora.Stammdaten: the shipped values, every item by name, the program's
bytes when saved, a refused value with the item's message."""

import errno
import os

import pytest

import kalvora
from conftest import STAMM, rechner, rechner_csv


def gelieferte_bytes():
    with open(STAMM, "rb") as f:
        return f.read()


def test_shipped_values_and_bytes(tmp_path):
    s = kalvora.Stammdaten()
    assert s.bytes() == gelieferte_bytes()
    assert (s.KassenName1, s.KassenSatz1, s["KiStSatz"], s.AKHoechst) == ("AOK", 13.9, 9.0, 8.55)
    assert s.felder()[:2] == ["KassenName1", "KassenSatz1"] and len(s.felder()) == 18
    assert kalvora.Stammdaten.laden(STAMM) == s
    s.speichern(tmp_path / "Stamm.dat")
    assert (tmp_path / "Stamm.dat").read_bytes() == gelieferte_bytes()


def test_changed_saved_and_computed(tmp_path):
    s = kalvora.Stammdaten()
    s.KiStSatz = 8
    s["KassenName2"] = "Bärmer"
    ziel = tmp_path / "Stamm.dat"
    ziel.write_bytes(b"alt")
    link = tmp_path / "link.dat"
    link.symlink_to(ziel)
    s.speichern(link)
    assert link.is_symlink() and sorted(os.listdir(tmp_path)) == ["Stamm.dat", "link.dat"]
    text = ziel.read_bytes()
    assert b'"B\x84rmer"' in text  # code page 437, as the program writes it
    assert kalvora.Stammdaten.laden(ziel).KassenName2 == "Bärmer"
    # 441.50 wage tax (class I, 3000 DM a month); 8 % church tax: 35.32.
    for stamm in (s, str(ziel), ziel):
        assert kalvora.lohn({"Steuerklasse": [1], "Bruttolohn": [3000]}, stamm)["Kirchensteuer"][0] == 35.32
    kopf, werkzeug = rechner_csv("lohn", kalvora.lohn({"Steuerklasse": [1], "Bruttolohn": [3000]})
                                 [["Steuerklasse", "Bruttolohn"]], stamm=str(ziel))
    assert werkzeug["Kirchensteuer"][0] == "35.32"


@pytest.mark.parametrize("feld, wert, fehler, meldung", [
    ("KiStSatz", 150, ValueError, "KiStSatz liegt nicht zwischen 0 und 100"),
    ("AKAb", -1, ValueError, "AKAb"),
    ("KassenName1", "Zehnzeiche", ValueError, "KassenName1 ist länger als 9 Zeichen"),
    ("KassenName1", 'A"OK', ValueError, "KassenName1"),
    ("KassenName1", "€uro", ValueError, "Zeichensatz des Programms"),
    ("KassenName1", 5, TypeError, "Text"),
    ("KiStSatz", "9", TypeError, "Zahl"),
    ("KiStSatz", True, TypeError, "Zahl"),
    ("KiStSatz", float("nan"), ValueError, "KiStSatz"),
])
def test_refused_values(feld, wert, fehler, meldung):
    s = kalvora.Stammdaten()
    with pytest.raises(fehler, match=meldung):
        s[feld] = wert
    assert s.bytes() == gelieferte_bytes()  # the item kept its value


def test_unknown_fields_and_files(tmp_path):
    s = kalvora.Stammdaten()
    with pytest.raises(AttributeError):
        s.Kirchensteuersatz = 8
    with pytest.raises(KeyError):
        s["Kirchensteuersatz"]
    # The system's errors as Python's own classes, with errno and the file.
    with pytest.raises(FileNotFoundError) as fehlt:
        kalvora.Stammdaten.laden(tmp_path / "fehlt.dat")
    assert fehlt.value.errno == errno.ENOENT
    assert fehlt.value.filename == str(tmp_path / "fehlt.dat")
    with pytest.raises(FileNotFoundError):
        kalvora.lohn({"Steuerklasse": [1], "Bruttolohn": [1]}, stamm=tmp_path / "fehlt.dat")
    with pytest.raises(IsADirectoryError):
        s.speichern(tmp_path)  # a folder is not replaced
    # A file that is there but holds no master data: a ValueError.
    (tmp_path / "kaputt.dat").write_bytes(b'"AOK",13.9\r\n')
    with pytest.raises(ValueError, match="KassenName2 fehlt"):
        kalvora.lohn({"Steuerklasse": [1], "Bruttolohn": [1]}, stamm=tmp_path / "kaputt.dat")
    with pytest.raises(TypeError):
        kalvora.lohn({"Steuerklasse": [1], "Bruttolohn": [1]}, stamm=8)


def test_help_names_every_column():
    # The columns as kalvora-rechner --help and its manual page name them.
    eingaben = ["Steuertabelle", "TageWochen", "Tabellenart", "Krankenkasse", "RVPflicht",
                "AVPflicht", "PVPflicht", "KiStPflicht", "Altersentlastung", "Steuerklasse",
                "Kinderfreibetraege", "Freibetrag", "Versorgungsbezuege", "Bruttolohn",
                "SteuerpflLohn", "SVpflLohn", "AbzugZuzahlung"]
    ausgaben = ["Lohnsteuer", "Kirchensteuer", "KVBeitrag", "RVBeitrag", "AVBeitrag",
                "PVBeitrag", "AKBeitrag", "Nettolohn", "Auszahlung", "Fehler"]
    hilfe = rechner(["--help"], stamm=None).decode()
    for name in eingaben + ausgaben:
        assert name in hilfe
        assert f"\n        {name} " in kalvora.lohn.__doc__, name
    for name in ["BruttoGefunden", "NettolohnErreicht", "Versuche"]:
        assert f"\n        {name} " in kalvora.netto.__doc__
    for name in ["ZvE", "Tabelle", "ESt", "ZvEStufe", "Durchschnittssatz"]:
        assert f"\n        {name} " in kalvora.est.__doc__
    assert "Start 1" in kalvora.lohn.__doc__ and "= Bruttolohn" in kalvora.lohn.__doc__
    assert "\n        Grenzbelastung" in kalvora.kurve.__doc__
    assert "\n        AKHoechst " in kalvora.Stammdaten.__doc__
