"""KALVORA für Python: Lohnabrechnungen 1994 auf numpy-Arrays und pandas-DataFrames.

Dieselbe Rechnung wie kalvora-rechner, ohne CSV-Datei dazwischen:

    lohn(daten, stamm=None)    Abzüge, Nettolohn und Auszahlung jeder Zeile
    netto(daten, stamm=None)   der Bruttolohn zum gewünschten Nettolohn
    est(zve, tabelle)          Einkommensteuer 1994
    tabelle(nr, von, bis)      die Zeilen einer Lohn- oder Einkommensteuertabelle
    kurve(...)                 ein Fall über einen Bereich von Bruttolöhnen
    rechenweg(fall)            die Schritte jedes Betrags eines Falls
    nachweis(fall, datei)      der Berechnungsnachweis eines Falls als PDF
    Stammdaten                 Stamm.dat: laden, Felder lesen und setzen, speichern

Spaltennamen, Startwerte fehlender Spalten, Prüfungen und Ergebnisse sind die
von kalvora-rechner; eine fehlerhafte Zeile behält ihren Platz, ihre
Ergebnisspalten sind leer (NaN) und die Spalte Fehler sagt warum.
"""

import os

import numpy as np
import pandas as pd

from . import _kalvora as _k

__all__ = ["lohn", "netto", "est", "tabelle", "kurve", "rechenweg", "nachweis", "Stammdaten"]
__version__ = "3.5"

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
        """Liest eine Stamm.dat; OSError (mit dem Fehlercode des Programms),
        wenn sie fehlt oder nicht in Ordnung ist."""
        s = cls.__new__(cls)
        object.__setattr__(s, "_s", _k.Stamm.laden(os.fspath(pfad)))
        return s

    def speichern(self, pfad):
        """Schreibt die Stammdaten als Stamm.dat nach pfad, wie das Programm
        speichert: erst vollständig neben der Datei, dann an ihre Stelle."""
        self._s.speichern(os.fspath(pfad))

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


def _stamm(stamm):
    if stamm is None:
        return _k.Stamm.laden(_GELIEFERT)
    if isinstance(stamm, Stammdaten):
        return stamm._s
    if isinstance(stamm, (str, bytes, os.PathLike)):
        return _k.Stamm.laden(os.fsdecode(stamm))
    raise TypeError("stamm: Stammdaten, ein Pfad oder None (die mitgelieferten)")


def _rahmen(daten):
    if isinstance(daten, pd.DataFrame):
        return daten
    if hasattr(daten, "keys"):
        try:
            return pd.DataFrame(dict(daten))
        except ValueError as fehler:
            if all(np.ndim(w) == 0 for w in daten.values()):
                return pd.DataFrame(dict(daten), index=[0])
            raise ValueError(f"die Spalten sind nicht gleich lang ({fehler})") from None
    raise TypeError("daten: ein pandas.DataFrame oder ein dict von Spaltennamen und Arrays")


def _zellen(serie, name):
    """Die Zellen einer Eingabespalte, wie die Rechnung sie nimmt: Zahlen als
    float64 (NaN für eine leere Zelle), sonst eine Liste von Texten, Zahlen
    und None."""
    typ = serie.dtype
    if pd.api.types.is_bool_dtype(typ) or pd.api.types.is_complex_dtype(typ):
        raise TypeError(f"Spalte {name}: der Datentyp {typ} wird nicht genommen (Zahlen oder Texte)")
    if pd.api.types.is_numeric_dtype(typ):
        return np.ascontiguousarray(serie.to_numpy(dtype=np.float64, na_value=np.nan))
    if pd.api.types.is_object_dtype(typ) or pd.api.types.is_string_dtype(typ):
        return serie.astype(object).where(serie.notna(), None).tolist()
    raise TypeError(f"Spalte {name}: der Datentyp {typ} wird nicht genommen (Zahlen oder Texte)")


def _faeden(faeden):
    if faeden is None:
        return len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count()
    if isinstance(faeden, bool) or not isinstance(faeden, int) or faeden < 1:
        raise ValueError("faeden: eine ganze Zahl ab 1")
    return faeden


