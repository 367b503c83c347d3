"""What the tests of the Python module share: the batch tool on the same rows,
generated payroll cases, and the comparison of a module result with the
tool's CSV."""

import io
import os
import re
import subprocess

import numpy as np
import pandas as pd

BIN = os.environ.get("KALVORA_BIN", "")
QUELLE = os.environ.get("KALVORA_SOURCE", os.path.join(os.path.dirname(__file__), "..", ".."))
STAMM = os.path.join(QUELLE, "dist", "Stamm.dat")
RECHNER = os.path.join(BIN, "kalvora-rechner")


def rechner(argumente, eingabe=b"", stamm=STAMM):
    """The output of kalvora-rechner with `argumente` (status 0, or 1 for a failed row)."""
    vorn = ["--stamm", stamm] if stamm else []
    lauf = subprocess.run([RECHNER, *vorn, *argumente], input=eingabe, capture_output=True,
                          timeout=600)
    assert lauf.returncode in (0, 1), lauf.stderr.decode()
    return lauf.stdout


def als_tabelle(aus):
    """The tool's CSV output: its header and its fields as texts."""
    kopf = aus[: aus.index(b"\n")].decode().split(",")
    return kopf, pd.read_csv(io.BytesIO(aus), dtype=str, keep_default_na=False)


def rechner_csv(befehl, rahmen, stamm=STAMM):
    """The tool's result for the rows of `rahmen`, written by pandas as a user
    writes them."""
    # est reads no master data, and kalvora-rechner refuses --stamm for it.
    return als_tabelle(rechner([befehl], rahmen.to_csv(index=False).encode(),
                               None if befehl == "est" else stamm))


_ZEILE = re.compile(r"^Zeile \d+(, |: )")


def gleich_rechner(ergebnis, werkzeug, ausgaben):
    """The module's result equals the tool's CSV: the same columns, every
    output column to the pfennig (empty where the row failed) and the same
    Fehler, which the tool begins with the row's line in its file."""
    kopf, erwartet = werkzeug
    assert list(map(str, ergebnis.columns)) == kopf
    assert len(ergebnis) == len(erwartet)
    k = len(ausgaben)
    assert kopf[-k - 1 : -1] == ausgaben
    modul = ergebnis.iloc[:, -k - 1 : -1].to_numpy(dtype=float)
    tool = erwartet.iloc[:, -k - 1 : -1].replace("", "nan").to_numpy(dtype=float)
    np.testing.assert_array_equal(modul, tool)
    fehler = erwartet.iloc[:, -1].map(lambda f: _ZEILE.sub("", f)).to_numpy()
    np.testing.assert_array_equal(ergebnis.iloc[:, -1].to_numpy(), fehler)


def faelle(n, seed=1994, fehlerhaft=0.001):
    """n payroll cases over every input of the page's form, as a payroll office
    would have them: codes as whole numbers, amounts in pfennigs; a share of
    them with a value the form refuses (a tax class 7, a negative count of
    days, an amount with eight places before the point)."""
    r = np.random.default_rng(seed)
    brutto = r.integers(0, 2_000_000, n) / 100
    steuerpfl = np.where(r.random(n) < 0.1, np.round(brutto * 0.9, 2), np.nan)
    daten = {
        "Personalnummer": np.arange(1, n + 1),
        "Steuertabelle": r.integers(0, 5, n),
        "TageWochen": r.integers(0, 31, n),
        "Tabellenart": r.integers(1, 5, n),
        "Krankenkasse": r.integers(0, 6, n),
        "RVPflicht": r.integers(0, 2, n),
        "AVPflicht": r.integers(0, 2, n),
        "PVPflicht": r.integers(0, 2, n),
        "KiStPflicht": r.integers(0, 2, n),
        "Altersentlastung": (r.random(n) < 0.05).astype(np.int64),
        "Steuerklasse": r.integers(0, 7, n),
        "Kinderfreibetraege": r.integers(0, 25, n) / 2,
        "Freibetrag": np.where(r.random(n) < 0.2, r.integers(0, 100_000, n) / 100, 0),
        "Versorgungsbezuege": np.where(r.random(n) < 0.05, r.integers(0, 300_000, n) / 100, 0),
        "Bruttolohn": brutto,
        "SteuerpflLohn": steuerpfl,
        "AbzugZuzahlung": np.where(r.random(n) < 0.05, r.integers(-50_000, 50_000, n) / 100, 0),
        "Rechtskreis": r.choice(np.array(["West", "Ost"], dtype=object), n),
    }
    rahmen = pd.DataFrame(daten)
    schlecht = np.flatnonzero(r.random(n) < fehlerhaft)
    drittel = np.array_split(schlecht, 3)
    rahmen.loc[drittel[0], "Steuerklasse"] = 7
    rahmen.loc[drittel[1], ["Steuertabelle", "TageWochen"]] = [2, -1]
    rahmen.loc[drittel[2], "Bruttolohn"] = 12_345_678.5
    return rahmen
