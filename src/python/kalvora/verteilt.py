"""kalvora-rechner lohn, netto oder est auf einem Dask-Cluster.

    python3 -m kalvora.verteilt SCHEDULER EINGABE.csv AUSGABE.csv
            [--befehl lohn|netto|est] [--stamm DATEI] [--block 16MB]
            [--zeitlimit SEKUNDEN] [--tls-ca-file CA.pem --tls-cert CERT.pem
             --tls-key KEY.pem]

SCHEDULER ist die Adresse eines laufenden `dask scheduler` (tcp://host:8786,
mit TLS tls://host:8786) oder der Pfad seiner --scheduler-file. Die Worker
lesen EINGABE.csv selbst (der Pfad gilt auf jedem Worker: ein gemeinsames
Verzeichnis), in Blöcken von etwa --block Bytes, an Zeilenenden geschnitten,
und geben jeden Block mit der Kopfzeile davor durch denselben CSV-Lauf wie
kalvora-rechner: AUSGABE.csv ist Byte für Byte, was ein kalvora-rechner mit
EINGABE.csv auf der Standardeingabe schriebe, eine fehlerhafte Zeile mit
ihrer Zeile in der Datei in der Spalte Fehler. Die Meldungen der Zeilen
gehen auf die Standardfehlerausgabe.

Der Client schreibt die Blöcke in der Reihenfolge der Datei, sobald sie
fertig sind, in eine temporäre Datei neben AUSGABE.csv und setzt sie erst
am Ende an deren Stelle; er hält dabei nur wenige Blöcke. AUSGABE.csv darf
weder EINGABE.csv noch ein Ordner, ein Gerät oder eine FIFO sein. Ändert
sich EINGABE.csv während des Laufs (Größe, Zeit, Inode), gibt es keine
Ausgabe. Strg-C und SIGTERM brechen ab und lassen eine alte AUSGABE.csv,
wie sie war.

Ist der Scheduler nach --zeitlimit Sekunden (Start 60) nicht erreicht, seine
Datei nicht da, kein Worker da oder keiner mehr, endet der Lauf mit einer
Meldung. Exit-Status wie kalvora-rechner: 0 alle Zeilen gerechnet, 1
mindestens eine Zeile fehlerhaft, 2 unbrauchbare Argumente, Eingabe oder
Cluster. Die Stammdaten (Start: die mitgelieferten) gehen mit jedem Block an
die Worker.
"""

import argparse
import os
import signal
import sys
import tempfile
import time

import kalvora
from kalvora import _kalvora as _k

_NAME = "kalvora.verteilt"
_BEFEHLE = ("lohn", "netto", "est")
# The most blocks in flight: the client holds at most these results while it
# waits for the one it writes next.
_IM_FLUG_JE_FADEN = 2
_KOPF_HOECHSTENS = 1 << 20


class Unbrauchbar(Exception):
    """The run cannot start or go on: exit status 2 with this message."""


class EingabeGeaendert(Exception):
    """A worker found the input other than the client saw it."""


def _identitaet(info):
    return (info.st_dev, info.st_ino, info.st_size, info.st_mtime_ns)


def _pruefen_gleich(pfad, identitaet):
    if _identitaet(os.stat(pfad)) != tuple(identitaet):
        raise EingabeGeaendert(pfad)


def _block_lesen(pfad, anfang, ende, identitaet):
    """Bytes [anfang, ende) of the file, which the client cut at line ends,
    if the file is still the one the client saw."""
    with open(pfad, "rb") as f:
        if _identitaet(os.fstat(f.fileno())) != tuple(identitaet):
            raise EingabeGeaendert(pfad)
        f.seek(anfang)
        return f.read(ende - anfang)


def _block_rechnen(pfad, anfang, ende, identitaet, kopf, befehl, stamm_bytes, versatz):
    """A block through the CSV pass: (its output rows, status, messages)."""
    daten = _block_lesen(pfad, anfang, ende, identitaet)
    stamm = _k.Stamm.aus_text(stamm_bytes)
    aus, status, meldungen = _k.csv_teil(befehl, kopf + daten, stamm, versatz, False)
    _pruefen_gleich(pfad, identitaet)
    return aus, status, meldungen


