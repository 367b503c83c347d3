"""kalvora.lohn oder kalvora.netto auf einem Dask-Cluster.

    python3 -m kalvora.verteilt SCHEDULER EINGABE.csv AUSGABE.csv
            [--befehl lohn|netto] [--stamm DATEI] [--block 16MB] [--faeden N]

SCHEDULER ist die Adresse eines laufenden `dask scheduler`
(tcp://rechner:8786) oder dessen --scheduler-file. Die Worker lesen
EINGABE.csv selbst, in Blöcken von --block Bytes (der Pfad gilt auf jedem
Worker: ein gemeinsames Verzeichnis), und rechnen jeden Block mit
kalvora.lohn; jede Zelle wird als der Text genommen, der in der Datei steht,
wie kalvora-rechner ihn nimmt. Der Client sammelt die Blöcke in der
Reihenfolge der Datei und schreibt AUSGABE.csv (Zahlen mit den
Nachkommastellen von kalvora-rechner). Die Stammdaten (Start: die
mitgelieferten) gehen mit jedem Auftrag an die Worker.
"""

import argparse
import sys

import kalvora


def rahmen(eingabe, befehl="lohn", stamm=None, block="16MB", faeden=None):
    """Der Dask-DataFrame des Ergebnisses: EINGABE.csv, Block für Block
    gerechnet (noch nicht ausgeführt)."""
    import dask.dataframe as dd

    rechnen = {"lohn": kalvora.lohn, "netto": kalvora.netto}[befehl]
    daten = dd.read_csv(eingabe, blocksize=block, dtype=str, keep_default_na=False)
    stammdaten = stamm if isinstance(stamm, kalvora.Stammdaten) else (
        kalvora.Stammdaten() if stamm is None else kalvora.Stammdaten.laden(stamm))
    muster = rechnen(daten._meta, stammdaten)
    return daten.map_partitions(rechnen, stammdaten, faeden=faeden, meta=muster)


def client(scheduler):
    from distributed import Client

    if scheduler.endswith(".json"):
        return Client(scheduler_file=scheduler)
    return Client(scheduler)


def main(argumente=None):
    p = argparse.ArgumentParser(prog="python3 -m kalvora.verteilt", description=__doc__,
                                formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("scheduler")
    p.add_argument("eingabe")
    p.add_argument("ausgabe")
    p.add_argument("--befehl", choices=["lohn", "netto"], default="lohn")
    p.add_argument("--stamm")
    p.add_argument("--block", default="16MB")
    p.add_argument("--faeden", type=int)
    a = p.parse_args(argumente)
    with client(a.scheduler):
        ergebnis = rahmen(a.eingabe, a.befehl, a.stamm, a.block, a.faeden).compute()
    for name, stellen in kalvora._k.ausgaben(a.befehl):
        if stellen == 0:
            ergebnis[name] = ergebnis[name].astype("Int64")
    ergebnis.to_csv(a.ausgabe, index=False, float_format="%.2f")
    fehlerhaft = int((ergebnis["Fehler"] != "").sum())
    if fehlerhaft:
        print(f"kalvora.verteilt: {fehlerhaft} Zeilen fehlerhaft (Spalte Fehler)", file=sys.stderr)
    return 1 if fehlerhaft else 0


if __name__ == "__main__":
    sys.exit(main())
