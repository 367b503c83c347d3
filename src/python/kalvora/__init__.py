"""KALVORA für Python: Lohnabrechnungen 1994 auf numpy-Arrays und pandas-DataFrames.

Dieselbe Rechnung wie kalvora-rechner, ohne CSV-Datei dazwischen:

    lohn(daten, stamm=None)    Abzüge, Nettolohn und Auszahlung jeder Zeile
    netto(daten, stamm=None)   der Bruttolohn zum gewünschten Nettolohn
    est(zve, tabelle)          Einkommensteuer 1994
    est(daten)                 Einkommensteuer 1994 (Spalten ZvE und Tabelle)
    tabelle(nr, von, bis)      die Zahlen einer Lohn- oder Einkommensteuertabelle
    tabelle_zeilen(nr, von, bis)  ihre gedruckten Zeilen, eine nach der anderen
    kurve(...)                 ein Fall (oder jeder Fall) über einen Bereich von Bruttolöhnen
    grenzbelastung(daten)      die Grenzbelastung jeder Zeile zur nächsten Stufe
    rechenweg(fall)            die Schritte jedes Betrags eines Falls
    nachweis(fall, datei)      der Berechnungsnachweis eines Falls als PDF
    Stammdaten                 Stamm.dat: laden, Felder lesen und setzen, speichern

Spaltennamen, Startwerte fehlender Spalten, Prüfungen und Ergebnisse sind die
von kalvora-rechner; eine fehlerhafte Zeile behält ihren Platz, ihre
Ergebnisspalten sind leer (NaN) und die Spalte Fehler sagt warum, oder mit
fehler="ausnahme" ist sie ein ValueError. Jede Rechnung nimmt eine Kopie der
Stammdaten, wie sie beim Aufruf sind; Strg-C bricht sie ab (KeyboardInterrupt).
"""

import importlib
import operator
import os
import warnings

from . import _kalvora as _k


class _Spaeter:
    """numpy or pandas, imported where a function first uses it: the Dask
    client (kalvora.verteilt) and its workers compute no frame and start
    without them."""

    __slots__ = ("_name",)

    def __init__(self, name):
        self._name = name

    def __getattr__(self, name):
        return getattr(importlib.import_module(self._name), name)


np = _Spaeter("numpy")
pd = _Spaeter("pandas")

__all__ = ["lohn", "netto", "est", "tabelle", "tabelle_zeilen", "kurve", "grenzbelastung",
           "rechenweg", "nachweis", "Stammdaten", "DurchgereichtWarnung"]
__version__ = _k.version  # the programs' version, from the build


class DurchgereichtWarnung(UserWarning):
    """Spalten der Daten, die keine Eingabe sind: sie gehen ungelesen ins
    Ergebnis."""


def __dir__():
    return sorted(__all__ + ["__version__", "verteilt"])

_GELIEFERT = os.path.join(os.path.dirname(__file__), "Stamm.dat")
_FELDER = tuple(name for name, _ in _k.Stamm.felder())