def _rechnen(befehl, daten, stamm, faeden=None):
    rahmen = _rahmen(daten)
    namen = [str(n) for n in rahmen.columns]
    zuordnung = _k.zuordnen(befehl, namen)
    spalten = [
        None if z < 0 else _zellen(rahmen.iloc[:, i], namen[i]) for i, z in enumerate(zuordnung)
    ]
    ausgaben, werte, fehlerzeilen, fehler = _k.rechnen(
        befehl, namen, spalten, len(rahmen), _stamm(stamm), _faeden(faeden)
    )
    spalte = np.full(len(rahmen), "", dtype=object)
    spalte[fehlerzeilen] = fehler
    alle = list(rahmen.columns) + list(ausgaben) + ["Fehler"]
    if len(set(alle)) == len(alle):
        # Each name once: one frame of copies of the given columns and the
        # computed ones as they came.
        spalten = {name: rahmen.iloc[:, i].array.copy() for i, name in enumerate(rahmen.columns)}
        spalten.update(zip(ausgaben, werte))
        spalten["Fehler"] = spalte
        return pd.DataFrame(spalten, index=rahmen.index, copy=False)
    # A name twice (netto: Nettolohn wanted and reached), as the CSV has it.
    ergebnis = pd.DataFrame(werte.T, columns=ausgaben, index=rahmen.index, copy=False)
    fehlerspalte = pd.DataFrame({"Fehler": spalte}, index=rahmen.index, copy=False)
    return pd.concat([rahmen, ergebnis, fehlerspalte], axis=1, copy=False)


def lohn(daten, stamm=None, *, faeden=None):
    return _rechnen("lohn", daten, stamm, faeden)


def netto(daten, stamm=None, *, faeden=None):
    return _rechnen("netto", daten, stamm, faeden)


def est(zve, tabelle):
    index = zve.index if isinstance(zve, pd.Series) else None
    zve_a, tabelle_a = np.broadcast_arrays(np.asarray(zve), np.asarray(tabelle))
    rahmen = pd.DataFrame({"ZvE": zve_a.ravel(), "Tabelle": tabelle_a.ravel()}, index=index)
    return _rechnen("est", rahmen, None)


def _text(wert, name):
    if isinstance(wert, str):
        return wert
    if isinstance(wert, (bool, np.bool_)) or not isinstance(wert, (int, float, np.number)):
        raise TypeError(f"{name}: eine Zahl oder ein Text, nicht {type(wert).__name__}")
    return _k.zahltext(float(wert))


def tabelle(nr, von, bis):
    return _k.tabelle([_text(nr, "nr"), _text(von, "von"), _text(bis, "bis")])


def kurve(fall=None, *, von=None, bis=None, schritt=None, klasse=None, stamm=None, **spalten):
    argumente = []
    for name, wert in (("von", von), ("bis", bis), ("schritt", schritt)):
        if wert is not None:
            argumente += ["--" + name, _text(wert, name)]
    if klasse is not None:
        klassen = [klasse] if np.ndim(klasse) == 0 else list(klasse)
        argumente += ["--klasse", ",".join(_text(k, "klasse") for k in klassen)]
    werte = dict(fall.items()) if fall is not None else {}
    werte.update(spalten)
    if werte:
        # The columns of lohn by their names, as a row under a CSV header:
        # other columns are left aside, a mistyped name is refused.
        namen = [str(n) for n in werte]
        eingaben = [e[0] for e in _k.eingaben("lohn")]
        for name, z, wert in zip(namen, _k.zuordnen("lohn", namen), werte.values()):
            if z < 0 or wert is None or (isinstance(wert, float) and wert != wert):
                continue
            argumente += ["--" + eingaben[z], _text(wert, name)]
    namen, werte = _k.kurve(argumente, _stamm(stamm))
    return pd.DataFrame(dict(zip(namen, werte)))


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
    for name, alt, erlaubt, vorkomma, start, von in _k.eingaben(befehl):
        teile = [erlaubt] if erlaubt else [f"bis {vorkomma} Stellen vor dem Punkt"]
        if von is not None:
            teile.append(f"fehlt/leer: = {von}")
        elif start is not None:
            teile.append(f"Start {start if isinstance(start, str) else _k.zahltext(start)}")
        if alt is not None:
            teile.append(f"auch {alt} genannt")
        zeilen.append(f"        {name:<20}{'; '.join(teile)}")
    return "\n".join(zeilen)


