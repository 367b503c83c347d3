#include "rechner/Hilfe.h"

namespace kalvora {

const char* const kRechnerHilfe = R"(Aufruf:
  kalvora-rechner [--stamm DATEI] [--trennzeichen T] [--formeln-entschaerfen]
                  lohn  < faelle.csv
  kalvora-rechner [--stamm DATEI] [--trennzeichen T] [--formeln-entschaerfen]
                  netto < faelle.csv
  kalvora-rechner [--trennzeichen T] [--formeln-entschaerfen] est < einkommen.csv
  kalvora-rechner [--cp437] tabelle NR VON BIS
  kalvora-rechner [--stamm DATEI] kurve [--von B] [--bis B] [--schritt B]
                  [--klasse K,...] [--csv] [-o DATEI.svg|DATEI.pdf]
                  [--SPALTE WERT ...] [< fall.csv]
  kalvora-rechner --help
Das Ergebnis geht auf die Standardausgabe (etwa > ergebnis.csv).

Rechnet Lohnabrechnungen 1994 wie die Nettolohnberechnung des Programms,
viele auf einmal. Eingabe ist CSV auf der Standardeingabe, Ausgabe CSV auf
der Standardausgabe (RFC 4180, Zeilenende LF). Die erste Zeile nennt die
Spalten; Leerzeilen werden übersprungen.

Trennzeichen: Komma, Semikolon oder Tabulator, erkannt an der Kopfzeile oder
mit --trennzeichen , | ; | tab festgelegt. Die Ausgabe nimmt dasselbe
Trennzeichen; beim Semikolon (Tabellenkalkulation mit deutscher Einstellung)
auch das Dezimalkomma, sonst den Punkt. Eingabezahlen dürfen Punkt oder
Komma haben.

Zeichensatz: Die Eingabespalten kommen Byte für Byte so zurück, wie sie
kamen, in ihrem eigenen Zeichensatz (etwa Windows-1252); nur ein Feld mit
Trennzeichen, Anführungszeichen, CR oder LF wird in Anführungszeichen
gesetzt, NUL-Bytes fallen weg (in einer abgelehnten Zeile stehen sie als \0
wie in der Meldung). Die eigenen Texte des Programms (Spaltennamen,
Meldungen) sind UTF-8. Spaltennamen dürfen die Umlaute haben, wie
das Formular sie schreibt (Kinderfreibeträge, Versorgungsbezüge), in UTF-8
oder Windows-1252.

lohn   Spalten (beliebige Auswahl und Reihenfolge):
         Steuertabelle      1 Monat, 2 Tage, 3 Wochen, 4 Jahr, 0 keine (Start 1)
         TageWochen         Zahl der Tage/Wochen bei Tabelle 2/3, 0 wird 1,
                            negativ ist ein Fehler (Start 0)
         Tabellenart        1 allgemein, 2 besonders, 3/4 ohne Geringverdiener
                            (Start 1)
         Krankenkasse       0 keine, 1-5 Kasse aus Stamm.dat (Start 1)
         RVPflicht, AVPflicht, PVPflicht, KiStPflicht   0 oder 1 (Start 1)
         Altersentlastung   0 oder 1 (Start 0)
         Steuerklasse       0-6 (Start 0)
         Kinderfreibetraege 0 bis 12 in Schritten
                            von 0.5 (Start 0)
         Freibetrag, Versorgungsbezuege   negativ wird 0 (Start 0)
         Bruttolohn         (Start 0)
         SteuerpflLohn      fehlt/leer: = Bruttolohn
         SVpflLohn          fehlt/leer: = SteuerpflLohn
         AbzugZuzahlung     Vorschuss negativ, Zuzahlung positiv (Start 0)
         Rechtskreis        West (alte Länder) oder Ost (neue Länder und
                            Berlin-Ost), als Wort: die Beitragsbemessungs-
                            grenzen (Start West)
       Eine fehlende Spalte oder ein leeres Feld nimmt den Startwert des
       Formulars. Jeder Wert wird wie im Formular geprüft (Feldbreite,
       Vorkommastellen, erlaubte Werte); ein Feld muss ganz eine Zahl sein
       (Vorzeichen, Ziffern, ein Punkt oder Komma), sonst ist die Zeile
       fehlerhaft. Lohnbeträge haben höchstens 7 Stellen vor dem Punkt, also
       höchstens 9999999.99. Andere Spalten (etwa Personalnummer oder Name)
       werden unverändert an ihrem Platz durchgereicht; ein Spaltenname, der
       einer Eingabe zum Verwechseln ähnelt (Bruttolon, steuerklasse), ist ein
       Fehler. Ausgabe: die Eingabespalten wie gegeben, dann Lohnsteuer,
       Kirchensteuer, KVBeitrag, RVBeitrag, AVBeitrag, PVBeitrag, AKBeitrag,
       Nettolohn, Auszahlung, Fehler. Beträge mit zwei Nachkommastellen.

netto  Dieselben Spalten, aber statt Bruttolohn die Spalte Nettolohn: der
       gewünschte Nettolohn (Bruttolohn wird als älterer Name auch
       genommen). SteuerpflLohn und SVpflLohn folgen dem gesuchten
       Bruttolohn. Ausgabe: die Eingabespalten, BruttoGefunden, die Abzüge
       des gefundenen Bruttolohns (Lohnsteuer, Kirchensteuer, KVBeitrag,
       RVBeitrag, AVBeitrag, PVBeitrag, AKBeitrag), Nettolohn, Auszahlung,
       Versuche, Fehler. BruttoGefunden ist auf den Pfennig gerundet, die
       Abzüge der Zeile kommen aber vom ungerundeten Wert, den die Suche
       fand: wer BruttoGefunden wieder in lohn eingibt, kann um einen
       Pfennig abweichen.

est    Spalten ZvE (zu versteuerndes Einkommen, Start 0) und Tabelle
       (1 Grundtabelle, 2 Splittingtabelle). Ausgabe: ESt, ZvEStufe (bei der
       Splittingtabelle der halbierte Betrag), Durchschnittssatz (100 * ESt /
       ZvE, 0 bei ZvE 0), Fehler.

tabelle  Die Zeilen der Steuertabelle NR von VON bis BIS DM, wie der Drucker
       sie bekommt, ohne Steuerzeichen: 1-4 allgemeine Lohnsteuertabelle
       Monat/Tag/Woche/Jahr, 5-8 besondere, 9 Einkommensteuer Grundtabelle,
       10 Splittingtabelle. VON und BIS höchstens 9000000. Ausgabe UTF-8 mit
       LF; mit --cp437 die Bytes in Codepage 437 mit CR LF. Die Tabellen
       enthalten nur Steuern und gelten für beide Rechtskreise.

kurve  Ein Lohnfall über einer Spanne von Bruttolöhnen: für jeden Bruttolohn
       von --von bis --bis in Schritten von --schritt (Start 0, 10000 und
       10 DM) dieselbe Rechnung wie lohn. Der Fall steht als Kopfzeile und
       eine Zeile mit den Spalten von lohn auf der Standardeingabe, oder er
       wird mit Optionen --SPALTE WERT angegeben (etwa --Steuerklasse 3
       --Kinderfreibetraege 1, groß oder klein geschrieben); dann wird die
       Standardeingabe nicht gelesen. SteuerpflLohn und SVpflLohn folgen dem
       Bruttolohn jeder Stufe und bleiben leer; ein Bruttolohn des Falls
       wird in der Grafik markiert.
       --klasse K,...  eine Kurve je Steuerklasse (als Liste oder mehrmals
                       angegeben), in der Grafik zum Vergleich.
       --csv           die Zeilen auf die Standardausgabe (ohne -o immer):
                       Steuerklasse, Bruttolohn, die Ausgabespalten von lohn
                       und Grenzbelastung: 100 * (1 - ΔNettolohn / ΔBruttolohn)
                       zur Zeile davor in Prozent, leer in der ersten Zeile.
                       Zahlen und Trennzeichen wie bei lohn.
       -o DATEI.svg, -o DATEI.pdf  die Grafik, A4 quer: oben der Nettolohn
                       und darauf geschichtet die Abzüge (bei mehreren
                       Klassen eine Nettolohnlinie je Klasse), unten die
                       Grenzbelastung; Legende und Angaben zum Fall.
       Höchstens 1000000 Stufen (alle Klassen zusammen). --bis unter --von,
       ein Schritt von 0 oder mehr Stufen sind Fehler (Exit-Status 2).

--stamm DATEI  Stammdaten aus DATEI statt aus Stamm.dat im aktuellen Ordner;
               ohne beide gelten die mitgelieferten (/usr/share/kalvora),
               mit einer Zeile auf der Fehlerausgabe, die die Datei nennt.

--ohne-kopf    lohn, netto, est und kurve lassen die Kopfzeile der Ausgabe
               weg, damit sich die Ergebnisse der Teile einer großen Datei
               aneinanderhängen lassen, etwa auf allen Kernen (Debian-Paket
               parallel):
                 { head -n 1 faelle.csv | kalvora-rechner lohn
                   parallel --pipe -k --header 1 \
                     kalvora-rechner --ohne-kopf lohn < faelle.csv
                 } > ergebnis.csv
               Die Zeilennummern in Meldungen zählen dann im Teil.

--formeln-entschaerfen
               lohn, netto und est setzen vor eine Eingabezelle (auch einen
               Spaltennamen), die mit =, +, -, @, Tabulator oder CR beginnt
               und keine Zahl ist, ein ' (etwa '=HYPERLINK(...) oder '@SUMME),
               damit eine Tabellenkalkulation sie als Text zeigt und nicht
               als Formel ausführt. Zahlen wie -12,50 bleiben. Ohne die
               Option kommt jede Eingabezelle Byte für Byte zurück.

Fehlerhafte Zeilen behalten ihren Platz: Ergebnisse leer, Spalte Fehler
nennt Zeile und Spalte; dieselbe Meldung geht auf die Fehlerausgabe. Eine
Zeile von mehr als 1 MiB wird übergangen und als fehlerhaft gemeldet.
Ist die Fehlerausgabe ein Terminal, zeigt sie bei Läufen über eine Sekunde
den Fortschritt (Zeilen, bei einer Datei oder Tabelle auch den Anteil).
Exit-Status: 0 alles gerechnet, 1 mindestens eine Zeile fehlerhaft,
2 unbrauchbare Argumente, Kopfzeile oder Stammdaten (bei kurve auch ein
Fall, der sich nicht rechnen lässt, oder eine Grafik, die sich nicht
schreiben lässt).

Beispiel:
  printf 'Steuerklasse,Kinderfreibetraege,Bruttolohn\n1,0,4000\n3,2,5200.50\n' |
    kalvora-rechner lohn
  kalvora-rechner kurve --klasse 3,5 --Kinderfreibetraege 1 -o kurve.pdf
)";

}  // namespace kalvora
