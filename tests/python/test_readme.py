"""The README's pandas example, run as written after the README's install into
a fresh virtual environment, prints what the README shows."""

import os
import re
import subprocess

from conftest import QUELLE


def abschnitt():
    with open(os.path.join(QUELLE, "README.md"), encoding="utf-8") as f:
        text = f.read()
    teil = text[text.index("### Python: the module `kalvora`"):]
    installation = re.search(r"```\n(/usr/bin/python3 -m venv.*?)```", teil, re.S).group(1)
    beispiel = re.search(r"```python\n(.*?)```", teil, re.S).group(1)
    ausgabe = re.search(r"```text\n(.*?)```", teil, re.S).group(1)
    return installation, beispiel, ausgabe


def test_readme_example_in_a_fresh_environment(tmp_path):
    installation, beispiel, ausgabe = abschnitt()
    assert len(beispiel.strip().splitlines()) == 5
    umgebung = dict(os.environ, HOME=str(tmp_path), PIP_NO_CACHE_DIR="1", PIP_NO_INDEX="1")
    umgebung.pop("PYTHONPATH", None)  # only what the install put there
    # The README's commands as written, in the repository's root.
    subprocess.run(["sh", "-ec", installation], cwd=QUELLE, env=umgebung, check=True,
                   timeout=1200)
    python = tmp_path / "kalvora-venv" / "bin" / "python"
    lauf = subprocess.run([str(python), "-c", beispiel], cwd=tmp_path, env=umgebung,
                          capture_output=True, text=True, timeout=120)
    assert lauf.returncode == 0, lauf.stderr
    zeilen = [z.rstrip() for z in lauf.stdout.splitlines()]
    assert zeilen == [z.rstrip() for z in ausgabe.splitlines()]
    ort = subprocess.run([str(python), "-c", "import kalvora; print(kalvora.__file__)"],
                         cwd=tmp_path, env=umgebung, capture_output=True, text=True, timeout=60)
    assert ort.stdout.startswith(str(tmp_path / "kalvora-venv"))
    metadaten = subprocess.run([str(python), "-m", "pip", "show", "kalvora"], env=umgebung,
                               capture_output=True, text=True, timeout=60).stdout
    assert "License: MIT" in metadaten
