"""The page's scripts read as text (src/web/seite/*.js), and the module's build.

Each script is a classic script that adds one name to the namespace Kalvora
(its file's name) and uses only names of scripts index.html loads before it;
none defines another global (start.js alone hands emscripten's Module the
page's start). The scripts hold no number formatting, no text of the
program and no threshold: all of that comes from the module.

With KALVORA_WEBBAU (the web build tree) and KALVORA_WEB (the built page):
the module's link takes no script, and the module file carries none.

Environment: KALVORA_SOURCE (the repository).
"""
import os
import re
import subprocess
import sys
import unittest

QUELLE = os.environ.get("KALVORA_SOURCE", os.path.join(os.path.dirname(__file__), "..", ".."))
SEITE = os.path.join(QUELLE, "src", "web", "seite")
BAU = os.environ.get("KALVORA_WEBBAU", "")
WEB = os.environ.get("KALVORA_WEB", "")


def skripte():
    """The scripts by name, in the order index.html loads them."""
    with open(os.path.join(SEITE, "index.html"), encoding="utf-8") as f:
        return re.findall(r'<script src="([^"]+)"></script>', f.read())


def text(name):
    with open(os.path.join(SEITE, name), encoding="utf-8") as f:
        return f.read()


def ohne_kommentare(quelle):
    """The code without its comments (a // inside a string literal stays:
    the scripts have none outside URLs, which start with a letter)."""
    quelle = re.sub(r"/\*.*?\*/", "", quelle, flags=re.S)
    return re.sub(r"(^|[^:'\"\\])//.*$", r"\1", quelle, flags=re.M)


# Lines of a script at its outermost level that define nothing.
RAHMEN = re.compile(r"^('use strict';|var Kalvora = Kalvora \|\| \{\};|\}\)?(\(\))?;?)$")


class Namensraum(unittest.TestCase):
    def test_index_loads_every_script_once_and_the_module_last(self):
        geladen = skripte()
        self.assertEqual(geladen[-1], "kalvora.js")
        self.assertEqual(geladen[-2], "start.js")
        vorhanden = sorted(n for n in os.listdir(SEITE) if n.endswith(".js"))
        self.assertEqual(sorted(geladen[:-1]), vorhanden)
        self.assertEqual(len(set(geladen)), len(geladen))

    def test_each_script_adds_its_own_name_and_nothing_else(self):
        for name in skripte()[:-2]:
            eigen = name[:-3]
            with self.subTest(skript=name):
                oben = [z for z in ohne_kommentare(text(name)).splitlines()
                        if z and not z[0].isspace() and not RAHMEN.match(z)]
                self.assertEqual(len(oben), 1, oben)
                self.assertRegex(oben[0], r"^Kalvora\.%s = " % eigen)

    def test_start_defines_only_the_modules_hook(self):
        oben = [z for z in ohne_kommentare(text("start.js")).splitlines()
                if z and not z[0].isspace() and not RAHMEN.match(z)]
        self.assertEqual(oben, ["var Module = { onRuntimeInitialized: function () "
                                "{ Kalvora.seite(Module); } };"])

    def test_a_script_uses_only_names_loaded_before_it(self):
        davor = set()
        for name in skripte()[:-1]:
            eigen = name[:-3]
            with self.subTest(skript=name):
                benutzt = set(re.findall(r"\bKalvora\.(\w+)", ohne_kommentare(text(name))))
                self.assertLessEqual(benutzt - {eigen}, davor)
            davor.add(eigen)


# What only the module may do: write a number as a text, hold a sentence or a
# word of the program, a threshold, a name of a result's row.
ZAHLFORMAT = re.compile(r"\.toFixed\(|\.toLocaleString\(|\.toPrecision\(|\bIntl\.|"
                        r"replace\(\s*['\"]\.['\"]\s*,|padStart\(")