class Stammdaten:
    """Die Stammdaten (Stamm.dat): Krankenkassen mit ihren Sätzen, Pflege-,
    Kirchensteuer- und Arbeitskammersätze, Drucker- und Monitortyp.

    Stammdaten() sind die mitgelieferten Werte, Stammdaten.laden(pfad) die
    einer Datei. Jedes Feld ist unter seinem Namen zu lesen und zu setzen,
    als Attribut (s.KiStSatz = 8) oder mit s["KiStSatz"]; felder() nennt sie
    in der Reihenfolge der Datei:

{felder}

    Ein Wert, den die Datei nicht halten kann (ein Satz über 100, ein
    negativer Betrag, ein Kassenname mit mehr als 9 Zeichen oder einem
    Anführungszeichen), wird mit der Meldung des Feldes abgewiesen
    (ValueError) und das Feld behält seinen Wert. speichern(pfad) schreibt
    die Bytes des Programms und ersetzt die alte Datei erst, wenn die neue
    vollständig auf der Platte steht.
    """

    __slots__ = ("_s",)

    def __init__(self):
        object.__setattr__(self, "_s", _k.Stamm.laden(_GELIEFERT))

    @classmethod
    def laden(cls, pfad):
        """Liest eine Stamm.dat. Kann sie nicht gelesen werden, der OSError
        des Systems (FileNotFoundError, PermissionError, IsADirectoryError,
        mit errno und filename); ist sie keine Stammdatendatei, ValueError."""
        s = cls.__new__(cls)
        object.__setattr__(s, "_s", _k.Stamm.laden(_pfad(pfad)))
        return s

    def speichern(self, pfad):
        """Schreibt die Stammdaten als Stamm.dat nach pfad, wie das Programm
        speichert: erst vollständig neben der Datei, dann an ihre Stelle.
        Fehler als OSError des Systems wie bei laden."""
        self._s.speichern(_pfad(pfad))

    @staticmethod
    def felder():
        """Die Namen der Felder in der Reihenfolge der Datei."""
        return list(_FELDER)

    def als_dict(self):
        """Alle Felder als dict, Name: Wert."""
        return {name: self._s.lesen(name) for name in _FELDER}

    def bytes(self):
        """Die Bytes der Datei, die speichern schriebe."""
        return self._s.text()

    def kopie(self):
        s = Stammdaten.__new__(Stammdaten)
        object.__setattr__(s, "_s", self._s.kopie())
        return s

    def __getattr__(self, name):
        if name in _FELDER:
            return self._s.lesen(name)
        raise AttributeError(f"Stammdaten haben kein Feld {name}")

    def __setattr__(self, name, wert):
        if name not in _FELDER:
            raise AttributeError(f"Stammdaten haben kein Feld {name}")
        self._s.setzen(name, wert)

    def __getitem__(self, name):
        return self._s.lesen(name)

    def __setitem__(self, name, wert):
        self._s.setzen(name, wert)

    def __eq__(self, anderer):
        return isinstance(anderer, Stammdaten) and self._s == anderer._s

    def __reduce__(self):
        # To another process (a Dask worker) as the bytes of its file.
        return (_aus_bytes, (self.bytes(),))

    def __repr__(self):
        return "Stammdaten(" + ", ".join(f"{n}={w!r}" for n, w in self.als_dict().items()) + ")"


def _aus_bytes(text):
    s = Stammdaten.__new__(Stammdaten)
    object.__setattr__(s, "_s", _k.Stamm.aus_text(text))
    return s


def _pfad(pfad):
    """A path as open takes it: str, bytes or os.PathLike, without NUL."""
    text = os.fsdecode(os.fspath(pfad))
    if "\0" in text:
        raise ValueError("embedded null byte")
    return text


def _stamm(stamm):
    if stamm is None:
        return _k.Stamm.laden(_GELIEFERT)
    if isinstance(stamm, Stammdaten):
        return stamm._s
    if isinstance(stamm, (str, bytes, os.PathLike)):
        return _k.Stamm.laden(_pfad(stamm))
    raise TypeError("stamm: Stammdaten, ein Pfad oder None (die mitgelieferten)")


def _rahmen(daten):
    if isinstance(daten, pd.DataFrame):
        return daten
    if isinstance(daten, pd.Series):
        # One case: its labels are the columns.
        return pd.DataFrame({n: pd.array([w], dtype=object) for n, w in daten.items()}, index=[daten.name if daten.name is not None else 0])
    if hasattr(daten, "keys"):
        try:
            return pd.DataFrame(dict(daten))
        except ValueError as fehler:
            if all(np.ndim(w) == 0 for w in daten.values()):
                return pd.DataFrame(dict(daten), index=[0])
            raise ValueError(f"die Spalten sind nicht gleich lang ({fehler})") from None
    raise TypeError("daten: ein pandas.DataFrame, eine Series (ein Fall) oder ein dict von "
                    "Spaltennamen und Arrays")


def _zellen(serie, name):
    """Die Zellen einer Eingabespalte, wie die Rechnung sie nimmt: Zahlen als
    float64 (NaN für eine leere Zelle), sonst eine Liste von Texten, Zahlen
    und None. Genommen werden Zahlen (auch numpys und pandas' Ganzzahl-,
    Gleitkomma- und nullbare Typen Int64, Float64), bool und boolean (1/0),
    Kategorien von Codes oder Texten und Texte (object, string)."""
    typ = serie.dtype
    if isinstance(typ, pd.CategoricalDtype):
        werte = np.asarray(serie.cat.categories, dtype=object)
        codes = serie.cat.codes.to_numpy()
        liste = [None if c < 0 else werte[c] for c in codes]
        return _zellen(pd.Series(liste, index=serie.index, dtype=object), name)
    if pd.api.types.is_bool_dtype(typ):
        return np.ascontiguousarray(serie.astype("Float64").to_numpy(dtype=np.float64,
                                                                    na_value=np.nan))
    if pd.api.types.is_complex_dtype(typ):
        raise TypeError(f"Spalte {name}: der Datentyp {typ} wird nicht genommen (Zahlen, "
                        "bool, Kategorien oder Texte)")
    if pd.api.types.is_numeric_dtype(typ):
        return np.ascontiguousarray(serie.to_numpy(dtype=np.float64, na_value=np.nan))
    if pd.api.types.is_object_dtype(typ) or pd.api.types.is_string_dtype(typ):
        werte = serie.astype(object).where(serie.notna(), None).tolist()
        # numpy's bools among the objects count as the numbers 1 and 0.
        return [float(w) if isinstance(w, (bool, np.bool_)) else w for w in werte]
    raise TypeError(f"Spalte {name}: der Datentyp {typ} wird nicht genommen (Zahlen, bool, "
                    "Kategorien oder Texte)")