def _ausgabezeilen(befehl):
    return "\n".join(
        f"        {name:<20}{stellen} Nachkommastellen" for name, stellen in _k.ausgaben(befehl)
    )


_DATEN = """daten: ein pandas.DataFrame oder ein dict von Spaltennamen und Arrays.
    stamm: Stammdaten, der Pfad einer Stamm.dat oder None (die mitgelieferten).
    faeden: wie viele Threads rechnen (None: so viele Kerne, wie der Prozess
    nutzen darf).

    Eingabespalten (beliebige Auswahl und Reihenfolge; eine fehlende Spalte,
    NaN oder None nimmt den Startwert des Formulars):

{eingaben}

    Jeder Wert wird wie eine Zelle der CSV-Datei geprüft (Feldbreite,
    Vorkommastellen, erlaubte Werte): eine Zahl in ihrer kürzesten
    Schreibweise (3000.0 als 3000, 0.5 als .5; so lang wie
    3300.0000000000005 passt sie in kein Feld: vorher auf Pfennige runden),
    ein Text, wie er dasteht ("3000,50" mit Dezimalkomma). Zahlen- und
    Textspalten (object, string) werden genommen; bool, komplexe Zahlen,
    Datum und Zeit sind ein TypeError. Die Umlaute der Spaltennamen dürfen
    geschrieben sein wie im Formular (Kinderfreibeträge). Andere Spalten
    werden an ihrem Platz durchgereicht; ein Name, der einer Eingabe zum
    Verwechseln ähnelt (Bruttolon), ist ebenso ein ValueError wie eine
    doppelte Spalte oder keine einzige Eingabespalte.

    Ergebnis: ein DataFrame mit dem Index von daten, die Spalten von daten
    wie gegeben, dann

{ausgaben}
        Fehler              leer, oder warum die Zeile kein Ergebnis hat

    Die Werte sind gerundet, wie kalvora-rechner sie schreibt. Eine
    fehlerhafte Zeile behält ihren Platz mit NaN in den Ergebnisspalten.
    Die Rechnung läuft in C++ über die Arrays und gibt dabei den GIL frei."""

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

    Nettolohn steht im Ergebnis zweimal, wie in der CSV-Ausgabe: zuerst der
    gewünschte (Eingabe), dann der erreichte. SteuerpflLohn und SVpflLohn
    folgen dem gesuchten Bruttolohn. BruttoGefunden ist auf den Pfennig
    gerundet, die Abzüge kommen vom ungerundeten Wert der Suche.
"""
)

est.__doc__ = (
    """Einkommensteuer 1994 wie kalvora-rechner est.

    zve: zu versteuerndes Einkommen, tabelle: 1 Grundtabelle, 2
    Splittingtabelle; Zahlen, Arrays oder Series (gegeneinander gebroadcastet,
    der Index einer Series bleibt).

    Eingabespalten:

"""
    + _eingabezeilen("est")
    + """

    Ergebnis: ein DataFrame mit ZvE, Tabelle, dann

"""
    + _ausgabezeilen("est")
    + """
        Fehler              leer, oder warum die Zeile kein Ergebnis hat

    ZvEStufe ist bei der Splittingtabelle der halbierte Betrag,
    Durchschnittssatz 100 * ESt / ZvE (0 bei ZvE 0).
"""
)

tabelle.__doc__ = """Die Zeilen einer gedruckten Steuertabelle wie kalvora-rechner tabelle NR VON BIS.

    nr: 1 bis 8 Lohnsteuertabellen (allgemein/besonders; Monat, Tag, Woche,
    Jahr), 9 Einkommensteuer-Grundtabelle, 10 Splittingtabelle; von, bis: DM.
    Geprüft wie auf dem Tabellenschirm; ein unbrauchbarer Wert ist ein
    ValueError mit der Meldung des Feldes. Ergebnis: eine Liste der Zeilen
    (Texte ohne Zeilenende).
"""

kurve.__doc__ = (
    """Ein Fall über einen Bereich von Bruttolöhnen wie kalvora-rechner kurve --csv.

    fall: der Fall als dict oder Series (etwa eine Zeile eines DataFrame),
    mit den Spalten von lohn (andere Spalten bleiben beiseite, NaN nimmt
    den Startwert); einzelne Spalten auch als Schlüsselwörter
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
