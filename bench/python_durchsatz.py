#!/usr/bin/env python3
"""Rows per second of the Python module kalvora on two cores, in one run,
against the engine bench and the ways of doc/verteilt_rechnen.md:

- the engine bench's cases per second (bench_engine, AbrechnungBench: one
  monthly case, wages and classes varying);
- kalvora.lohn on 1 000 000 rows from numpy arrays (Steuerklasse,
  Kinderfreibetraege, Bruttolohn as bench/faelle.awk makes them) on one and
  on two threads: the goal is at least half the engine's rate;
- the CSV round trip a user makes without the module: pandas writes the CSV
  file, kalvora-rechner computes it, pandas reads the result: the goal is at
  least 10 times slower than kalvora.lohn;
- one kalvora-rechner process, GNU parallel --pipepart on both cores (file
  to file, each writing its output into a file beside the input), and a Dask cluster (a scheduler and two workers of one thread,
  separate processes) computing the file through python3 -m kalvora.verteilt
  (file to file, the client's start included, and once more without it:
  kalvora.verteilt.main in this process): the goal is two workers at least
  as fast as one kalvora-rechner;
- the peak memory of the client process of python3 -m kalvora.verteilt on
  5 000 000 rows (goal: under 100 MB), beside that of one kalvora-rechner;
- the figures of the widest wage tax table (tabelle 1 0 9000000) in blocks
  of 100 000 rows: the peak memory of the process.

The process and all it starts are held to two cores (the first two it may
use). Wall time, best of three for the short ones.
Usage: bench/python_durchsatz.py <builddir>   (make bench builds it in build/bench)
"""

import json
import os
import subprocess
import sys
import tempfile
import time

BAU = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/bench")
QUELLE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(BAU, "python"))

import numpy as np  # noqa: E402
import pandas as pd  # noqa: E402

import kalvora  # noqa: E402
from kalvora import verteilt  # noqa: E402

N = 1_000_000
RECHNER = os.path.join(BAU, "bin", "kalvora-rechner")
STAMM = os.path.join(QUELLE, "dist", "Stamm.dat")
KERNE = sorted(os.sched_getaffinity(0))[:2]
os.sched_setaffinity(0, KERNE)


def bestzeit(aufruf, mal=3):
    beste = float("inf")
    for _ in range(mal):
        t = time.perf_counter()
        aufruf()
        beste = min(beste, time.perf_counter() - t)
    return beste


def engine():
    aus = subprocess.run([os.path.join(BAU, "bin", "bench_engine"),
                          "--benchmark_filter=^AbrechnungBench$", "--benchmark_format=json",
                          "--benchmark_repetitions=3", "--benchmark_report_aggregates_only=true"],
                         capture_output=True, text=True, check=True).stdout
    laeufe = json.loads(aus)["benchmarks"]
    return max(b["items_per_second"] for b in laeufe if b.get("aggregate_name") == "median")


def faelle():
    # The rows of bench/faelle.awk in kind (not the same random numbers).
    r = np.random.default_rng(1994)
    return {"Steuerklasse": r.integers(1, 7, N), "Kinderfreibetraege": r.integers(0, 9, N) / 2,
            "Bruttolohn": np.round(500 + r.random(N) * 14500, 2)}


def rundreise(rahmen, ordner):
    ein, aus = os.path.join(ordner, "rund_ein.csv"), os.path.join(ordner, "rund_aus.csv")
    rahmen.to_csv(ein, index=False)
    with open(ein, "rb") as e, open(aus, "wb") as a:
        subprocess.run([RECHNER, "--stamm", STAMM, "lohn"], stdin=e, stdout=a, check=True)
    return pd.read_csv(aus)


def ein_rechner(datei):
    with open(datei, "rb") as e, open(datei + ".rechner", "wb") as a:
        subprocess.run([RECHNER, "--stamm", STAMM, "lohn"], stdin=e, stdout=a, check=True)


def parallel(datei):
    befehl = (f'{{ head -n 1 "{datei}" | "{RECHNER}" --stamm "{STAMM}" lohn; '
              f'parallel --pipepart -a "{datei}" --block -1 -k --header 1 '
              f'"{RECHNER}" --stamm "{STAMM}" --ohne-kopf lohn; }} > "{datei}.parallel"')
    subprocess.run(["bash", "-c", befehl], check=True)


def spitze(befehl, **lauf):
    """The peak resident memory in MB of the process `befehl` (VmHWM, read
    while it runs: the rusage of a child counts the memory of this process
    it was forked from) and its wall time."""
    t = time.perf_counter()
    p = subprocess.Popen(befehl, **lauf)
    hoechst = 0
    while p.poll() is None:
        try:
            with open(f"/proc/{p.pid}/status") as f:
                for zeile in f:
                    if zeile.startswith("VmHWM:"):
                        hoechst = max(hoechst, int(zeile.split()[1]))
        except (FileNotFoundError, ProcessLookupError, ValueError):
            pass
        time.sleep(0.01)
    assert p.returncode in (0, 1), (befehl, p.returncode)
    return hoechst / 1024, time.perf_counter() - t