def _faeden(faeden):
    if faeden is None:
        return len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count()
    if isinstance(faeden, (bool, np.bool_)):
        raise ValueError("faeden: eine ganze Zahl ab 1")
    try:
        zahl = operator.index(faeden)  # int and numpy's integers
    except TypeError:
        raise ValueError("faeden: eine ganze Zahl ab 1") from None
    if zahl < 1:
        raise ValueError("faeden: eine ganze Zahl ab 1")
    return zahl


_FEHLERARTEN = ("spalte", "ausnahme")


def _fehlerart(fehler):
    if not isinstance(fehler, str) or fehler not in _FEHLERARTEN:
        raise ValueError('fehler: "spalte" (Spalte Fehler) oder "ausnahme" (ValueError)')
    return fehler


def _ausnahme(rahmen, nummern, meldungen):
    """The ValueError of fehler="ausnahme": how many rows failed, the first
    ones by their label with the column and the rule each broke."""
    falsch = np.flatnonzero(nummern)
    erste = [f"Zeile {rahmen.index[i]!r}: {meldungen[nummern[i] - 1]}" for i in falsch[:5]]
    mehr = "" if len(falsch) <= 5 else f"\n  ... und {len(falsch) - 5} weitere"
    return ValueError(f"{len(falsch)} von {len(rahmen)} Zeilen ohne Ergebnis:\n  "
                      + "\n  ".join(erste) + mehr)


def _rechnen(befehl, daten, stamm, faeden=None, fehler="spalte", grenzschritt=None):
    fehler = _fehlerart(fehler)
    rahmen = _rahmen(daten)
    namen = [str(n) for n in rahmen.columns]
    zuordnung = _k.zuordnen(befehl, namen)
    durch = [n for n, z in zip(namen, zuordnung) if z < 0]
    if durch:
        warnings.warn(f"{befehl}: Spalten ohne Eingabe, unverändert durchgereicht: "
                      + ", ".join(durch), DurchgereichtWarnung, stacklevel=3)
    if grenzschritt is not None:
        _nicht_angeben(rahmen, namen, zuordnung)
    spalten = [
        None if z < 0 else _zellen(rahmen.iloc[:, i], namen[i]) for i, z in enumerate(zuordnung)
    ]
    ausgaben, werte, nummern, meldungen = _k.rechnen(
        befehl, namen, spalten, len(rahmen), _stamm(stamm), _faeden(faeden), rahmen.index,
        grenzschritt)
    if fehler == "ausnahme" and len(meldungen):
        raise _ausnahme(rahmen, nummern, meldungen)
    # Each text once; every row refers to it (a fault costs a row a pointer).
    texte = np.array([""] + list(meldungen), dtype=object)
    spalte = texte[nummern]
    stellen = dict(_k.ausgaben(befehl)) if grenzschritt is None else {}
    # Counts as whole numbers (pandas' Int64: a row without result is <NA>).
    berechnet = [pd.array(w, dtype="Int64") if stellen.get(n) == 0 else w
                 for n, w in zip(ausgaben, werte)]
    alle = list(rahmen.columns) + list(ausgaben) + ["Fehler"]
    if len(set(alle)) == len(alle):
        # Each name once: one frame of copies of the given columns and the
        # computed ones as they came.
        neu = {name: rahmen.iloc[:, i].array.copy() for i, name in enumerate(rahmen.columns)}
        neu.update(zip(ausgaben, berechnet))
        neu["Fehler"] = spalte
        return pd.DataFrame(neu, index=rahmen.index, copy=False)
    # A given column has the name of a result (passed through, as in the CSV).
    ergebnis = pd.DataFrame(dict(zip(ausgaben, berechnet)), index=rahmen.index, copy=False)
    fehlerspalte = pd.DataFrame({"Fehler": spalte}, index=rahmen.index, copy=False)
    return pd.concat([rahmen, ergebnis, fehlerspalte], axis=1, copy=False)


