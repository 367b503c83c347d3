"""A call under other threads and signals: it computes with the master data
as they were when it began, Ctrl-C ends it, a failed row costs the result
no more than a good one."""

import contextlib
import os
import shutil
import subprocess
import sys
import threading
import time

import numpy as np
import pytest

import kalvora


def unter_wechsel(n, mal):
    """lohn over n rows (`mal` times) and kurve (20 times) while another
    thread switches the church tax rate of their master data between 8 and
    9 %: the church taxes each call gave."""
    s = kalvora.Stammdaten()
    daten = {"Steuerklasse": np.ones(n), "KiStPflicht": np.ones(n), "Bruttolohn": np.full(n, 3000.0)}
    weiter = True

    def wechseln():
        while weiter:
            s.KiStSatz = 8
            s.KiStSatz = 9

    faden = threading.Thread(target=wechseln)
    faden.start()
    try:
        ergebnisse = [kalvora.lohn(daten, s, faeden=4)["Kirchensteuer"].unique()
                      for _ in range(mal)]
        kurven = [kalvora.kurve(Steuerklasse=1, KiStPflicht=1, von=3000, bis=3000, stamm=s)
                  ["Kirchensteuer"].tolist() for _ in range(20)]
    finally:
        weiter = False
        faden.join()
    return ergebnisse, kurven


def test_master_data_changed_by_another_thread_do_not_reach_a_running_call():
    # Class I, 3000 DM: wage tax 441.50; church tax 9 % of it is 39.735 ->
    # 39.73, 8 % is 35.32. One call gives one of them for every row, never both.
    ergebnisse, kurven = unter_wechsel(2_000_000, 3)
    for kirchensteuer in ergebnisse:
        assert len(kirchensteuer) == 1 and kirchensteuer[0] in (39.73, 35.32), kirchensteuer
    assert all(k in ([39.73], [35.32]) for k in kurven)


def tsan_modul():
    """The package built with ThreadSanitizer (make python-tsan) and the
    run-time library to preload, or the reason why there is none."""
    ordner = os.environ.get("KALVORA_TSAN_PYTHON", "")
    paket = os.path.join(ordner, "kalvora")
    if not ordner or not os.path.isdir(paket) or not any(
            n.startswith("_kalvora") for n in os.listdir(paket)):
        return None, f"kein mit ThreadSanitizer gebautes Paket in {ordner!r} (make python-tsan)"
    gcc = shutil.which("gcc")
    bibliothek = subprocess.run([gcc, "-print-file-name=libtsan.so"], capture_output=True,
                                text=True, timeout=60).stdout.strip() if gcc else ""
    if not os.path.isabs(bibliothek):
        return None, "libtsan nicht gefunden (Debian: libgcc-12-dev)"
    return (ordner, bibliothek), ""


def test_master_data_changed_by_another_thread_under_thread_sanitizer():
    # The module, the engine and the master data built with ThreadSanitizer,
    # loaded into another interpreter with its run-time library preloaded,
    # run the test above on fewer rows: the thread that changes the master
    # data and the call's threads share nothing unguarded (a report ends the
    # process with status 66).
    modul, grund = tsan_modul()
    if modul is None:
        pytest.skip(grund)
    ordner, bibliothek = modul
    skript = ("import sys; sys.path.insert(0, sys.argv[1]); import test_faeden; "
              "test_faeden.unter_wechsel(20_000, 3); print('gerechnet')")
    lauf = subprocess.run(
        [sys.executable, "-c", skript, os.path.dirname(os.path.abspath(__file__))],
        capture_output=True, text=True, timeout=600,
        env=dict(os.environ, PYTHONPATH=ordner, LD_PRELOAD=bibliothek,
                 TSAN_OPTIONS="exitcode=66 halt_on_error=0"))
    assert "ThreadSanitizer" not in lauf.stderr, lauf.stderr[-20000:]
    assert lauf.returncode == 0 and "gerechnet" in lauf.stdout, lauf.stderr[-5000:]


@contextlib.contextmanager
def strg_c_nach(sekunden):
    """SIGINT to this process from another one after `sekunden`, as a
    terminal sends it on Ctrl-C."""
    p = subprocess.Popen(["sh", "-c", f"sleep {sekunden}; kill -INT {os.getpid()}"])
    try:
        yield
    finally:
        p.wait(timeout=30)


@pytest.mark.parametrize("aufruf", [
    lambda d: kalvora.lohn(d, faeden=2),
    lambda d: kalvora.grenzbelastung(d, faeden=1),
])
def test_ctrl_c_ends_a_long_call_with_keyboard_interrupt(aufruf):
    # 40 million rows take many seconds; Ctrl-C 0.3 s after the start ends
    # the call soon after with KeyboardInterrupt, not at the end of the loop.
    n = 40_000_000
    daten = {"Steuerklasse": np.ones(n), "Bruttolohn": np.full(n, 3000.0)}
    anfang = time.monotonic()
    with strg_c_nach(0.3):
        with pytest.raises(KeyboardInterrupt):
            aufruf(daten)
    dauer = time.monotonic() - anfang
    assert dauer < 3, dauer  # the whole call would take far longer


def test_ctrl_c_ends_the_figures_of_the_widest_table():
    with strg_c_nach(0.3):
        with pytest.raises(KeyboardInterrupt):
            kalvora.tabelle(2, 0, 9000000)  # 60 million steps of 0.15 DM


def test_a_fault_that_repeats_is_one_text_for_all_its_rows():
    n = 100_000
    klassen = np.where(np.arange(n) % 2 == 0, 9.0, 1.0)
    e = kalvora.lohn({"Steuerklasse": klassen, "Bruttolohn": np.full(n, 3000.0)}, faeden=4)
    fehler = e["Fehler"].to_numpy()
    assert fehler[0] == 'Spalte Steuerklasse: "9" ist nicht erlaubt (erlaubt: 0 bis 6)'
    # Every failed row refers to the same text object, every good one to "".
    assert len({id(f) for f in fehler}) == 2
    assert (fehler[1::2] == "").all() and e["Lohnsteuer"][1::2].eq(441.50).all()


def test_the_widest_table_in_blocks():
    bloecke = kalvora.tabelle(1, 0, 9000000, block=50_000)
    erster = next(bloecke)
    # The monthly table's steps every 4.50 DM from 4.65; from 0 the printed
    # table begins one step lower, at 0.15 (its first line "     0.15").
    assert len(erster) == 50_000 and erster.index[1:3].tolist() == [4.65, 9.15]
    assert erster.index[0] == pytest.approx(0.15)
    zweiter = next(bloecke)
    assert zweiter.index[0] == pytest.approx(0.15 + 50_000 * 4.5)
