#!/usr/bin/env bash
# Under a memory limit (ulimit -v): kalvora-druck converts a line of 50 MB
# in bounded memory, and kalvora-rechner, when memory runs out, ends with one
# German line and status 2, never a signal, whatever the limit (1 is a row
# with an error; below some limit the system cannot even load the program:
# status 127).
set -u
DRUCK="$KALVORA_BIN/kalvora-druck"
RECHNER="$KALVORA_BIN/kalvora-rechner"
ARBEIT=$(mktemp -d)
trap 'rm -rf "$ARBEIT"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

# A sanitizer build reserves more address space than any limit here allows.
if ! (ulimit -v 400000; "$RECHNER" --help >/dev/null 2>&1); then
  echo "skipped: the programs do not run under a memory limit (sanitizer build)"
  exit 0
fi

# A line of 50 MB took 3.8 GB; under 200 MB it is cut and counted.
status=0
(ulimit -v 200000; head -c 50000000 /dev/zero | tr '\0' x | "$DRUCK" -o "$ARBEIT/a.pdf" \
  2>"$ARBEIT/fehler") || status=$?
[[ $status == 0 ]] || fehler "kalvora-druck under 200 MB: status $status: $(head -c 300 "$ARBEIT/fehler")"
grep -qF "gekürzte Zeilen: 1" "$ARBEIT/fehler" || fehler "the cut line is not counted"

# The smallest limit (in steps of 200 KiB) under which kalvora-rechner loads
# at all; from there up to 8 MB more it reads a record of 900 KB, which takes
# a few MB at a time.
unten=0
for kb in $(seq 4000 200 100000); do
  if (ulimit -v "$kb"; exec "$RECHNER" --help >/dev/null 2>&1); then unten=$kb; break; fi
done
[[ $unten != 0 ]] || fehler "kalvora-rechner does not load under 100 MB"
{ printf 'Steuerklasse,Bruttolohn\n1,'; head -c 900000 /dev/zero | tr '\0' 9; printf '\n1,4000\n'; } >"$ARBEIT/faelle.csv"
gesehen=0
for kb in $(seq "$unten" 200 $((unten + 8000))); do
  status=0
  (ulimit -v "$kb"; exec "$RECHNER" --stamm "$KALVORA_SOURCE/dist/Stamm.dat" lohn \
    <"$ARBEIT/faelle.csv" >/dev/null 2>"$ARBEIT/fehler") || status=$?
  case $status in
    0 | 1 | 127) ;;
    2)
      [[ "$(cat "$ARBEIT/fehler")" == "kalvora-rechner: zu wenig Arbeitsspeicher" ]] ||
        fehler "limit $kb KiB: $(head -c 300 "$ARBEIT/fehler")"
      gesehen=1 ;;
    *) fehler "kalvora-rechner under $kb KiB: status $status: $(head -c 300 "$ARBEIT/fehler")" ;;
  esac
done
[[ $gesehen == 1 ]] || fehler "no limit from $unten KiB on made kalvora-rechner run out of memory"
echo "ok"
