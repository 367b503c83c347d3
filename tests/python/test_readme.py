"""The README's pandas example, run as written after the README's install into
a fresh virtual environment, prints what the README shows."""

import os
import re
import subprocess

from conftest import QUELLE


def abschnitt():
    with open(os.path.join(QUELLE, "README.md"), encoding="utf-8") as f:
        text = f.read()
    teil = text[text.index("### Python: the module `kalvora`"):text.index("### The web page")]
    installation = re.search(r"```\n(/usr/bin/python3 -m venv.*?)```", teil, re.S).group(1)
    beispiele = re.findall(r"```python\n(.*?)```\s*```text\n(.*?)```", teil, re.S)
    return installation, beispiele


def test_readme_examples_in_a_fresh_environment(tmp_path):
    installation, beispiele = abschnitt()
    assert len(beispiele) == 2
    umgebung = dict(os.environ, HOME=str(tmp_path), PIP_NO_CACHE_DIR="1", PIP_NO_INDEX="1")
    umgebung.pop("PYTHONPATH", None)  # only what the install put there
    # The README's commands as written, in the repository's root.
    subprocess.run(["sh", "-ec", installation], cwd=QUELLE, env=umgebung, check=True,
                   timeout=1200)
    python = tmp_path / "kalvora-venv" / "bin" / "python"
    for beispiel, ausgabe in beispiele:
        lauf = subprocess.run([str(python), "-c", beispiel], cwd=tmp_path, env=umgebung,
                              capture_output=True, text=True, timeout=120)
        assert lauf.returncode == 0, lauf.stderr
        # At most the warning that names the columns passed through (Name).
        assert all("DurchgereichtWarnung" in z or z.startswith("  ")
                   for z in lauf.stderr.splitlines()), lauf.stderr
        zeilen = [z.rstrip() for z in lauf.stdout.splitlines()]
        assert zeilen == [z.rstrip() for z in ausgabe.splitlines()]
    ort = subprocess.run([str(python), "-c", "import kalvora; print(kalvora.__file__)"],
                         cwd=tmp_path, env=umgebung, capture_output=True, text=True, timeout=60)
    assert ort.stdout.startswith(str(tmp_path / "kalvora-venv"))
    # The installed package: its version, type hints and stub.
    paket = subprocess.run([str(python), "-c", "import kalvora, os; print(kalvora.__version__); "
                            "print(sorted(os.listdir(os.path.dirname(kalvora.__file__))))"],
                           cwd=tmp_path, env=umgebung, capture_output=True, text=True,
                           timeout=60).stdout
    assert "py.typed" in paket and "__init__.pyi" in paket
    metadaten = subprocess.run([str(python), "-m", "pip", "show", "kalvora"], env=umgebung,
                               capture_output=True, text=True, timeout=60).stdout
    assert "License: MIT" in metadaten
    assert f"Version: {paket.split()[0]}" in metadaten