def _bloecke(f, kopfende, groesse, block):
    """The blocks of the file open as `f` behind its header: (start, end,
    lines before start), each cut at the first line start at or after every
    `block` bytes. Reads the file a MiB at a time to count its lines."""
    anfang, zeilen = kopfende, 0
    while anfang < groesse:
        ende = min(anfang + block, groesse)
        if ende < groesse:
            f.seek(ende - 1)
            if f.read(1) != b"\n":
                ende += len(f.readline())  # to the end of the line it cuts
        yield anfang, ende, zeilen
        f.seek(anfang)
        for rest in range(ende - anfang, 0, -(1 << 20)):
            zeilen += f.read(min(rest, 1 << 20)).count(b"\n")
        anfang = ende


def _groesse(text):
    from dask.utils import parse_bytes

    try:
        zahl = parse_bytes(text)
    except (ValueError, TypeError):
        raise Unbrauchbar(f"--block: {text!r} ist keine Größe (etwa 16MB)") from None
    if not 1000 <= zahl <= 1 << 30:
        raise Unbrauchbar(f"--block: {text} liegt nicht zwischen 1kB und 1GiB")
    return int(zahl)


def _sicherheit(a):
    tls = (a.tls_ca_file, a.tls_cert, a.tls_key)
    if not any(tls):
        return None
    if not all(tls):
        raise Unbrauchbar("TLS braucht --tls-ca-file, --tls-cert und --tls-key")
    from distributed.security import Security

    return Security(tls_ca_file=a.tls_ca_file, tls_client_cert=a.tls_cert,
                    tls_client_key=a.tls_key, require_encryption=True)


def client(scheduler, zeitlimit=60, security=None):
    """A distributed.Client of the scheduler at `scheduler` (an address or a
    scheduler file), or Unbrauchbar within `zeitlimit` seconds."""
    from distributed import Client

    if "://" not in scheduler:
        ende = time.monotonic() + zeitlimit
        while not os.path.exists(scheduler):
            if time.monotonic() > ende:
                raise Unbrauchbar(f"die Scheduler-Datei {scheduler} ist nach {zeitlimit:g} s "
                                  "nicht da")
            time.sleep(0.2)
        try:
            return Client(scheduler_file=scheduler, timeout=f"{zeitlimit}s", security=security,
                          set_as_default=True)
        except Exception as f:  # noqa: BLE001 - distributed's many ways to fail a connection
            raise Unbrauchbar(f"Scheduler aus {scheduler} nicht erreicht: {f}") from None
    try:
        return Client(scheduler, timeout=f"{zeitlimit}s", security=security,
                      set_as_default=True)
    except Exception as f:  # noqa: BLE001
        raise Unbrauchbar(f"Scheduler {scheduler} nicht erreicht nach {zeitlimit:g} s: "
                          f"{f}") from None


def _worker_zahl(c):
    return len(c.scheduler_info().get("workers", {}))


def _ziel_pruefen(ausgabe, eingabe_info):
    try:
        info = os.stat(ausgabe)
    except FileNotFoundError:
        return None
    import stat

    if stat.S_ISDIR(info.st_mode):
        raise Unbrauchbar(f"{ausgabe}: ein Ordner, keine Datei")
    if not stat.S_ISREG(info.st_mode):
        raise Unbrauchbar(f"{ausgabe}: keine gewöhnliche Datei (ein Gerät oder eine FIFO "
                          "wird nicht ersetzt)")
    if (info.st_dev, info.st_ino) == (eingabe_info.st_dev, eingabe_info.st_ino):
        raise Unbrauchbar(f"{ausgabe} ist die Eingabe")
    return info