def lohn(daten, stamm=None, *, faeden=None, fehler="spalte"):
    return _rechnen("lohn", daten, stamm, faeden, fehler)


def netto(daten, stamm=None, *, faeden=None, fehler="spalte"):
    return _rechnen("netto", daten, stamm, faeden, fehler)


def est(daten, tabelle=None, *, faeden=None, fehler="spalte"):
    if tabelle is None and isinstance(daten, (pd.DataFrame, pd.Series)) or (
            tabelle is None and hasattr(daten, "keys")):
        return _rechnen("est", daten, None, faeden, fehler)
    zve = daten
    index = zve.index if isinstance(zve, pd.Series) else None
    zve_a, tabelle_a = np.broadcast_arrays(np.asarray(zve), np.asarray(tabelle))
    rahmen = pd.DataFrame({"ZvE": zve_a.ravel(), "Tabelle": tabelle_a.ravel()}, index=index)
    return _rechnen("est", rahmen, None, faeden, fehler)


def _text(wert, name):
    if isinstance(wert, str):
        return wert
    if isinstance(wert, (bool, np.bool_)) or not isinstance(wert, (int, float, np.number)):
        raise TypeError(f"{name}: eine Zahl oder ein Text, nicht {type(wert).__name__}")
    return _k.zahltext(float(wert))


_KLASSEN_OHNE_KINDER = (1, 3, 5, 6)


def _stufenrahmen(werte):
    if werte.shape[1] == 3:
        return pd.DataFrame(werte, columns=["ZvEVon", "ZvEBis", "ESt"])
    # The columns of the printed table: I/IV, III, V, VI without child
    # allowances, then I to IV with 0.5 to 3; class IV without child
    # allowances is the column of class I.
    spalten = [(k, 0.0) for k in _KLASSEN_OHNE_KINDER] + [
        (k, f / 2) for k in (1, 2, 3, 4) for f in range(1, 7)]
    rahmen = pd.DataFrame(werte[:, 1:], columns=pd.MultiIndex.from_tuples(
        spalten, names=["Steuerklasse", "Kinderfreibetraege"]),
        index=pd.Index(werte[:, 0], name="BisDM"))
    rahmen[(4, 0.0)] = rahmen[(1, 0.0)]
    return rahmen.sort_index(axis=1)


def tabelle(nr, von, bis, *, block=None):
    stufen = _k.Tabellenstufen([_text(nr, "nr"), _text(von, "von"), _text(bis, "bis")])
    if block is None:
        return _stufenrahmen(stufen.naechste(2**62))
    if isinstance(block, (bool, np.bool_)) or operator.index(block) < 1:
        raise ValueError("block: eine ganze Zahl ab 1")
    block = operator.index(block)

    def bloecke():
        while len(werte := stufen.naechste(block)):
            yield _stufenrahmen(werte)

    return bloecke()


def tabelle_zeilen(nr, von, bis):
    return _k.Tabellenzeilen([_text(nr, "nr"), _text(von, "von"), _text(bis, "bis")])


def _ein_fall(werte):
    """The arguments of kurve for one case: its columns of lohn by name as a
    row under a CSV header; other columns are left aside, a mistyped name is
    refused."""
    argumente = []
    if not werte:
        return argumente
    namen = [str(n) for n in werte]
    eingaben = [e[0] for e in _k.eingaben("lohn")]
    # kurve's case starts from the form's values, its tax class too: the
    # names go through the reader's header rules as if the class were there.
    try:
        zuordnung = _k.zuordnen("lohn", namen + ["Steuerklasse"])[:-1]
    except ValueError:
        zuordnung = _k.zuordnen("lohn", namen)  # the class is there, or the names are unusable
    for name, z, wert in zip(namen, zuordnung, werte.values()):
        if z < 0 or wert is None or wert is pd.NA or (isinstance(wert, float) and wert != wert):
            continue
        argumente += ["--" + eingaben[z], _text(wert, name)]
    return argumente


