"""A real Dask cluster: a scheduler and two workers, each a process of its
own on 127.0.0.1 as a cluster starts them, compute a CSV file of a million
rows with kalvora.lohn, block by block; the joined result is what one
kalvora-rechner process computes."""

import os
import subprocess
import sys
import time

import pandas as pd
import pytest

from conftest import QUELLE, RECHNER, STAMM, als_tabelle, faelle, gleich_rechner

distributed = pytest.importorskip("distributed")
import kalvora  # noqa: E402
from kalvora import verteilt  # noqa: E402

LOHN = ["Lohnsteuer", "Kirchensteuer", "KVBeitrag", "RVBeitrag", "AVBeitrag", "PVBeitrag",
        "AKBeitrag", "Nettolohn", "Auszahlung"]


@pytest.fixture(scope="module")
def cluster(tmp_path_factory):
    ordner = tmp_path_factory.mktemp("cluster")
    datei = ordner / "scheduler.json"
    # The workers import kalvora from where this test does.
    umgebung = dict(os.environ, PYTHONPATH=os.path.dirname(os.path.dirname(kalvora.__file__)))
    prozesse = [subprocess.Popen(["dask", "scheduler", "--host", "127.0.0.1", "--port", "0",
                                  "--no-dashboard", "--scheduler-file", str(datei)],
                                 cwd=ordner, env=umgebung,
                                 stderr=open(ordner / "scheduler.log", "w"))]
    ende = time.time() + 60
    while not datei.exists() and time.time() < ende:
        time.sleep(0.1)
    assert datei.exists(), (ordner / "scheduler.log").read_text()
    for n in range(2):
        prozesse.append(subprocess.Popen(
            ["dask", "worker", "--scheduler-file", str(datei), "--host", "127.0.0.1",
             "--nworkers", "1", "--nthreads", "1", "--no-dashboard",
             "--local-directory", str(ordner / f"worker{n}")],
            cwd=ordner, env=umgebung, stderr=open(ordner / f"worker{n}.log", "w")))
    try:
        with verteilt.client(str(datei)) as c:
            c.wait_for_workers(2, timeout=90)
            yield c, str(datei)
    finally:
        for p in reversed(prozesse):
            p.terminate()
        for p in prozesse:
            try:
                p.wait(timeout=30)
            except subprocess.TimeoutExpired:
                p.kill()


def werkzeug(eingabe):
    with open(eingabe, "rb") as ein:
        aus = subprocess.run([RECHNER, "--stamm", STAMM, "lohn"], stdin=ein, capture_output=True,
                             timeout=300).stdout
    return als_tabelle(aus)


def test_a_million_rows_on_two_workers(cluster, tmp_path):
    client, _ = cluster
    eingabe = tmp_path / "faelle.csv"
    faelle(1_000_000, seed=26).to_csv(eingabe, index=False)
    pids = client.run(os.getpid)
    assert len(set(pids.values())) == 2 and os.getpid() not in pids.values()
    with distributed.get_task_stream(client) as aufgaben:
        ergebnis = verteilt.rahmen(str(eingabe), block="8MB").compute()
    # Both workers took blocks of the file.
    assert len({a["worker"] for a in aufgaben.data}) == 2
    gleich_rechner(ergebnis, werkzeug(eingabe), LOHN)
    assert (ergebnis["Fehler"] != "").sum() > 500


def test_the_command_line_writes_the_csv_file(cluster, tmp_path):
    _, scheduler = cluster
    eingabe, ausgabe = tmp_path / "faelle.csv", tmp_path / "ergebnis.csv"
    faelle(20_000, seed=5, fehlerhaft=0.01).to_csv(eingabe, index=False)
    umgebung = dict(os.environ, PYTHONPATH=os.path.dirname(os.path.dirname(kalvora.__file__)))
    lauf = subprocess.run([sys.executable, "-m", "kalvora.verteilt", scheduler, str(eingabe),
                           str(ausgabe), "--block", "256kB"], capture_output=True, text=True,
                          env=umgebung, timeout=300)
    assert lauf.returncode == 1 and "Zeilen fehlerhaft" in lauf.stderr, lauf.stderr
    kopf, erwartet = werkzeug(eingabe)
    ist = pd.read_csv(ausgabe, dtype=str, keep_default_na=False)
    assert list(ist.columns) == kopf
    erwartet["Fehler"] = erwartet["Fehler"].str.replace(r"^Zeile \d+(, |: )", "", regex=True)
    pd.testing.assert_frame_equal(ist, erwartet)


def test_the_cases_of_both_rechtskreise(cluster, tmp_path):
    # The cases of the cross-face table that give a Rechtskreis, worked by
    # hand there: each a file of its own through the workers' CSV pass.
    sys.path.insert(0, os.path.join(QUELLE, "tests", "faelle"))
    import faelle

    namen = [e[0] for e in kalvora._k.eingaben("lohn")]
    gerechnet = 0
    for fall in faelle.lesen("Rechtskreis"):
        if fall.netto or not fall.betraege or not fall.fuer("datei") or not fall.schlicht(namen):
            continue
        eingabe = tmp_path / f"fall{fall.nr}.csv"
        eingabe.write_text(",".join(fall.eingaben) + "\n" + ",".join(fall.eingaben.values()) + "\n")
        ergebnis = verteilt.rahmen(str(eingabe)).compute()
        assert ergebnis.loc[0, "Fehler"] == "", fall.nr
        for spalte, betrag in fall.betraege.items():
            assert f"{ergebnis.loc[0, spalte]:.2f}" == betrag, (fall.nr, spalte)
        gerechnet += 1
    assert gerechnet >= 6
