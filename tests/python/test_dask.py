"""A real Dask cluster with TLS: a scheduler and two workers, each a process
of its own on 127.0.0.1 with the certificates doc/verteilt_rechnen.md makes,
compute CSV files through python3 -m kalvora.verteilt; the output is one
kalvora-rechner's bytes, and no failure, signal or change of the input
leaves a half output or destroys the old one."""

import os
import re
import signal
import subprocess
import sys
import time

import pytest

from conftest import QUELLE, RECHNER, STAMM, faelle

distributed = pytest.importorskip("distributed")
import kalvora  # noqa: E402

UMGEBUNG = dict(os.environ, PYTHONPATH=os.path.dirname(os.path.dirname(kalvora.__file__)))


def zertifikate(ordner):
    """The doc's openssl commands, as written, in `ordner`."""
    with open(os.path.join(QUELLE, "doc", "verteilt_rechnen.md"), encoding="utf-8") as f:
        text = f.read()
    teil = text[text.index("## A safe cluster: TLS"):]
    befehle = re.search(r"```sh\n(.*?)```", teil, re.S).group(1)
    assert "openssl req" in befehle
    subprocess.run(["sh", "-ec", befehle], cwd=ordner, check=True, capture_output=True,
                   timeout=120)
    return {n: str(ordner / f) for n, f in
            [("ca", "ca.pem"), ("cert", "cluster.pem"), ("key", "cluster.key")]}


def tls_optionen(z):
    return ["--tls-ca-file", z["ca"], "--tls-cert", z["cert"], "--tls-key", z["key"]]


def starten(befehl, ordner, name):
    # A session of its own, so that a worker's nanny and its process end
    # together (beenden).
    p = subprocess.Popen(befehl, cwd=ordner, env=UMGEBUNG, start_new_session=True,
                         stderr=open(ordner / f"{name}.log", "w"))
    p.sitzung = True
    return p


