"""Several hosts for real: the scheduler, two workers and the client each in
a network namespace of its own, joined by a bridge this test makes on this
machine (addresses of a private test range on that bridge only), with TLS;
every byte between them crosses a network stack. The output equals one
kalvora-rechner's. Everything made is removed at the end; without the
right to make namespaces the test is skipped, saying why."""

import os
import subprocess
import sys
import time

import pytest

from conftest import RECHNER, STAMM, faelle
from test_dask import UMGEBUNG, beenden, tls_optionen, zertifikate

pytest.importorskip("distributed")

NETZ = "10.213.47"  # a /24 of the private range, on the test's bridge only
ROLLEN = ["scheduler", "worker1", "worker2", "client"]


def ip(*argumente, pruefen=True):
    return subprocess.run(["ip", *argumente], capture_output=True, text=True, timeout=30,
                          check=pruefen)


@pytest.fixture
def netz():
    """Four namespaces on one bridge; their names and addresses."""
    if os.geteuid() != 0:
        pytest.skip("network namespaces need root (CI runs as root)")
    marke = f"kv{os.getpid() % 100000}"
    bruecke = f"{marke}br"
    namen = {r: f"{marke}-{r}" for r in ROLLEN}
    adressen = {r: f"{NETZ}.{i + 1}" for i, r in enumerate(ROLLEN)}
    belegt = ip("-4", "addr", "show").stdout
    if f" {NETZ}." in belegt:
        pytest.skip(f"{NETZ}.0/24 is in use on this machine")
    try:
        ip("link", "add", bruecke, "type", "bridge")
    except (subprocess.CalledProcessError, FileNotFoundError) as f:
        pytest.skip(f"no bridge can be made here: {getattr(f, 'stderr', f)}")
    try:
        ip("link", "set", bruecke, "up")
        for i, r in enumerate(ROLLEN):
            ns, aussen, innen = namen[r], f"{marke}v{i}", f"{marke}i{i}"
            try:
                ip("netns", "add", ns)
            except subprocess.CalledProcessError as f:
                pytest.skip(f"no network namespace can be made here: {f.stderr.strip()}")
            ip("link", "add", aussen, "type", "veth", "peer", "name", innen)
            ip("link", "set", aussen, "master", bruecke, "up")
            ip("link", "set", innen, "netns", ns)
            ip("-n", ns, "addr", "add", f"{adressen[r]}/24", "dev", innen)
            ip("-n", ns, "link", "set", innen, "up")
            ip("-n", ns, "link", "set", "lo", "up")
        yield namen, adressen
    finally:
        for r in ROLLEN:
            ip("netns", "del", namen[r], pruefen=False)
        ip("link", "del", bruecke, pruefen=False)
        assert bruecke not in ip("link", "show").stdout
        assert not set(namen.values()) & set(ip("netns", "list").stdout.split())


def im(ns, befehl, ordner, name):
    return subprocess.Popen(["ip", "netns", "exec", ns, *befehl], cwd=ordner, env=UMGEBUNG,
                            stdout=open(ordner / f"{name}.out", "w"),
                            stderr=open(ordner / f"{name}.log", "w"))


def test_scheduler_workers_and_client_on_hosts_of_their_own(netz, tmp_path):
    namen, adressen = netz
    z = zertifikate(tmp_path)
    eingabe, ausgabe = tmp_path / "faelle.csv", tmp_path / "ergebnis.csv"
    faelle(200_000, seed=47, fehlerhaft=0.001).to_csv(eingabe, index=False)
    adresse = f"tls://{adressen['scheduler']}:8786"
    prozesse = [im(namen["scheduler"],
                   ["dask", "scheduler", "--host", adressen["scheduler"], "--port", "8786",
                    "--protocol", "tls", "--no-dashboard", *tls_optionen(z)], tmp_path,
                   "scheduler")]
    try:
        for w in ("worker1", "worker2"):
            prozesse.append(im(namen[w], ["dask", "worker", adresse, "--host", adressen[w],
                                          "--nworkers", "1", "--nthreads", "1", "--no-dashboard",
                                          *tls_optionen(z),
                                          "--local-directory", str(tmp_path / w)], tmp_path, w))
        # The client from its namespace: first the workers it sees, then the run.
        wer = subprocess.run(
            ["ip", "netns", "exec", namen["client"], sys.executable, "-c",
             "import sys; from distributed import Client; from distributed.security import "
             "Security; s = Security(tls_ca_file=sys.argv[2], tls_client_cert=sys.argv[3], "
             "tls_client_key=sys.argv[4], require_encryption=True); "
             "c = Client(sys.argv[1], security=s, timeout='60s'); c.wait_for_workers(2, 90); "
             "print('\\n'.join(sorted(c.scheduler_info()['workers']))); c.close()",
             adresse, z["ca"], z["cert"], z["key"]],
            env=UMGEBUNG, capture_output=True, text=True, timeout=180)
        assert wer.returncode == 0, wer.stderr
        worker = wer.stdout.split()
        assert [w.rsplit(":", 1)[0] for w in worker] == [
            f"tls://{adressen['worker1']}", f"tls://{adressen['worker2']}"]
        anfang = time.monotonic()
        lauf = subprocess.run(
            ["ip", "netns", "exec", namen["client"], sys.executable, "-m", "kalvora.verteilt",
             adresse, str(eingabe), str(ausgabe), "--block", "2MB", "--stamm", STAMM,
             "--zeitlimit", "60", *tls_optionen(z)],
            env=UMGEBUNG, capture_output=True, timeout=300)
        dauer = time.monotonic() - anfang
        with open(eingabe, "rb") as ein:
            erwartet = subprocess.run([RECHNER, "--stamm", STAMM, "lohn"], stdin=ein,
                                      capture_output=True, timeout=300)
        assert lauf.returncode == erwartet.returncode == 1, lauf.stderr.decode()[-2000:]
        assert ausgabe.read_bytes() == erwartet.stdout
        # The scheduler listens in its namespace, not in this machine's own.
        lauscht = f"{adressen['scheduler']}:8786"
        assert lauscht in subprocess.run(["ip", "netns", "exec", namen["scheduler"], "ss", "-ltn"],
                                         capture_output=True, text=True, timeout=30).stdout
        assert lauscht not in subprocess.run(["ss", "-ltn"], capture_output=True, text=True,
                                             timeout=30).stdout
        print(f"\nscheduler {adresse} in namespace {namen['scheduler']}")
        for w in worker:
            print(f"worker    {w}")
        print(f"client    in namespace {namen['client']} ({adressen['client']})")
        print(f"{len(erwartet.stdout.splitlines()) - 1} rows, {len(erwartet.stdout)} bytes, "
              f"status {lauf.returncode}, {dauer:.1f} s; equal to one kalvora-rechner: yes")
        print(f"{lauscht} listened on in {namen['scheduler']} only")
    finally:
        beenden(prozesse)