def dask_cluster(datei, gross, ordner):
    umgebung = dict(os.environ, PYTHONPATH=os.path.join(BAU, "python"))
    plan = os.path.join(ordner, "scheduler.json")
    prozesse = [subprocess.Popen(["dask", "scheduler", "--host", "127.0.0.1", "--port", "0",
                                  "--no-dashboard", "--scheduler-file", plan], env=umgebung,
                                 cwd=ordner, stderr=subprocess.DEVNULL)]
    while not os.path.exists(plan):
        time.sleep(0.1)
    for n in range(2):
        prozesse.append(subprocess.Popen(
            ["dask", "worker", "--scheduler-file", plan, "--host", "127.0.0.1", "--nthreads", "1",
             "--no-dashboard", "--local-directory", os.path.join(ordner, f"w{n}")],
            env=umgebung, cwd=ordner, stderr=subprocess.DEVNULL))
    try:
        with verteilt.client(plan) as c:
            c.wait_for_workers(2, timeout=90)
        aus = os.path.join(ordner, "verteilt.csv")
        befehl = [sys.executable, "-m", "kalvora.verteilt", plan, datei, aus, "--stamm", STAMM]
        subprocess.run(befehl, env=umgebung, check=False)  # the workers import kalvora once
        prozess = bestzeit(lambda: subprocess.run(befehl, env=umgebung, check=False))
        ohne_start = bestzeit(lambda: verteilt.main(befehl[3:]))
        with open(datei, "rb") as e:
            erwartet = subprocess.run([RECHNER, "--stamm", STAMM, "lohn"], stdin=e,
                                      capture_output=True).stdout
        with open(aus, "rb") as f:
            assert f.read() == erwartet, "kalvora.verteilt gives other bytes"
        client_mb, client_zeit = spitze([*befehl[:4], gross, aus, "--stamm", STAMM],
                                        env=umgebung)
        with open(gross, "rb") as e:
            rechner_mb, _ = spitze([RECHNER, "--stamm", STAMM, "lohn"], stdin=e,
                                   stdout=subprocess.DEVNULL)
        return prozess, ohne_start, client_mb, client_zeit, rechner_mb
    finally:
        for p in prozesse:
            p.terminate()
        for p in prozesse:
            p.wait(timeout=30)


def tabelle_speicher():
    code = ("import sys; sys.path.insert(0, sys.argv[1]); import kalvora; "
            "print(sum(len(b) for b in kalvora.tabelle(1, 0, 9000000, block=100_000)))")
    mb, zeit = spitze([sys.executable, "-c", code, os.path.join(BAU, "python")],
                      stdout=subprocess.DEVNULL)
    return mb, zeit


def last():
    return " ".join(open("/proc/loadavg").read().split()[:3])


def main():
    print(f"Kerne {KERNE}, Last vorher: {last()}")
    with tempfile.TemporaryDirectory() as ordner:
        daten = faelle()
        rahmen = pd.DataFrame(daten)
        datei = os.path.join(ordner, "faelle.csv")
        rahmen.to_csv(datei, index=False)
        kalvora.lohn(daten)  # pages and caches warm
        gross = os.path.join(ordner, "gross.csv")
        with open(gross, "w") as g:
            for _ in range(5):
                pd.DataFrame(faelle()).to_csv(g, index=False, header=g.tell() == 0)
        zeilen = {
            "Engine-Bench (AbrechnungBench), Fälle/s": engine(),
            "kalvora.lohn aus numpy, 1 Thread": N / bestzeit(lambda: kalvora.lohn(daten, faeden=1)),
            "kalvora.lohn aus numpy, 2 Threads": N / bestzeit(lambda: kalvora.lohn(daten, faeden=2)),
            "CSV-Rundreise (pandas, kalvora-rechner, pandas)": N / bestzeit(
                lambda: rundreise(rahmen, ordner)),
            "ein kalvora-rechner (Datei zu Datei)": N / bestzeit(lambda: ein_rechner(datei)),
            "GNU parallel --pipepart, 2 Kerne": N / bestzeit(lambda: parallel(datei)),
        }
        prozess, ohne_start, client_mb, client_zeit, rechner_mb = dask_cluster(datei, gross,
                                                                               ordner)
        zeilen["Dask: kalvora.verteilt, 2 Worker (Datei zu Datei, mit Start)"] = N / prozess
        zeilen["Dask: kalvora.verteilt, 2 Worker (ohne Start des Clients)"] = N / ohne_start
        tabelle_mb, tabelle_zeit = tabelle_speicher()
    breite = max(map(len, zeilen))
    for name, rate in zeilen.items():
        print(f"{name:<{breite}}  " + f"{rate:12,.0f}".replace(",", " ") + " Zeilen/s")
    e = zeilen["Engine-Bench (AbrechnungBench), Fälle/s"]
    m = zeilen["kalvora.lohn aus numpy, 2 Threads"]
    m1 = zeilen["kalvora.lohn aus numpy, 1 Thread"]
    r = zeilen["CSV-Rundreise (pandas, kalvora-rechner, pandas)"]
    print(f"kalvora.lohn / Engine: {m1 / e:.2f} (1 Thread), {m / e:.2f} (2 Threads; Ziel 0.5)")
    print(f"kalvora.lohn / CSV-Rundreise: {m1 / r:.1f}x (1 Thread), {m / r:.1f}x (2 Threads; Ziel 10x)")
    k = zeilen["ein kalvora-rechner (Datei zu Datei)"]
    d = zeilen["Dask: kalvora.verteilt, 2 Worker (Datei zu Datei, mit Start)"]
    d0 = zeilen["Dask: kalvora.verteilt, 2 Worker (ohne Start des Clients)"]
    print(f"Dask, 2 Worker / ein kalvora-rechner: {d / k:.2f} (mit Start), {d0 / k:.2f} "
          "(ohne Start; Ziel 1)")
    print(f"Client von kalvora.verteilt, 5 000 000 Zeilen: {client_mb:.0f} MB Spitze "
          f"({client_zeit:.1f} s; Ziel unter 100 MB); ein kalvora-rechner: {rechner_mb:.0f} MB")
    print(f"kalvora.tabelle(1, 0, 9000000, block=100_000): {tabelle_mb:.0f} MB Spitze "
          f"({tabelle_zeit:.1f} s)")
    print(f"Last nachher: {last()}")


if __name__ == "__main__":
    main()