class _Lauf:
    """One run: the blocks on the cluster, written in order to the
    temporary file."""

    def __init__(self, c, a, stamm_bytes, zeitlimit):
        self.c = c
        self.a = a
        self.stamm_bytes = stamm_bytes
        self.zeitlimit = zeitlimit

    def _warten(self, futures):
        """Waits until one of `futures` is done; Unbrauchbar when no worker
        has been there for the time-out."""
        from distributed import wait

        ohne = None
        while True:
            try:
                fertig, _ = wait(futures, timeout=0.5, return_when="FIRST_COMPLETED")
            except TimeoutError:  # none done within the half second
                fertig = None
            if fertig:
                return fertig
            if _worker_zahl(self.c):
                ohne = None
            elif ohne is None:
                ohne = time.monotonic()
            elif time.monotonic() - ohne > self.zeitlimit:
                raise Unbrauchbar(f"kein Worker mehr seit {self.zeitlimit:g} s")

    def _alle(self, funktion, argumente, im_flug, fertig_mit):
        """`funktion` over every item of the iterable `argumente` on the
        cluster, at most `im_flug` at a time; calls fertig_mit(result) in
        their order."""
        from asyncio import CancelledError as AsyncioCancelled
        from concurrent.futures import CancelledError

        argumente = iter(argumente)
        laufend = {}
        bereit = {}
        naechster = gegeben = 0
        uebrig = True
        while uebrig or laufend or bereit:
            while uebrig and len(laufend) + len(bereit) < im_flug:
                weiter = next(argumente, None)
                if weiter is None:
                    uebrig = False
                    break
                f = self.c.submit(funktion, *weiter, pure=False, retries=1)
                laufend[f] = gegeben
                gegeben += 1
            if laufend:
                for f in self._warten(list(laufend)):
                    i = laufend.pop(f)
                    try:
                        bereit[i] = f.result()
                    except EingabeGeaendert:
                        raise Unbrauchbar(f"{self.a.eingabe} hat sich während des Laufs "
                                          "geändert; keine Ausgabe") from None
                    except (CancelledError, AsyncioCancelled):
                        raise Unbrauchbar("der Cluster hat einen Block verworfen") from None
                    f.release()
            while naechster in bereit:
                fertig_mit(bereit.pop(naechster))
                naechster += 1


def _laufen(a, aus, info):
    """Computes EINGABE (`info` its os.stat when the run began) into the
    open file `aus`; returns the exit status."""
    zeitlimit = a.zeitlimit
    block = _groesse(a.block)
    security = _sicherheit(a)
    if a.befehl == "est":
        stamm_bytes = kalvora.Stammdaten().bytes()
    else:
        stamm = kalvora.Stammdaten() if a.stamm is None else kalvora.Stammdaten.laden(a.stamm)
        stamm_bytes = stamm.bytes()
    eingabe = os.path.abspath(a.eingabe)
    identitaet = _identitaet(info)
    with open(eingabe, "rb") as f:
        if _identitaet(os.fstat(f.fileno())) != identitaet:
            raise Unbrauchbar(f"{a.eingabe} hat sich während des Laufs geändert; keine Ausgabe")
        kopf = f.readline(_KOPF_HOECHSTENS)
    if kopf and not kopf.endswith(b"\n") and len(kopf) == _KOPF_HOECHSTENS:
        raise Unbrauchbar(f"{a.eingabe}: die Kopfzeile ist länger als {_KOPF_HOECHSTENS} Bytes")
    # The header as the pass takes it: an unusable one ends the run here.
    kopf_aus, status, meldungen = _k.csv_teil(a.befehl, kopf, _k.Stamm.aus_text(stamm_bytes), 0,
                                              True)
    if status == 2:
        raise Unbrauchbar(meldungen.decode("utf-8", "replace").strip().removeprefix(
            "kalvora.verteilt: "))
    aus.write(kopf_aus)
    if info.st_size <= len(kopf):
        return 0  # no rows
    with client(a.scheduler, zeitlimit, security) as c, open(eingabe, "rb") as f:
        try:
            c.wait_for_workers(1, timeout=zeitlimit)
        except (TimeoutError, OSError):
            raise Unbrauchbar(f"kein Worker am Scheduler nach {zeitlimit:g} s") from None
        lauf = _Lauf(c, a, stamm_bytes, zeitlimit)
        faeden = sum(w.get("nthreads", 1) for w in c.scheduler_info()["workers"].values())
        ergebnis = [0]

        def geschrieben(teil):
            zeilen, status, meldungen = teil
            aus.write(zeilen)
            if meldungen:
                sys.stderr.buffer.write(meldungen)
                sys.stderr.flush()
            ergebnis[0] = max(ergebnis[0], status)

        # Each block with the lines before it, so that a message names its
        # line in the whole file.
        lauf._alle(_block_rechnen,
                   ((eingabe, anfang, ende, identitaet, kopf, a.befehl, stamm_bytes, versatz)
                    for anfang, ende, versatz in _bloecke(f, len(kopf), info.st_size, block)),
                   max(4, _IM_FLUG_JE_FADEN * faeden), geschrieben)
    try:
        _pruefen_gleich(eingabe, identitaet)
    except (EingabeGeaendert, OSError):
        raise Unbrauchbar(f"{a.eingabe} hat sich während des Laufs geändert; keine Ausgabe") \
            from None
    return ergebnis[0]


