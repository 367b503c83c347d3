#!/usr/bin/env bash
# kalvora-rechner installed (prefix/bin, its data in prefix/share/kalvora) and
# started in a folder without Stamm.dat computes with the shipped master data
# and says so in one line on standard error naming the file; a Stamm.dat in
# the folder, or the file --stamm names, is used as before, without the line;
# with nothing shipped the missing file stays an error (status 2).
set -u
ARBEIT=$(mktemp -d)
trap 'rm -rf "$ARBEIT"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }
mkdir -p "$ARBEIT/prefix/bin" "$ARBEIT/prefix/share/kalvora" "$ARBEIT/leer" "$ARBEIT/eigen"
cp "$KALVORA_BIN/kalvora-rechner" "$ARBEIT/prefix/bin/"
cp "$KALVORA_SOURCE/dist/Stamm.dat" "$ARBEIT/prefix/share/kalvora/"
RECHNER="$ARBEIT/prefix/bin/kalvora-rechner"
FALL=$'Steuerklasse,Kinderfreibetraege,Bruttolohn\n1,0,3000\n'
# Lohnsteuer, Kirchensteuer and Nettolohn of the output row.
werte() { awk -F, 'NR == 2 { print $4, $5, $12 }' "$1"; }

# The shipped data (church tax 9 %): the example of the README, 3000 DM in class 1.
status=0
(cd "$ARBEIT/leer" && "$RECHNER" lohn <<<"$FALL" >"$ARBEIT/aus" 2>"$ARBEIT/meldung") || status=$?
[[ $status == 0 ]] || fehler "status $status: $(cat "$ARBEIT/meldung")"
[[ "$(werte "$ARBEIT/aus")" == "441.50 39.73 1920.27" ]] || fehler "row: $(cat "$ARBEIT/aus")"
[[ "$(cat "$ARBEIT/meldung")" == "kalvora-rechner: kein Stamm.dat im aktuellen Ordner, es gelten die mitgelieferten Stammdaten $ARBEIT/prefix/share/kalvora/Stamm.dat" ]] ||
  fehler "message: $(cat "$ARBEIT/meldung")"

# A Stamm.dat of the folder with church tax 8 %: 441.50 x 8 x 0.0100000001 = 35.32,
# the net wage 35.32 - 39.73 = 4.41 higher; no line.
sed 's/^9,7,/8,7,/' "$KALVORA_SOURCE/dist/Stamm.dat" >"$ARBEIT/eigen/Stamm.dat"
grep -q '^8,7,' "$ARBEIT/eigen/Stamm.dat" || fehler "the test's Stamm.dat"
(cd "$ARBEIT/eigen" && "$RECHNER" lohn <<<"$FALL" >"$ARBEIT/aus" 2>"$ARBEIT/meldung") ||
  fehler "own Stamm.dat: status $?"
[[ "$(werte "$ARBEIT/aus")" == "441.50 35.32 1924.68" ]] || fehler "own Stamm.dat: $(cat "$ARBEIT/aus")"
[[ ! -s "$ARBEIT/meldung" ]] || fehler "a line with the folder's Stamm.dat: $(cat "$ARBEIT/meldung")"

# --stamm naming a missing file stays an error: nothing is put in its place.
status=0
(cd "$ARBEIT/leer" && "$RECHNER" --stamm fehlt.dat lohn <<<"$FALL" >/dev/null 2>"$ARBEIT/meldung") || status=$?
[[ $status == 2 ]] || fehler "--stamm of a missing file: status $status"
grep -qF "fehlt.dat" "$ARBEIT/meldung" || fehler "--stamm: $(cat "$ARBEIT/meldung")"

# Nothing shipped: Stamm.dat is missing, status 2.
rm "$ARBEIT/prefix/share/kalvora/Stamm.dat"
status=0
(cd "$ARBEIT/leer" && "$RECHNER" lohn <<<"$FALL" >/dev/null 2>"$ARBEIT/meldung") || status=$?
[[ $status == 2 ]] || fehler "nothing shipped: status $status"
grep -qF "Stamm.dat" "$ARBEIT/meldung" || fehler "nothing shipped: $(cat "$ARBEIT/meldung")"
echo "ok"