def kurve(fall=None, *, von=None, bis=None, schritt=None, klasse=None, stamm=None, **spalten):
    argumente = []
    for name, wert in (("von", von), ("bis", bis), ("schritt", schritt)):
        if wert is not None:
            argumente += ["--" + name, _text(wert, name)]
    if klasse is not None:
        klassen = [klasse] if np.ndim(klasse) == 0 else list(klasse)
        argumente += ["--klasse", ",".join(_text(k, "klasse") for k in klassen)]
    stammdaten = _stamm(stamm)
    if isinstance(fall, pd.DataFrame):
        # Every case: the curves of each row one after the other, with the
        # row's label in the column Fall.
        teile = []
        for label, zeile in fall.iterrows():
            werte = dict(zeile.items())
            werte.update(spalten)
            try:
                namen, reihen = _k.kurve(argumente + _ein_fall(werte), stammdaten)
            except ValueError as f:
                raise ValueError(f"Zeile {label!r}: {f}") from None
            teil = pd.DataFrame(dict(zip(namen, reihen)))
            teil.insert(0, "Fall", [label] * len(teil))
            teile.append(teil)
        if not teile:
            namen = ["Fall"] + list(_k.kurvenspalten())
            return pd.DataFrame({n: pd.Series([], dtype=float) for n in namen})
        return _ganzzahlig(pd.concat(teile, ignore_index=True))
    werte = dict(fall.items()) if fall is not None else {}
    werte.update(spalten)
    namen, reihen = _k.kurve(argumente + _ein_fall(werte), stammdaten)
    return _ganzzahlig(pd.DataFrame(dict(zip(namen, reihen))))


def _ganzzahlig(rahmen):
    # A tax class is a whole number.
    rahmen["Steuerklasse"] = rahmen["Steuerklasse"].astype("int64")
    return rahmen


def _nicht_angeben(rahmen, namen, zuordnung):
    """grenzbelastung, as kurve: the inputs that follow the gross wage of each
    step cannot be given."""
    eingaben = _k.eingaben("lohn")
    for i, z in enumerate(zuordnung):
        if z >= 0 and eingaben[z][5] is not None and rahmen.iloc[:, i].notna().any():
            raise ValueError(f"Spalte {namen[i]}: folgt dem Bruttolohn jeder Stufe und ist "
                             "für die Grenzbelastung nicht anzugeben")


def grenzbelastung(daten, stamm=None, *, schritt=10, faeden=None, fehler="spalte"):
    if isinstance(schritt, (bool, np.bool_)) or not isinstance(schritt, (int, float, np.number)):
        raise TypeError("schritt: eine Zahl (DM)")
    pfennige = round(float(schritt) * 100)
    if not (1 <= pfennige <= 100_000_000) or abs(pfennige - float(schritt) * 100) > 1e-6:
        raise ValueError("schritt: ein Betrag in DM ab 0.01, auf Pfennige")
    return _rechnen("lohn", daten, stamm, faeden, fehler, grenzschritt=pfennige)


def _nachweisargumente(fall, spalten, netto, euro=False):
    # The case as kalvora-rechner nachweis takes it: the columns of lohn (of
    # netto, whose wage column is Nettolohn) by their names.
    befehl = "netto" if netto else "lohn"
    argumente = ["--netto"] if netto else []
    if euro:
        argumente.append("--euro")
    werte = dict(fall.items()) if fall is not None else {}
    werte.update(spalten)
    namen = [str(n) for n in werte]
    eingaben = [e[0] for e in _k.eingaben(befehl)]
    for name, z, wert in zip(namen, _k.zuordnen(befehl, namen), werte.values()):
        if z < 0:
            raise ValueError(f"{name}: keine Eingabe von {befehl}")
        if wert is None or (isinstance(wert, float) and wert != wert):
            continue
        argumente += ["--" + eingaben[z], _text(wert, name)]
    return argumente


def rechenweg(fall=None, *, netto=False, stamm=None, **spalten):
    """Wie jeder Betrag eines Falls zustande kam, Schritt für Schritt.

    fall: ein dict (oder eine Zeile eines DataFrame) mit den Spalten von lohn,
    mit netto=True denen von netto (Nettolohn ist der gewünschte Nettolohn);
    Spalten auch als Schlüsselwörter (Steuerklasse=3). stamm wie bei lohn.

    Ein DataFrame, eine Zeile je Schritt, in der Reihenfolge der Rechnung:
    Ergebnis (Lohnsteuer, Kirchensteuer, ..., Nettolohn, Auszahlung), Schritt
    (die Regel in Worten mit ihren Zahlen), Betrag (die Zahl des Schritts, wie
    sie dasteht: "3.000,00", "9 %", "2,1654"; leer bei einer Zeile aus Worten),
    Wert (dieselbe Zahl als float, NaN ohne) und DM (ob sie ein Betrag in DM
    ist). Dieselben Schritte wie im Berechnungsnachweis von kalvora-rechner
    nachweis und auf der Seite.
    """
    zeilen = _k.nachweis_schritte(_nachweisargumente(fall, spalten, netto), _stamm(stamm))
    vorn = "Rechenweg: "
    schritte = [(a[len(vorn):], t, b, w, d) for a, t, b, w, d in zeilen if a.startswith(vorn)]
    return pd.DataFrame(schritte, columns=["Ergebnis", "Schritt", "Betrag", "Wert", "DM"])