BRUCHZAHL = re.compile(r"(?<![\w.])\d*\.\d+(?![\w.])")
LITERAL = re.compile(r"'((?:[^'\\\n]|\\.)*)'|\"((?:[^\"\\\n]|\\.)*)\"")
# A literal of the program's words: a letter outside ASCII (Umlaut, dash,
# quotes, ellipsis), a capitalised word, or words with a space between them
# that are no CSS selector.
DEUTSCH = re.compile(r"[^\x00-\x7f]|\b[A-Z][a-z]+\b|[a-z]{2,}[ ,.:]+[a-z]{2,}")
SELEKTOR = re.compile(r"^[a-z0-9\-\[\]=:., #()\"]*$")
# Literals that are no text of the program: the browser's names (errors,
# keys, tags), the key the master data are kept under in the browser.
FREMD = {"NotFoundError", "NotReadableError", "QuotaExceededError", "Enter", "BUTTON",
         "kalvora.Stamm.dat"}


def literale(name):
    for m in LITERAL.finditer(ohne_kommentare(text(name))):
        yield m.group(1) if m.group(1) is not None else m.group(2)


class Regelfrei(unittest.TestCase):
    def test_no_script_formats_a_number(self):
        for name in skripte()[:-1]:
            with self.subTest(skript=name):
                self.assertEqual(ZAHLFORMAT.findall(ohne_kommentare(text(name))), [])

    def test_no_script_holds_a_fraction(self):
        for name in skripte()[:-1]:
            with self.subTest(skript=name):
                code = LITERAL.sub("''", ohne_kommentare(text(name)))
                self.assertEqual(BRUCHZAHL.findall(code), [])

    def test_no_script_holds_a_text_of_the_program(self):
        for name in skripte()[:-1]:
            with self.subTest(skript=name):
                deutsch = [t for t in literale(name)
                           if t not in FREMD and not t.startswith("http://www.w3.org/")
                           and DEUTSCH.search(t) and not SELEKTOR.match(t)]
                self.assertEqual(deutsch, [])

    def test_every_text_a_script_asks_for_is_the_modules(self):
        with open(os.path.join(QUELLE, "src", "web", "Seitentexte.cpp"), encoding="utf-8") as f:
            namen = set(re.findall(r'\{"(\w+)",', f.read()))
        for name in skripte()[:-1]:
            code = ohne_kommentare(text(name))
            gefragt = set(re.findall(r"\bT\.(\w+)", code))
            gefragt |= set(re.findall(r"seitentexte\(\)\.(\w+)", code))
            gefragt |= set(re.findall(r"seitensatz\('(\w+)'", code))
            with self.subTest(skript=name):
                self.assertLessEqual(gefragt, namen)


@unittest.skipUnless(BAU and os.path.exists(os.path.join(WEB, "kalvora.js")), "the page is not built")
class Bau(unittest.TestCase):
    def test_the_modules_link_takes_no_script(self):
        modul = os.path.join(WEB, "kalvora.js")
        abfrage = subprocess.run(["ninja", "-C", BAU, "-t", "query", modul], capture_output=True,
                                 text=True, timeout=60, check=True).stdout
        eingaben = []
        for zeile in abfrage.splitlines()[2:]:
            if zeile.strip() == "outputs:":
                break
            eingaben.append(zeile.strip().lstrip("|").strip())
        self.assertTrue(any(e.endswith("Modul.cpp.o") for e in eingaben), abfrage)
        self.assertEqual([e for e in eingaben if e.endswith((".js", ".html", ".css"))], [])

    def test_the_module_file_carries_no_script(self):
        with open(os.path.join(WEB, "kalvora.js"), encoding="utf-8", errors="replace") as f:
            modul = f.read()
        self.assertNotIn("Kalvora.", modul)
        for name in skripte()[:-1]:
            self.assertTrue(os.path.exists(os.path.join(WEB, name)), name)


if __name__ == "__main__":
    sys.exit(0 if unittest.main(exit=False).result.wasSuccessful() else 1)