class _Signal(BaseException):
    def __init__(self, nummer):
        super().__init__(nummer)
        self.nummer = nummer


def _beenden(nummer, _):
    raise _Signal(nummer)


def main(argumente=None):
    p = argparse.ArgumentParser(prog="python3 -m kalvora.verteilt", description=__doc__,
                                formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("scheduler")
    p.add_argument("eingabe")
    p.add_argument("ausgabe")
    p.add_argument("--befehl", choices=_BEFEHLE, default="lohn")
    p.add_argument("--stamm")
    p.add_argument("--block", default="16MB")
    p.add_argument("--zeitlimit", type=float, default=60.0)
    p.add_argument("--tls-ca-file")
    p.add_argument("--tls-cert")
    p.add_argument("--tls-key")
    a = p.parse_args(argumente)
    if not a.zeitlimit > 0:
        p.error("--zeitlimit: Sekunden über 0")

    alt = {s: signal.signal(s, _beenden) for s in (signal.SIGINT, signal.SIGTERM)}
    temp = None
    try:
        try:
            eingabe_info = os.stat(a.eingabe)
        except OSError as f:
            raise Unbrauchbar(f"{a.eingabe}: {f.strerror}") from None
        import stat

        if not stat.S_ISREG(eingabe_info.st_mode):
            raise Unbrauchbar(f"{a.eingabe}: keine gewöhnliche Datei")
        ziel_info = _ziel_pruefen(a.ausgabe, eingabe_info)
        ordner = os.path.dirname(os.path.abspath(a.ausgabe))
        fd, temp = tempfile.mkstemp(dir=ordner, prefix="." + os.path.basename(a.ausgabe) + ".",
                                    suffix=".teil")
        with os.fdopen(fd, "wb", buffering=1 << 20) as aus:
            status = _laufen(a, aus, eingabe_info)
            aus.flush()
            os.fsync(aus.fileno())
            if ziel_info is not None:
                os.chmod(temp, ziel_info.st_mode & 0o7777)
            else:
                maske = os.umask(0)
                os.umask(maske)
                os.chmod(temp, 0o666 & ~maske)
        os.replace(temp, a.ausgabe)
        temp = None
        if status == 1:
            print(f"{_NAME}: Zeilen fehlerhaft (Spalte Fehler)", file=sys.stderr)
        return status
    except Unbrauchbar as f:
        print(f"{_NAME}: {f}", file=sys.stderr)
        return 2
    except OSError as f:
        print(f"{_NAME}: {f}", file=sys.stderr)
        return 2
    except Exception as f:  # noqa: BLE001 - a failure is never status 1, "a row failed"
        print(f"{_NAME}: {type(f).__name__}: {f}", file=sys.stderr)
        return 2
    except _Signal as s:
        if temp is not None:
            os.unlink(temp)
            temp = None
        print(f"{_NAME}: abgebrochen, {a.ausgabe} bleibt, wie sie war", file=sys.stderr)
        for nummer, handler in alt.items():
            signal.signal(nummer, handler)
        signal.signal(s.nummer, signal.SIG_DFL)
        os.kill(os.getpid(), s.nummer)
        return 128 + s.nummer
    finally:
        if temp is not None:
            os.unlink(temp)
        for nummer, handler in alt.items():
            signal.signal(nummer, handler)


if __name__ == "__main__":
    # The functions the workers run by their name in the package, not as
    # copies of this script's.
    from kalvora import verteilt

    sys.exit(verteilt.main())