def nachweis(fall, datei, *, netto=False, euro=False, stamm=None, **spalten):
    """Der Berechnungsnachweis eines Falls zum Ablegen, als PDF (A4) in datei.

    Wie kalvora-rechner nachweis: die Eingaben in Worten, die benutzten
    Stammdaten, jedes Ergebnis, der ganze Rechenweg, Version und Datum; mit
    euro=True eine zweite Spalte in Euro (1,95583 DM je Euro, auf den Cent
    gerundet, als Umrechnung gekennzeichnet). Endet datei auf .txt, als Text.
    fall, netto, stamm und die Spalten wie bei rechenweg.
    """
    _k.nachweis_schreiben(_nachweisargumente(fall, spalten, netto, euro), _stamm(stamm),
                          os.fsdecode(datei))


def _eingabezeilen(befehl):
    zeilen = []
    for name, alt, erlaubt, vorkomma, start, von, muss in _k.eingaben(befehl):
        teile = [erlaubt] if erlaubt else [f"bis {vorkomma} Stellen vor dem Punkt"]
        if muss:
            teile.append("muss angegeben sein")
        elif von is not None:
            teile.append(f"fehlt/leer: = {von}")
        elif start is not None:
            teile.append(f"fehlt: Start {start if isinstance(start, str) else _k.zahltext(start)}")
        if alt is not None:
            teile.append(f"auch {alt} genannt")
        zeilen.append(f"        {name:<20}{'; '.join(teile)}")
    return "\n".join(zeilen)


def _ausgabezeilen(befehl):
    return "\n".join(
        f"        {name:<20}{stellen} Nachkommastellen" for name, stellen in _k.ausgaben(befehl)
    )


_DATEN = """daten: ein pandas.DataFrame, eine Series (ein Fall: ihre Namen sind
    die Spalten) oder ein dict von Spaltennamen und Arrays.
    stamm: Stammdaten, der Pfad einer Stamm.dat oder None (die mitgelieferten);
    gerechnet wird mit einer Kopie, wie sie beim Aufruf sind.
    faeden: wie viele Threads rechnen (None: so viele Kerne, wie der Prozess
    nutzen darf; eine ganze Zahl ab 1, auch numpys).
    fehler: "spalte" (eine fehlerhafte Zeile behält ihren Platz, die Spalte
    Fehler sagt warum) oder "ausnahme" (ein ValueError, der die ersten
    fehlerhaften Zeilen mit ihrem Index, ihrer Spalte und ihrer Regel nennt).

    Eingabespalten (beliebige Auswahl und Reihenfolge, in jeder Schreibweise
    von kalvora-rechner und der Seite: Kirchensteuerpflicht, Kinderfreibeträge,
    Groß- und Kleinschreibung und unsichtbare Zeichen beiseite). Was nicht
    gegeben ist, gilt wie in jeder Oberfläche außer dem Terminal: ohne die
    Spalte Steuerklasse wird nichts gerechnet (ValueError vor der ersten
    Zeile; für keine Lohnsteuer Steuerklasse 0 angeben); eine andere fehlende
    Spalte nimmt den Startwert des Formulars; eine leere Zelle (NaN, None,
    pd.NA, ein leerer Text) ist der Fehler ihrer Zeile, außer wo sie eine
    Bedeutung hat: SteuerpflLohn und SVpflLohn folgen dann dem Bruttolohn.

{eingaben}

    Jeder Wert wird wie eine Zelle der CSV-Datei geprüft (Feldbreite,
    Vorkommastellen, erlaubte Werte): eine Zahl, die die Stellen des Feldes
    und nur binäres Rauschen dahinter hat (3000 * 1.1), mit diesen Stellen,
    jede andere in ihrer kürzesten Schreibweise (eine echte weitere Stelle
    wird abgelehnt wie getippt), ein Text, wie er dasteht ("3000,50" mit
    Dezimalkomma). Genommen werden
    Zahlenspalten (auch Int64 und Float64 von pandas), bool und boolean (1
    und 0), Kategorien (ihre Werte) und Textspalten (object, string);
    komplexe Zahlen, Datum und Zeit sind ein TypeError, der die Spalte
    nennt, ein Wert, der weder Zahl noch Text ist, einer, der Spalte und
    Zeile nennt. Andere Spalten werden an ihrem Platz durchgereicht und
    einmal als DurchgereichtWarnung genannt; ein Name, der einer Eingabe
    zum Verwechseln ähnelt (Bruttolon) oder eine mit anderen Worten nennt
    (Kinder), ist ebenso ein ValueError wie eine doppelte Spalte oder keine
    einzige Eingabespalte.

    Ergebnis: ein DataFrame mit dem Index von daten, die Spalten von daten
    wie gegeben, dann

{ausgaben}
        Fehler              leer, oder warum die Zeile kein Ergebnis hat

    Die Werte sind gerundet, wie kalvora-rechner sie schreibt; Zählungen
    (Versuche) sind ganze Zahlen (Int64). Eine fehlerhafte Zeile behält
    ihren Platz mit NaN (<NA>) in den Ergebnisspalten. Die Rechnung läuft
    in C++ über die Arrays und gibt dabei den GIL frei; Strg-C bricht sie
    binnen einer Zehntelsekunde mit KeyboardInterrupt ab."""

