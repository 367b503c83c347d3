"""axe-core for the accessibility test, from the npm registry: one pinned
version, its tarball checked against the registry's sha512 integrity before
anything of it runs, kept in a folder of the build tree so that later runs
need no network.

    axe_skript(ordner) -> the text of axe.min.js, or None when npm or the
                          registry cannot be reached (the test is then skipped)
"""
import base64
import hashlib
import os
import shutil
import subprocess
import tarfile
import tempfile

VERSION = "4.14.1"
INTEGRITAET = ("sha512-FHfa+lmNjQZfJz1q8wKqIDwC6DExcHt/pkjNQb09a3NPjCKg2rhu5qb2S4r76ASyFNNtuFooJpZe37OgudVGtQ==")


def _geprueft(tarball):
    """Whether the tarball's sha512 is the pinned one."""
    with open(tarball, "rb") as f:
        summe = hashlib.sha512(f.read()).digest()
    return "sha512-" + base64.b64encode(summe).decode() == INTEGRITAET


def axe_skript(ordner):
    ziel = os.path.join(ordner, f"axe-core-{VERSION}.tgz")
    if not (os.path.exists(ziel) and _geprueft(ziel)):
        npm = shutil.which("npm")
        if npm is None:
            return None
        os.makedirs(ordner, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=ordner) as tmp:
            lauf = subprocess.run([npm, "pack", f"axe-core@{VERSION}", "--pack-destination", tmp],
                                  capture_output=True, text=True, timeout=300)
            if lauf.returncode != 0:
                return None
            geholt = os.path.join(tmp, f"axe-core-{VERSION}.tgz")
            if not _geprueft(geholt):
                raise RuntimeError(f"axe-core {VERSION}: the tarball does not match its integrity")
            os.replace(geholt, ziel)
    with tarfile.open(ziel) as t:
        return t.extractfile("package/axe.min.js").read().decode("utf-8")
