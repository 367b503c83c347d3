#!/usr/bin/env bash
# The two ways of doc/verteilt_rechnen.md to compute a large file in parts, on one
# machine: GNU parallel over the cores, and the shape of a cluster engine
# that pipes the parts of a distributed file through karte.sh (the script as
# the page shows it, each part in a folder of its own with the shipped
# files, the results joined in the order of the parts). Each gives the same
# bytes as one process, for commas and for semicolons with decimal commas.
# Rows that fail keep their place; only the line number in their message
# counts within the part.
set -euo pipefail
: "${KALVORA_BIN:?}" "${KALVORA_SOURCE:?}"
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler() { echo "FAIL: $*" >&2; exit 1; }
export PATH="$KALVORA_BIN:$PATH"
stamm="$arbeit/Stamm.dat"
cp "$KALVORA_SOURCE/dist/Stamm.dat" "$stamm"

# karte.sh as doc/verteilt_rechnen.md shows it.
awk '/^`karte\.sh`/ { gefunden = 1 } gefunden && /^```sh$/ { drin = 1; next }
     drin && /^```$/ { exit } drin { print }' "$KALVORA_SOURCE/doc/verteilt_rechnen.md" >"$arbeit/karte.sh"
grep -q -- '--ohne-kopf' "$arbeit/karte.sh" || fehler "no karte.sh in doc/verteilt_rechnen.md"

# 3000 rows, enough for many parts: a column passed through (with the
# separator inside quotes) and quoted numbers; with `falsch`, every 97th row
# has a tax class that fails.
faelle() {
  awk -v falsch="$1" 'BEGIN {
    srand(7)
    print "Personalnummer,Name,Steuerklasse,Kinderfreibetraege,Bruttolohn,Krankenkasse"
    for (i = 1; i <= 3000; i++)
      printf "%d,\"Muster, %d\",%d,%s,%.2f,%s\n", 1000 + i, i,
        (falsch && i % 97 == 0) ? 9 : 1 + int(rand() * 6), (i % 5 == 0) ? "\"0\"" : int(rand() * 5) / 2,
        400 + rand() * 12000, (i % 7 == 0) ? "\" 1\"" : int(rand() * 6)
  }'
}
faelle 0 >"$arbeit/komma.csv"
sed 's/,/;/g; s/\([0-9]\)\.\([0-9]\)/\1,\2/g' "$arbeit/komma.csv" >"$arbeit/semikolon.csv"
faelle 1 >"$arbeit/fehlerhaft.csv"

# All cores, as the page shows it, with small blocks so that there are many.
auf_allen_kernen() {
  { head -n 1 "$1" | kalvora-rechner --stamm "$stamm" lohn
    parallel --pipe -k --header 1 --block 32k kalvora-rechner --stamm "$stamm" --ohne-kopf lohn <"$1" ||
      true
  } 2>/dev/null
}

# Many machines: the rows without the header cut into five parts at line
# ends, each part through karte.sh in a working folder of its own holding the
# shipped files, the results behind the header line in the order of the parts.
in_teilen() {
  local teile
  teile=$(mktemp -d -p "$arbeit")
  head -n 1 "$1" | tr -d '\r' >"$teile/kopf.csv"
  tail -n +2 "$1" >"$teile/zeilen"
  split -n l/5 -d "$teile/zeilen" "$teile/teil-"
  kalvora-rechner --stamm "$stamm" lohn <"$teile/kopf.csv"
  for teil in "$teile"/teil-*; do
    mkdir "$teil.ordner"
    ln -s "$arbeit/karte.sh" "$teile/kopf.csv" "$stamm" "$teil.ordner/"
    (cd "$teil.ordner" && sh karte.sh <"$teil" 2>/dev/null) || fehler "karte.sh failed on ${teil##*/}"
  done
}

for datei in komma semikolon; do
  eingabe="$arbeit/$datei.csv"
  kalvora-rechner --stamm "$stamm" lohn <"$eingabe" >"$arbeit/ein_prozess.csv" ||
    fehler "$datei: one process failed"
  auf_allen_kernen "$eingabe" | cmp - "$arbeit/ein_prozess.csv" || fehler "$datei: parallel differs"
  in_teilen "$eingabe" | cmp - "$arbeit/ein_prozess.csv" || fehler "$datei: the parts differ"
done

# Failing rows: the same output but for the line numbers in the messages.
ohne_zeilennummer() { sed 's/"Zeile [0-9]*, /"Zeile N, /'; }
status=0
kalvora-rechner --stamm "$stamm" lohn <"$arbeit/fehlerhaft.csv" 2>/dev/null |
  ohne_zeilennummer >"$arbeit/ein_prozess.csv" || status=$?
[[ $status -eq 1 ]] || fehler "failing rows: one process ended with $status, not 1"
grep -q '"Zeile N, Spalte Steuerklasse' "$arbeit/ein_prozess.csv" || fehler "no failing rows"
auf_allen_kernen "$arbeit/fehlerhaft.csv" | ohne_zeilennummer | cmp - "$arbeit/ein_prozess.csv" ||
  fehler "failing rows: parallel differs"
in_teilen "$arbeit/fehlerhaft.csv" | ohne_zeilennummer | cmp - "$arbeit/ein_prozess.csv" ||
  fehler "failing rows: the parts differ"

# A part without its master data fails, so that the engine sees it.
mkdir "$arbeit/ohne_stamm"
ln -s "$arbeit/karte.sh" "$arbeit/ohne_stamm/"
head -n 1 "$arbeit/komma.csv" >"$arbeit/ohne_stamm/kopf.csv"
if (cd "$arbeit/ohne_stamm" && tail -n +2 "$arbeit/komma.csv" | sh karte.sh >/dev/null 2>&1); then
  fehler "karte.sh succeeded without master data"
fi
echo "verteilt_rechnen: ok"