lohn.__doc__ = (
    """Lohnabrechnungen 1994 wie kalvora-rechner lohn: Abzüge, Nettolohn und
    Auszahlung eines Lohnzahlungszeitraums, eine Zeile je Fall.

    """
    + _DATEN.format(eingaben=_eingabezeilen("lohn"), ausgaben=_ausgabezeilen("lohn"))
    + """

    Beispiel:
        kalvora.lohn(pd.DataFrame({"Steuerklasse": [1, 3], "Bruttolohn": [3000, 3000]}))
"""
)

netto.__doc__ = (
    """Netto → Brutto wie kalvora-rechner netto: der Bruttolohn, der den
    gewünschten Nettolohn (Spalte Nettolohn) ergibt, mit dessen Abzügen.

    """
    + _DATEN.format(eingaben=_eingabezeilen("netto"), ausgaben=_ausgabezeilen("netto"))
    + """

    Der gewünschte Nettolohn steht in der Eingabespalte Nettolohn, der
    erreichte in NettolohnErreicht (wie in der CSV-Ausgabe von
    kalvora-rechner netto). SteuerpflLohn und SVpflLohn
    folgen dem gesuchten Bruttolohn. BruttoGefunden ist auf den Pfennig
    gerundet, die Abzüge kommen vom ungerundeten Wert der Suche.
"""
)

est.__doc__ = (
    """Einkommensteuer 1994 wie kalvora-rechner est.

    est(daten): ein DataFrame (oder dict, Series) mit den Spalten ZvE und
    Tabelle, andere Spalten werden durchgereicht; est(zve, tabelle): zu
    versteuerndes Einkommen und 1 Grundtabelle, 2 Splittingtabelle als
    Zahlen, Arrays oder Series (gegeneinander gebroadcastet, der Index einer
    Series bleibt). faeden und fehler wie bei lohn.

    Eingabespalten:

"""
    + _eingabezeilen("est")
    + """

    Ergebnis: ein DataFrame mit den Spalten von daten (ZvE, Tabelle), dann

"""
    + _ausgabezeilen("est")
    + """
        Fehler              leer, oder warum die Zeile kein Ergebnis hat

    ZvEStufe ist bei der Splittingtabelle der halbierte Betrag,
    Durchschnittssatz 100 * ESt / ZvE (0 bei ZvE 0).
"""
)

