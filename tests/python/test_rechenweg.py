"""kalvora.rechenweg and kalvora.nachweis: the steps of a case and its record
to file, the same as kalvora-rechner nachweis gives for the same case."""

import subprocess

import kalvora
from conftest import rechner

# The six cases of the Rechenweg, as columns of lohn.
SECHS = [
    {"Steuerklasse": 1, "Bruttolohn": 3000},
    {"Steuerklasse": 1, "Bruttolohn": 1450, "Versorgungsbezuege": 100, "Altersentlastung": 1},
    {"Steuerklasse": 5, "Bruttolohn": 3000},
    {"Steuerklasse": 1, "Steuertabelle": 2, "TageWochen": 5, "Kinderfreibetraege": 2,
     "Bruttolohn": 500},
    {"Steuerklasse": 3, "Tabellenart": 2, "Freibetrag": 150, "Bruttolohn": 8000},
    {"Steuerklasse": 6, "Steuertabelle": 4, "Versorgungsbezuege": 20000, "Bruttolohn": 20000},
]


def rechenweg_des_textes(text):
    """The steps of the Rechenweg sections of a text record, as (result, words,
    figure): the figure stands right-aligned in the last 17 of 100 columns, a
    long text goes on in lines that begin with two blanks."""
    schritte = []
    ergebnis = None
    zeilen = text.split("\n")
    for i, zeile in enumerate(zeilen):
        if i + 1 < len(zeilen) and zeilen[i + 1].startswith("---"):
            ergebnis = zeile[len("Rechenweg: "):] if zeile.startswith("Rechenweg: ") else None
            continue
        if ergebnis is None or zeile.startswith("---") or not zeile:
            continue
        worte, zahl = zeile[:83].rstrip(), zeile[83:].strip()
        if zeile.startswith("  ") and schritte and schritte[-1][2] == "":
            schritte[-1] = (ergebnis, schritte[-1][1] + " " + worte.strip(), zahl)
        else:
            schritte.append((ergebnis, worte, zahl))
    return schritte


def test_the_steps_are_those_of_the_batch_tools_record():
    for fall in SECHS:
        argumente = ["nachweis"] + [a for n, w in fall.items() for a in (f"--{n}", str(w))]
        text = rechner(argumente).decode()
        weg = kalvora.rechenweg(fall)
        assert list(weg[["Ergebnis", "Schritt", "Betrag"]].itertuples(index=False, name=None)) \
            == rechenweg_des_textes(text), fall


def test_the_day_case_worked_by_hand():
    weg = kalvora.rechenweg(SECHS[3])
    kirche = weg[weg.Ergebnis == "Kirchensteuer"]
    # 0.83 x 2 allowances x 5 days: the double lies just below 8.30 and is
    # truncated to 8.29; 9 % of 45.80 - 8.29 = 37.51 is 3.3759.. -> 3.37.
    kuerzung = kirche[kirche.Schritt.str.contains("0,83 je Tag")]
    assert kuerzung.Betrag.tolist() == ["8,29"] and kuerzung.Wert.tolist() == [8.29]
    assert kirche.Schritt.str.contains("knapp unter 8,30").any()
    assert kirche.Betrag.tolist()[-1] == "3,37"
    kv = weg[weg.Ergebnis == "Krankenversicherung"]
    # The ceiling 190 a day times 5 days.
    assert kv[kv.Schritt.str.contains("190,00 je Tag × 5 Tage")].Wert.tolist() == [950]
    assert weg.DM.dtype == bool and not weg[weg.Betrag == ""].DM.any()


def test_net_to_gross_and_a_wrong_column():
    weg = kalvora.rechenweg({"Steuerklasse": 1, "Nettolohn": 1920.27}, netto=True)
    netto = weg[weg.Ergebnis == "Nettolohn"]
    assert netto.Betrag.tolist()[-1] == "1.920,27"
    try:
        kalvora.rechenweg({"Steuerklasse": 1, "Bruttolon": 3000})
    except ValueError as f:
        assert "Bruttolon" in str(f)
    else:
        raise AssertionError("a mistyped column is refused")


def test_nachweis_writes_the_pdf_and_the_text(tmp_path):
    pdf = tmp_path / "nachweis.pdf"
    kalvora.nachweis(SECHS[4], pdf, euro=True)
    lauf = subprocess.run(["pdftotext", "-layout", str(pdf), "-"], capture_output=True,
                          timeout=60, check=True)
    text = " ".join(lauf.stdout.decode().split())
    # 8000 class III, special table, allowance 150: 2 x 2000 -> 3996.
    for wort in ["Berechnungsnachweis", "Lohnsteuertabelle: besondere Tabelle",
                 "Freibetrag: 150,00 DM", "Rechenweg: Lohnsteuer", "3.996,00",
                 "1,95583 DM je Euro"]:
        assert wort in text, wort
    txt = tmp_path / "nachweis.txt"
    kalvora.nachweis(SECHS[4], txt)
    argumente = ["nachweis"] + [a for n, w in SECHS[4].items() for a in (f"--{n}", str(w))]
    assert txt.read_bytes() == rechner(argumente)
