#!/usr/bin/env bash
# Under a file-size limit (ulimit -f, in blocks of 1024 bytes) kalvora-rechner,
# kalvora-druck and kalvora-rechner kurve -o end with a message and status 2,
# never killed by SIGXFSZ (status 153): the batch output holds whole rows only,
# a file written as a whole keeps its old bytes and no temporary file
# (*.speichern.PID) stays beside it.
set -u
RECHNER="$KALVORA_BIN/kalvora-rechner"
DRUCK="$KALVORA_BIN/kalvora-druck"
STAMM="$KALVORA_SOURCE/dist/Stamm.dat"
ARBEIT=$(mktemp -d)
trap 'rm -rf "$ARBEIT"' EXIT
cd "$ARBEIT" || exit 1
fehler() { echo "FEHLER: $*" >&2; exit 1; }

# 6000 cases give far more than the 100 KiB allowed below (a row is about 90 bytes).
{
  echo "Steuerklasse,Kinderfreibetraege,Bruttolohn"
  for ((i = 0; i < 6000; i++)); do echo "1,0,$((2000 + i))"; done
} >faelle.csv
"$RECHNER" --stamm "$STAMM" lohn <faelle.csv >alle.csv || fehler "without a limit: status $?"
(($(stat -c %s alle.csv) > 300000)) || fehler "the full output is smaller than expected"

status=0
(ulimit -f 100; exec "$RECHNER" --stamm "$STAMM" lohn <faelle.csv >teil.csv 2>meldung) || status=$?
[[ $status == 2 ]] || fehler "kalvora-rechner under the limit: status $status"
[[ "$(cat meldung)" == "kalvora-rechner: die Ausgabe konnte nicht geschrieben werden: Grenze der Dateigröße erreicht" ]] ||
  fehler "kalvora-rechner's message: $(head -c 300 meldung)"
groesse=$(stat -c %s teil.csv)
((groesse <= 102400)) || fehler "the output is larger than the limit: $groesse"
# What stands in the file is the start of the full output and ends at a row's end.
cmp -s teil.csv <(head -c "$groesse" alle.csv) || fehler "the output is not the start of the full output"
if ((groesse > 0)); then
  [[ "$(tail -c 1 teil.csv | od -An -c | tr -d ' ')" == '\n' ]] || fehler "the last row is cut"
fi

# kalvora-druck: a PDF of 400 lines is about 16 KB; 4 KiB are allowed.
for ((i = 1; i <= 400; i++)); do echo "Zeile $i des Ausdrucks, ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789"; done >LPT1.PRN
printf 'alte Datei\n' >ausdruck.pdf
status=0
(ulimit -f 4; exec "$DRUCK" -o ausdruck.pdf LPT1.PRN 2>meldung) || status=$?
[[ $status == 2 ]] || fehler "kalvora-druck under the limit: status $status"
grep -qF "ausdruck.pdf" meldung && grep -qF "Grenze der Dateigröße erreicht" meldung ||
  fehler "kalvora-druck's message: $(head -c 300 meldung)"
[[ "$(cat ausdruck.pdf)" == "alte Datei" ]] || fehler "kalvora-druck did not keep the old file"

# kurve -o: the SVG of one class is larger than 4 KiB.
printf 'altes Bild\n' >kurve.svg
status=0
(ulimit -f 4; exec "$RECHNER" --stamm "$STAMM" kurve --Steuerklasse 1 -o kurve.svg 2>meldung) || status=$?
[[ $status == 2 ]] || fehler "kurve -o under the limit: status $status"
grep -qF "kurve.svg" meldung && grep -qF "Grenze der Dateigröße erreicht" meldung ||
  fehler "kurve -o's message: $(head -c 300 meldung)"
[[ "$(cat kurve.svg)" == "altes Bild" ]] || fehler "kurve -o did not keep the old file"

uebrig=$(find . -name '*.speichern.*')
[[ -z "$uebrig" ]] || fehler "temporary files left: $uebrig"
echo "ok"