tabelle.__doc__ = """Die Zahlen einer Steuertabelle, wie kalvora-rechner tabelle NR VON BIS sie druckt.

    nr: 1 bis 8 Lohnsteuertabellen (allgemein/besonders; Monat, Tag, Woche,
    Jahr), 9 Einkommensteuer-Grundtabelle, 10 Splittingtabelle; von, bis: DM.
    Geprüft wie auf dem Tabellenschirm; ein unbrauchbarer Wert ist ein
    ValueError mit der Meldung des Feldes.

    Ergebnis, Lohnsteuertabelle: ein DataFrame, eine Zeile je Stufe, der
    Index BisDM (der Lohn, bis zu dem die Zeile gilt), eine Spalte je
    Steuerklasse und Zahl der Kinderfreibeträge (MultiIndex Steuerklasse,
    Kinderfreibetraege: (1, 0.0) ... (6, 0.0), (1, 0.5) ... (4, 3.0); die
    Klassen I und IV ohne Kinderfreibetrag sind eine Spalte der Tabelle und
    hier zwei gleiche). Einkommensteuertabelle: die Spalten ZvEVon, ZvEBis
    (die Stufe des zu versteuernden Einkommens) und ESt. Die gedruckten
    Zeilen gibt tabelle_zeilen.

    block: None (ein DataFrame der ganzen Tabelle) oder eine Zahl von
    Zeilen: dann ein Iterator von DataFrames mit je höchstens so vielen
    Zeilen, wie chunksize von pandas.read_csv; so braucht auch der größte
    Bereich (Tagestabelle bis 9000000 DM: 60 Millionen Stufen) nur den
    Speicher eines Blocks. Strg-C bricht ab (KeyboardInterrupt).
"""

tabelle_zeilen.__doc__ = """Die gedruckten Zeilen einer Steuertabelle wie kalvora-rechner tabelle NR VON BIS.

    nr, von, bis wie bei tabelle. Ergebnis: ein Iterator der Zeilen (Texte
    ohne Zeilenende), jede erst gemacht, wenn sie genommen wird: auch die
    größte Tabelle braucht nur den Speicher einer Zeile
    ("\\n".join(tabelle_zeilen(1, 0, 3000)) ist der Text des Werkzeugs).
"""

kurve.__doc__ = (
    """Ein Fall über einen Bereich von Bruttolöhnen wie kalvora-rechner kurve --csv.

    fall: der Fall als dict oder Series (etwa eine Zeile eines DataFrame),
    mit den Spalten von lohn (andere Spalten bleiben beiseite, NaN nimmt
    den Startwert), oder ein DataFrame: die Kurven jeder Zeile
    untereinander, mit dem Index der Zeile in der Spalte Fall vorn (ein
    unbrauchbarer Fall ist ein ValueError, der seine Zeile nennt);
    einzelne Spalten auch als Schlüsselwörter
    (kurve(Steuerklasse=3, Kinderfreibetraege=2)). SteuerpflLohn und
    SVpflLohn folgen dem Bruttolohn jeder Stufe und sind nicht anzugeben.
    von, bis, schritt: der Bereich in DM (Start 0 bis 10000 in Schritten von
    10); klasse: Steuerklassen, eine Kurve je Klasse (Start: die des Falls).
    stamm: wie bei lohn. Ein unbrauchbarer Wert ist ein ValueError.

    Ergebnis: ein DataFrame, die Kurven untereinander, mit den Spalten

"""
    + "\n".join(f"        {name}" for name in _k.kurvenspalten())
    + """

    Grenzbelastung: 100 * (1 - ΔNettolohn / ΔBruttolohn) in Prozent zur
    Stufe davor, NaN in der ersten Zeile einer Kurve.
"""
)

Stammdaten.__doc__ = Stammdaten.__doc__.format(
    felder="\n".join(f"        {name:<16}{art}" for name, art in _k.Stamm.felder())
)

grenzbelastung.__doc__ = """Die Grenzbelastung jeder Zeile: wie viel Prozent der nächsten Stufe Bruttolohn abgehen.

    daten, stamm, faeden, fehler wie bei lohn; schritt: die Stufe in DM
    (Start 10, wie kurve). Je Zeile 100 * (1 - ΔNettolohn / ΔBruttolohn)
    vom Bruttolohn der Zeile zum Bruttolohn + schritt, die Nettolöhne auf
    den Pfennig gerundet, wie lohn sie gibt: dieselbe Zahl wie die Spalte
    Grenzbelastung von kurve(fall, von=B, bis=B + schritt, schritt=schritt)
    in der Zeile von B + schritt. SteuerpflLohn und SVpflLohn folgen dem
    Bruttolohn jeder Stufe und sind nicht anzugeben (ValueError), eine Zeile
    ohne Bruttolohn ist fehlerhaft. In C++ über die Arrays gerechnet.

    Ergebnis: ein DataFrame mit den Spalten von daten, dann Grenzbelastung
    (Prozent, zwei Nachkommastellen) und Fehler.
"""