def beenden(prozesse):
    for p in reversed(prozesse):
        p.terminate()
    for p in prozesse:
        try:
            p.wait(timeout=30)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait(timeout=30)
        if getattr(p, "sitzung", False):
            try:  # what is left of its session: a worker whose nanny was killed
                os.killpg(p.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass


def scheduler(ordner, z, name="scheduler"):
    datei = ordner / f"{name}.json"
    p = starten(["dask", "scheduler", "--host", "127.0.0.1", "--port", "0", "--no-dashboard",
                 "--protocol", "tls", *tls_optionen(z), "--scheduler-file", str(datei)],
                ordner, name)
    ende = time.time() + 60
    while not datei.exists() and time.time() < ende:
        time.sleep(0.1)
    assert datei.exists(), (ordner / f"{name}.log").read_text()
    return p, datei


@pytest.fixture(scope="module")
def cluster(tmp_path_factory):
    ordner = tmp_path_factory.mktemp("cluster")
    z = zertifikate(ordner)
    s, datei = scheduler(ordner, z)
    prozesse = [s]
    try:
        for n in range(2):
            prozesse.append(starten(
                ["dask", "worker", "--scheduler-file", str(datei), "--host", "127.0.0.1",
                 "--nworkers", "1", "--nthreads", "1", "--no-dashboard", *tls_optionen(z),
                 "--local-directory", str(ordner / f"worker{n}")], ordner, f"worker{n}"))
        from distributed.security import Security

        sicherheit = Security(tls_ca_file=z["ca"], tls_client_cert=z["cert"],
                              tls_client_key=z["key"], require_encryption=True)
        with distributed.Client(scheduler_file=str(datei), security=sicherheit,
                                timeout="60s") as c:
            c.wait_for_workers(2, timeout=90)
            yield {"datei": str(datei), "z": z, "ordner": ordner, "client": c}
    finally:
        beenden(prozesse)


def verteilt(cluster, eingabe, ausgabe, *mehr, zeitlimit=60, tls=True, warten=True, **lauf):
    befehl = [sys.executable, "-m", "kalvora.verteilt", cluster["datei"], str(eingabe),
              str(ausgabe), "--zeitlimit", str(zeitlimit), *mehr]
    if tls:
        befehl += tls_optionen(cluster["z"])
    if not warten:
        return subprocess.Popen(befehl, env=UMGEBUNG, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE)
    return subprocess.run(befehl, env=UMGEBUNG, capture_output=True, timeout=300, **lauf)


def rechner(eingabe, befehl="lohn"):
    with open(eingabe, "rb") as ein:
        return subprocess.run([RECHNER, "--stamm", STAMM, befehl], stdin=ein,
                              capture_output=True, timeout=300)


def test_a_million_rows_on_two_workers_are_one_rechners_bytes(cluster, tmp_path):
    eingabe, ausgabe = tmp_path / "faelle.csv", tmp_path / "ergebnis.csv"
    faelle(1_000_000, seed=26).to_csv(eingabe, index=False)
    c = cluster["client"]
    pids = c.run(os.getpid)
    assert len(set(pids.values())) == 2 and os.getpid() not in pids.values()
    def gerechnet(dask_worker):
        return dask_worker.state.executed_count

    vorher = c.run(gerechnet)
    lauf = verteilt(cluster, eingabe, ausgabe, "--block", "4MB", "--stamm", STAMM)
    nachher = c.run(gerechnet)
    assert all(nachher[w] > vorher[w] for w in vorher), (vorher, nachher)  # both took blocks
    erwartet = rechner(eingabe)
    assert lauf.returncode == erwartet.returncode == 1, lauf.stderr.decode()
    assert ausgabe.read_bytes() == erwartet.stdout
    # The rows' messages as the tool gives them, each naming its line in the file.
    meldungen = [z for z in lauf.stderr.decode().splitlines() if ": Zeile " in z]
    assert meldungen == [z.replace("kalvora-rechner:", "kalvora.verteilt:")
                         for z in erwartet.stderr.decode().splitlines() if ": Zeile " in z]
    assert not [n for n in os.listdir(tmp_path) if n.endswith(".teil")]


# A row whose message has other bytes in Windows-1252 ("schließenden").
SCHLIESSEND = b'1,3000,"a"b\n'
MUELLER = "1,3000,Müller\n".encode("cp1252")

# Rows the CSV pass reads as kalvora-rechner reads them, a block boundary
# among them: a short row, an unclosed quote, a NUL inside a number, a
# German spreadsheet file in Windows-1252, CRLF, an empty input; quoted
# cells that hold line ends (a cut at a line end would fall inside them), a
# stray quote inside a field more than the longest record before the end
# (no later line end is outside quotes by their count); a file in
# Windows-1252 whose first such byte stands in the bytes the pass reads
# ahead behind the header (its messages in Windows-1252 from the first row
# on), or only far behind them (in UTF-8 up to that row, then in
# Windows-1252, also in blocks of nothing but ASCII).
DATEIEN = {
    "zeilenumbruch": b"Steuerklasse,Bruttolohn,Anschrift\n"
                     + (b'1,3000,"Hauptstr. 1\n12345 Ort"\n' + b'3,4000,"a ""b"""\n'
                        + b'1,2000,"x\r\n\ny"\n' + b"2,2500,schlicht\n") * 300,
    "streuzeichen": b"Steuerklasse,Bruttolohn,Name\n" + b"1,3000,x\n" * 300
                    + b'1,30"00,x\n' + b"1,3000,y\n" * 130_000 + SCHLIESSEND,
    "deutsch_vorn": b"Steuerklasse,Bruttolohn,Name\n" + SCHLIESSEND + b"1,3000,x\n" * 3000
                    + MUELLER + b"1,3000,x\n" * 3000 + SCHLIESSEND,
    "deutsch_spaet": b"Steuerklasse,Bruttolohn,Name\n" + b"1,3000,x\n" * 9000 + SCHLIESSEND
                     + MUELLER + (b"1,3000,y\n" * 500 + SCHLIESSEND) * 20,
    "kurze_zeile": b"Steuerklasse,Kinderfreibetraege,Bruttolohn,Name\n"
                   + b"1,0,3000,a\n" * 300 + b"1,3000\n" + b"3,1,4000,b\n" * 300,
    "anfuehrung": b"Steuerklasse,Bruttolohn,Name\n" + b"1,3000,x\n" * 400
                  + b'1,3000,"offen\n' + b"1,3000,y\n" * 10,
    "nul": b"Steuerklasse,Bruttolohn\n" + b"1,3000\n" * 500 + b"1,30\x0000\n" + b"1,2\n" * 500,
    "deutsch": "Name;Steuerklasse;Bruttolohn\r\n".encode("cp1252")
               + "Müller;1;3000,50\r\n".encode("cp1252") * 700,
    "leer": b"Steuerklasse,Bruttolohn\n",
}


@pytest.mark.parametrize("name", DATEIEN)
def test_odd_files_as_the_batch_tool(cluster, tmp_path, name):
    eingabe, ausgabe = tmp_path / "ein.csv", tmp_path / "aus.csv"
    eingabe.write_bytes(DATEIEN[name])
    lauf = verteilt(cluster, eingabe, ausgabe, "--block", "4kB")
    erwartet = rechner(eingabe)
    assert lauf.returncode == erwartet.returncode, lauf.stderr.decode()
    assert ausgabe.read_bytes() == erwartet.stdout
    if name == "deutsch_spaet":  # the file shows both ways of writing the message
        assert "schließend".encode() in erwartet.stdout and "schließend".encode("cp1252") in \
            erwartet.stdout.split("Müller".encode("cp1252"))[1]


def test_a_quote_open_past_the_longest_record_is_refused_before_any_output(cluster, tmp_path):
    # The quote swallows every later line, so the file cannot be cut at a
    # line end: status 2, the old output kept.
    eingabe, ausgabe = tmp_path / "ein.csv", tmp_path / "aus.csv"
    eingabe.write_bytes(b"Steuerklasse,Bruttolohn,Name\n" + b"1,3000,x\n" * 100
                        + b'1,3000,"offen\n' + b"1,3000,y\n" * 130_000)
    ausgabe.write_bytes(b"alt")
    lauf = verteilt(cluster, eingabe, ausgabe, "--block", "4kB")
    fehler = lauf.stderr.decode()
    assert lauf.returncode == 2 and "Zeile 102: ein Anführungszeichen ist nach mehr als 1 MiB " \
        "nicht geschlossen" in fehler, fehler
    assert ausgabe.read_bytes() == b"alt"
    assert not [n for n in os.listdir(tmp_path) if n.endswith(".teil")]


@pytest.mark.parametrize("ziel, meldung", [
    ("eingabe", "ist die Eingabe"),
    ("fifo", "keine gewöhnliche Datei"),
    ("ordner", "ein Ordner"),
    ("/dev/null", "keine gewöhnliche Datei"),
])
def test_the_output_never_replaces_the_input_a_fifo_a_device_or_a_folder(cluster, tmp_path,
                                                                          ziel, meldung):
    eingabe = tmp_path / "ein.csv"
    eingabe.write_bytes(b"Steuerklasse,Bruttolohn\n1,3000\n")
    pfad = {"eingabe": eingabe, "fifo": tmp_path / "fifo", "ordner": tmp_path,
            "/dev/null": "/dev/null"}[ziel]
    if ziel == "fifo":
        os.mkfifo(pfad)
    lauf = verteilt(cluster, eingabe, pfad)
    assert lauf.returncode == 2 and meldung in lauf.stderr.decode(), lauf.stderr.decode()
    assert eingabe.read_bytes() == b"Steuerklasse,Bruttolohn\n1,3000\n"
    assert not [n for n in os.listdir(tmp_path) if n.endswith(".teil")]


@pytest.mark.parametrize("argumente, meldung", [
    (["--block", "-1"], "--block"),
    (["--block", "viel"], "--block"),
    (["--block", "100"], "--block"),
    (["--befehl", "lohn", "--stamm", "/fehlt/Stamm.dat"], "/fehlt/Stamm.dat"),
])
def test_unusable_arguments_end_with_status_2(cluster, tmp_path, argumente, meldung):
    eingabe, ausgabe = tmp_path / "ein.csv", tmp_path / "aus.csv"
    eingabe.write_bytes(b"Steuerklasse,Bruttolohn\n1,3000\n")
    ausgabe.write_bytes(b"alt")
    lauf = verteilt(cluster, eingabe, ausgabe, *argumente)
    assert lauf.returncode == 2 and meldung in lauf.stderr.decode(), lauf.stderr.decode()
    assert ausgabe.read_bytes() == b"alt"


def test_an_unusable_header_is_the_batch_tools_refusal(cluster, tmp_path):
    eingabe, ausgabe = tmp_path / "ein.csv", tmp_path / "aus.csv"
    eingabe.write_bytes(b"Bruttolon\n3000\n")
    lauf = verteilt(cluster, eingabe, ausgabe)
    assert lauf.returncode == rechner(eingabe).returncode == 2
    assert "Tippfehler für Bruttolohn" in lauf.stderr.decode()
    assert not ausgabe.exists()


def test_a_cluster_without_its_certificate_is_not_reached(cluster, tmp_path):
    eingabe, ausgabe = tmp_path / "ein.csv", tmp_path / "aus.csv"
    eingabe.write_bytes(b"Steuerklasse,Bruttolohn\n1,3000\n")
    lauf = verteilt(cluster, eingabe, ausgabe, zeitlimit=5, tls=False)
    assert lauf.returncode == 2 and "nicht erreicht" in lauf.stderr.decode()
    assert not ausgabe.exists()


def test_time_outs_for_a_missing_scheduler_file_no_scheduler_and_no_worker(cluster, tmp_path):
    eingabe, ausgabe = tmp_path / "ein.csv", tmp_path / "aus.csv"
    eingabe.write_bytes(b"Steuerklasse,Bruttolohn\n1,3000\n")
    fehlt = dict(cluster, datei=str(tmp_path / "fehlt.json"))
    niemand = dict(cluster, datei="tls://127.0.0.1:9")  # no one listens there
    s, datei = scheduler(tmp_path, cluster["z"], "leer")  # a scheduler with no worker
    try:
        for ziel, meldung in [(fehlt, "nicht da"), (niemand, "nicht erreicht"),
                              (dict(cluster, datei=str(datei)), "kein Worker")]:
            anfang = time.monotonic()
            lauf = verteilt(ziel, eingabe, ausgabe, zeitlimit=3)
            assert lauf.returncode == 2 and meldung in lauf.stderr.decode(), \
                lauf.stderr.decode()
            assert time.monotonic() - anfang < 60
    finally:
        beenden([s])
    assert not ausgabe.exists()


def teil_begonnen(p, ordner):
    """Waits (a minute at most) until the run `p` has begun its temporary
    file in `ordner`."""
    ende = time.monotonic() + 60
    while not [n for n in os.listdir(ordner) if n.endswith(".teil")]:
        assert p.poll() is None and time.monotonic() < ende, p.communicate(timeout=60)
        time.sleep(0.01)


def grosse_eingabe(pfad):
    faelle(400_000, seed=3).to_csv(pfad, index=False)


def test_an_input_changed_during_the_run_gives_no_output(cluster, tmp_path):
    eingabe, ausgabe = tmp_path / "ein.csv", tmp_path / "aus.csv"
    grosse_eingabe(eingabe)
    ausgabe.write_bytes(b"alt")
    p = verteilt(cluster, eingabe, ausgabe, "--block", "16kB", warten=False)  # many blocks
    teil_begonnen(p, tmp_path)
    with open(eingabe, "ab") as f:
        f.write(b"1,0,1,1,0,0,0,0,0,1,0,0,0,3000,,0\n")
    _, fehler = p.communicate(timeout=300)
    assert p.returncode == 2 and "geändert" in fehler.decode(), fehler.decode()
    assert ausgabe.read_bytes() == b"alt"
    assert not [n for n in os.listdir(tmp_path) if n.endswith(".teil")]


@pytest.mark.parametrize("nummer", [signal.SIGINT, signal.SIGTERM])
def test_ctrl_c_and_sigterm_leave_the_old_output(cluster, tmp_path, nummer):
    eingabe, ausgabe = tmp_path / "ein.csv", tmp_path / "aus.csv"
    grosse_eingabe(eingabe)
    ausgabe.write_bytes(b"alt")
    p = verteilt(cluster, eingabe, ausgabe, "--block", "16kB", warten=False)  # many blocks
    teil_begonnen(p, tmp_path)
    time.sleep(0.5)
    p.send_signal(nummer)
    _, fehler = p.communicate(timeout=60)
    assert p.returncode == -nummer, fehler.decode()
    assert "abgebrochen" in fehler.decode()
    assert ausgabe.read_bytes() == b"alt"
    assert not [n for n in os.listdir(tmp_path) if n.endswith(".teil")]


def test_the_cases_of_both_rechtskreise(cluster, tmp_path):
    # The cases of the cross-face table that give a Rechtskreis, worked by
    # hand there: each a file of its own through the workers' CSV pass.
    sys.path.insert(0, os.path.join(QUELLE, "tests", "faelle"))
    import faelle

    import pandas as pd

    namen = [e[0] for e in kalvora._k.eingaben("lohn")]
    gerechnet = 0
    for fall in faelle.lesen("Rechtskreis"):
        if fall.netto or not fall.betraege or not fall.fuer("datei") or not fall.schlicht(namen):
            continue
        eingabe, ausgabe = tmp_path / f"fall{fall.nr}.csv", tmp_path / f"aus{fall.nr}.csv"
        eingabe.write_text(",".join(fall.eingaben) + "\n" + ",".join(fall.eingaben.values()) + "\n")
        lauf = verteilt(cluster, eingabe, ausgabe)
        assert lauf.returncode == 0, (fall.nr, lauf.stderr.decode())
        ergebnis = pd.read_csv(ausgabe, dtype=str, keep_default_na=False)
        assert ergebnis.loc[0, "Fehler"] == "", fall.nr
        for spalte, betrag in fall.betraege.items():
            assert ergebnis.loc[0, spalte] == betrag, (fall.nr, spalte)
        gerechnet += 1
    assert gerechnet >= 6


def test_the_last_worker_gone_ends_the_run_after_the_time_out(cluster, tmp_path):
    eingabe, ausgabe = tmp_path / "ein.csv", tmp_path / "aus.csv"
    grosse_eingabe(eingabe)
    ausgabe.write_bytes(b"alt")
    s, datei = scheduler(tmp_path, cluster["z"], "allein")  # a scheduler of one worker
    w = starten(["dask", "worker", "--scheduler-file", str(datei), "--host", "127.0.0.1",
                 "--nworkers", "1", "--nthreads", "1", "--no-dashboard",
                 *tls_optionen(cluster["z"]), "--local-directory", str(tmp_path / "w")],
                tmp_path, "worker")
    try:
        ende = time.time() + 90
        while "Registered to" not in (tmp_path / "worker.log").read_text() and time.time() < ende:
            time.sleep(0.1)
        p = verteilt(dict(cluster, datei=str(datei)), eingabe, ausgabe, "--block", "16kB",
                     zeitlimit=3, warten=False)
        teil_begonnen(p, tmp_path)
        time.sleep(1)
        anfang = time.monotonic()
        os.killpg(w.pid, signal.SIGKILL)  # nanny and worker end at once, their blocks undone
        _, fehler = p.communicate(timeout=120)
        assert time.monotonic() - anfang < 60
        assert p.returncode == 2 and "kein Worker mehr" in fehler.decode(), fehler.decode()
        assert ausgabe.read_bytes() == b"alt"
    finally:
        beenden([w, s])


def test_a_worker_writes_its_rows_beside_the_output_where_it_sees_it_else_sends_them(tmp_path):
    # The same block both ways: into its file beside the client's temporary
    # file, or back as bytes where the worker does not see that folder.
    from kalvora import verteilt

    eingabe = tmp_path / "ein.csv"
    eingabe.write_bytes(b"Steuerklasse,Bruttolohn\n1,3000\n3,4000\n")
    ident = verteilt._identitaet(os.stat(eingabe))
    stamm = kalvora.Stammdaten().bytes()
    kopf = len(b"Steuerklasse,Bruttolohn\n")
    zeilen = rechner(eingabe).stdout.split(b"\n", 1)[1]
    block = (str(eingabe), kopf, eingabe.stat().st_size, ident, b"Steuerklasse,Bruttolohn\n",
             "lohn", stamm, 0, False)
    anderswo = verteilt._block_rechnen(*block, str(tmp_path / "fehlt" / ".aus.x.teil"))
    assert anderswo == (zeilen, 0, b"", 0)
    temp = tmp_path / ".aus.csv.x.teil"
    temp.write_bytes(b"")
    daneben = verteilt._block_rechnen(*block, str(temp))
    assert daneben == (None, 0, b"", 0)
    assert (tmp_path / f".aus.csv.x.{kopf}.teil").read_bytes() == zeilen
