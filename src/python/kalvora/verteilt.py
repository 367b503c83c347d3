"""kalvora-rechner lohn, netto oder est auf einem Dask-Cluster.

    python3 -m kalvora.verteilt SCHEDULER EINGABE.csv AUSGABE.csv
            [--befehl lohn|netto|est] [--stamm DATEI] [--block 1MB]
            [--zeitlimit SEKUNDEN] [--tls-ca-file CA.pem --tls-cert CERT.pem
             --tls-key KEY.pem]

SCHEDULER ist die Adresse eines laufenden `dask scheduler` (tcp://host:8786,
mit TLS tls://host:8786) oder der Pfad seiner --scheduler-file. Die Worker
lesen EINGABE.csv selbst (der Pfad gilt auf jedem Worker: ein gemeinsames
Verzeichnis), in Blöcken von etwa --block Bytes, an Zeilenenden außerhalb
von Anführungszeichen geschnitten (eine Zelle in Anführungszeichen darf
Zeilenumbrüche enthalten; bleibt ein Anführungszeichen länger als der
längste Datensatz offen, wird die Datei vor jeder Ausgabe abgewiesen), und
geben jeden Block mit der Kopfzeile davor durch denselben CSV-Lauf wie
kalvora-rechner: AUSGABE.csv ist Byte für Byte, was ein kalvora-rechner mit
EINGABE.csv auf der Standardeingabe schriebe, eine fehlerhafte Zeile mit
ihrer Zeile in der Datei in der Spalte Fehler, die Meldungen in der
Kodierung, die kalvora-rechner an dieser Zeile der Datei hätte. Die
Meldungen der Zeilen gehen auf die Standardfehlerausgabe.

Der Client schreibt die Blöcke in der Reihenfolge der Datei, sobald sie
fertig sind, in eine temporäre Datei neben AUSGABE.csv und setzt sie erst
am Ende an deren Stelle. Sieht ein Worker den Ordner von AUSGABE.csv (auf
derselben Maschine oder in einem gemeinsamen Verzeichnis), schreibt er
seinen Block als Datei daneben, die der Client anhängt; sonst schickt er
ihn dem Client, der nur wenige Blöcke hält. AUSGABE.csv darf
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
import shutil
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


def _teil(temp, anfang):
    """The file of the block from `anfang` beside the client's temporary
    file `temp`."""
    return f"{temp.removesuffix('.teil')}.{anfang}.teil"


def _teile_loeschen(temp):
    """The files of the blocks of the run whose temporary file is `temp`."""
    ordner, name = os.path.split(temp)
    vorn = name.removesuffix(".teil") + "."
    for n in os.listdir(ordner or "."):
        if n.startswith(vorn) and n.endswith(".teil") and n != name:
            try:
                os.unlink(os.path.join(ordner, n))
            except FileNotFoundError:
                pass


def _block_rechnen(pfad, anfang, ende, identitaet, kopf, befehl, stamm_bytes, versatz,
                   windows1252, temp):
    """A block through the CSV pass: (its output rows, status, messages, the
    line on which a record begins whose quote is open at the block's end or
    0). Where this worker sees the client's temporary file `temp` (the same
    machine or a shared folder), the rows go into the block's file beside
    it (_teil) and only None comes back in their place."""
    daten = _block_lesen(pfad, anfang, ende, identitaet)
    stamm = _k.Stamm.aus_text(stamm_bytes)
    aus, status, meldungen, _, offen, _ = _k.csv_teil(befehl, kopf + daten, stamm, versatz, False,
                                                      windows1252)
    _pruefen_gleich(pfad, identitaet)
    if os.path.exists(temp):
        teil = _teil(temp, anfang)
        with open(teil, "wb") as f:
            f.write(aus)
        if os.path.exists(temp):
            return None, status, meldungen, offen
        os.unlink(teil)  # the run has ended meanwhile
    return aus, status, meldungen, offen


def _anhaengen(aus, teil):
    """The block's file `teil` at the end of the open file `aus`, copied by
    the system, then removed."""
    aus.flush()
    with open(teil, "rb") as t:
        rest = os.fstat(t.fileno()).st_size
        try:
            while rest > 0:
                n = os.copy_file_range(t.fileno(), aus.fileno(), rest)
                if n == 0:
                    raise EingabeGeaendert(teil)
                rest -= n
        except OSError:
            if rest < os.fstat(t.fileno()).st_size:
                raise
            shutil.copyfileobj(t, aus, 1 << 20)  # a system that does not copy between files
    os.unlink(teil)


_LESEN = 1 << 20  # bytes the client reads at a time


class _Zaehlung:
    """What the client knows of the file's rows up to where it has read: their
    lines, whether the quotes are open there (each quote opens or closes
    one) and whether a row was no UTF-8 (the pass then takes the file as
    Windows-1252 from that row on)."""

    def __init__(self, f):
        self.f = f
        self.zeilen = 0
        self.offen = False
        self.windows1252 = False
        self._rest = b""  # the begun line, for the encoding
        self._ueberlang = False  # it is longer than the pass keeps a record

    def lesen(self, von, bis):
        self.f.seek(von)
        while von < bis:
            teil = self.f.read(min(_LESEN, bis - von))
            if not teil:
                raise EingabeGeaendert(self.f.name)
            von += len(teil)
            self.zeilen += teil.count(b"\n")
            self.offen ^= bool(teil.count(b'"') & 1)
            if not self.windows1252:
                self._kodierung(teil)

    def _kodierung(self, teil):
        # Whole lines only: a character cut by a read is no fault. A line
        # longer than a record the pass keeps is passed over, unread, as
        # the pass passes over it.
        ende = teil.rfind(b"\n") + 1
        if ende == 0:
            self._rest += teil
        else:
            zeilen, self._rest = self._rest + teil[:ende], teil[ende:]
            if self._ueberlang:
                zeilen = zeilen[zeilen.index(b"\n") + 1:]
            self._ueberlang = False
            if not zeilen.isascii() and _k.ist_windows1252(zeilen):
                self.windows1252 = True
        if len(self._rest) > _k.satz_hoechstens:
            self._rest, self._ueberlang = b"", True

    def ende(self):
        """At the end of the file: its last line if it has no line end."""
        if not self.windows1252 and not self._ueberlang and not self._rest.isascii():
            self.windows1252 = _k.ist_windows1252(self._rest)


def _schnitt(f, von, offen, groesse):
    """Where a block that should end at `von` + 1 ends: behind the first line
    end from `von` on outside quotes (`offen`: the quotes are open before
    `von`), looked for up to the longest record the pass keeps; else behind
    the first line end (the worker finds whether a quote is open there)."""
    f.seek(von)
    pos, grenze = von, min(groesse, von + _k.satz_hoechstens)
    while pos < grenze:
        teil = f.read(min(_LESEN, grenze - pos))
        if not teil:
            break
        i = 0
        while True:
            anf = teil.find(b'"', i)
            if not offen:
                zeile = teil.find(b"\n", i)
                if zeile >= 0 and (anf < 0 or zeile < anf):
                    return pos + zeile + 1
            if anf < 0:
                break
            offen, i = not offen, anf + 1
        pos += len(teil)
    if grenze == groesse:
        return groesse
    f.seek(von)
    return von + len(f.readline())


def _bloecke(f, kopfende, groesse, block):
    """The blocks of the file open as `f` behind its header: (start, end,
    lines before start, whether a row before start was no UTF-8), each cut
    at the first line end outside quotes at or after every `block` bytes."""
    z = _Zaehlung(f)
    anfang = kopfende
    while anfang < groesse:
        zeilen, windows1252 = z.zeilen, z.windows1252
        ende = min(anfang + block, groesse)
        if ende < groesse:
            z.lesen(anfang, ende - 1)
            schnitt = _schnitt(f, ende - 1, z.offen, groesse)
            z.lesen(ende - 1, schnitt)
            ende = schnitt
        else:
            z.lesen(anfang, ende)
        if ende == groesse:
            z.ende()
        yield anfang, ende, zeilen, windows1252
        anfang = ende


def _groesse(text):
    from dask.utils import parse_bytes

    try:
        zahl = parse_bytes(text)
    except (ValueError, TypeError):
        raise Unbrauchbar(f"--block: {text!r} ist keine Größe (etwa 1MB)") from None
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
        self._ohne = None  # since when no worker has been there

    def _kein_worker(self):
        """Unbrauchbar once no worker has been there for the time-out."""
        if _worker_zahl(self.c):
            self._ohne = None
        elif self._ohne is None:
            self._ohne = time.monotonic()
        elif time.monotonic() - self._ohne > self.zeitlimit:
            raise Unbrauchbar(f"kein Worker mehr seit {self.zeitlimit:g} s")

    def _warten(self, futures):
        """Waits until one of `futures` is done; Unbrauchbar when no worker
        has been there for the time-out."""
        from distributed import wait

        while True:
            try:
                fertig, _ = wait(futures, timeout=0.5, return_when="FIRST_COMPLETED")
            except TimeoutError:  # none done within the half second
                fertig = None
            if fertig:
                return fertig
            self._kein_worker()

    def _ergebnis(self, f):
        """The result of the future `f`, which is done: a worker gone with it
        has it computed again, so this waits too as long as there is a
        worker."""
        while True:
            try:
                return f.result(timeout=0.5)
            except TimeoutError:
                self._kein_worker()

    def _alle(self, funktion, argumente, im_flug, fertig_mit):
        """`funktion` over every item of the iterable `argumente` on the
        cluster, at most `im_flug` at a time; calls fertig_mit(result,
        item) in their order."""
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
                laufend[f] = gegeben, weiter
                gegeben += 1
            if laufend:
                for f in self._warten(list(laufend)):
                    i, weiter = laufend.pop(f)
                    try:
                        bereit[i] = self._ergebnis(f), weiter
                    except EingabeGeaendert:
                        raise Unbrauchbar(f"{self.a.eingabe} hat sich während des Laufs "
                                          "geändert; keine Ausgabe") from None
                    except (CancelledError, AsyncioCancelled):
                        raise Unbrauchbar("der Cluster hat einen Block verworfen") from None
                    f.release()
            while naechster in bereit:
                fertig_mit(*bereit.pop(naechster))
                naechster += 1


def _laufen(a, aus, temp, info):
    """Computes EINGABE (`info` its os.stat when the run began) into the
    open file `aus`, the temporary file `temp`; returns the exit status."""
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
        # The header with the bytes the pass reads ahead behind it, which
        # tell its encoding as they tell it to kalvora-rechner.
        anfang = f.read(_k.satz_hoechstens + (1 << 16))
    # The header as the pass takes it: an unusable one ends the run here.
    kopf_aus, status, meldungen, windows1252, _, kopfende = _k.csv_teil(
        a.befehl, anfang, _k.Stamm.aus_text(stamm_bytes), 0, True, nur_kopf=True)
    if status == 2:
        raise Unbrauchbar(meldungen.decode("utf-8", "replace").strip().removeprefix(
            "kalvora.verteilt: "))
    kopf = anfang[:kopfende]
    aus.write(kopf_aus)
    if meldungen:  # the columns passed through
        sys.stderr.buffer.write(meldungen)
        sys.stderr.flush()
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

        def geschrieben(teil, block):
            zeilen, status, meldungen, offen = teil
            if offen and block[2] < info.st_size:
                raise Unbrauchbar(
                    f"{a.eingabe}, Zeile {offen}: ein Anführungszeichen ist nach mehr als "
                    f"{_k.satz_hoechstens >> 20} MiB nicht geschlossen; so ist die Datei nicht in "
                    "Blöcke zu teilen (ein kalvora-rechner rechnet sie)")
            if zeilen is None:
                _anhaengen(aus, _teil(temp, block[1]))
            else:
                aus.write(zeilen)
            if meldungen:
                sys.stderr.buffer.write(meldungen)
                sys.stderr.flush()
            ergebnis[0] = max(ergebnis[0], status)

        # Each block with the lines before it, so that a message names its
        # line in the whole file, and the file's encoding before it.
        lauf._alle(_block_rechnen,
                   ((eingabe, von, bis, identitaet, kopf, a.befehl, stamm_bytes, versatz,
                     windows1252 or vorher1252, temp)
                    for von, bis, versatz, vorher1252 in _bloecke(f, len(kopf), info.st_size,
                                                                  block)),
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
    p.add_argument("--block", default="1MB")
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
            status = _laufen(a, aus, temp, eingabe_info)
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
            _teile_loeschen(temp)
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
            _teile_loeschen(temp)
        for nummer, handler in alt.items():
            signal.signal(nummer, handler)


if __name__ == "__main__":
    # The functions the workers run by their name in the package, not as
    # copies of this script's.
    from kalvora import verteilt

    sys.exit(verteilt.main())
