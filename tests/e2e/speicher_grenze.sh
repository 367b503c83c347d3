#!/usr/bin/env bash
# Under a memory limit (ulimit -v): kalvora-druck converts a line of 50 MB
# in bounded memory, and kalvora-rechner, when memory runs out, ends with one
# German line and status 2, never a signal, whatever the limit (below some
# limit the system cannot even load the program: status 127).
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

printf 'Bruttolohn\n4000\n' >"$ARBEIT/faelle.csv"
gesehen=0
for kb in $(seq 4000 100 12000); do
  status=0
  (ulimit -v "$kb"; exec "$RECHNER" --stamm "$KALVORA_SOURCE/dist/Stamm.dat" lohn \
    <"$ARBEIT/faelle.csv" >/dev/null 2>"$ARBEIT/fehler") || status=$?
  case $status in
    0 | 127) ;;
    2)
      [[ "$(cat "$ARBEIT/fehler")" == "kalvora-rechner: zu wenig Arbeitsspeicher" ]] ||
        fehler "limit $kb KiB: $(head -c 300 "$ARBEIT/fehler")"
      gesehen=1 ;;
    *) fehler "kalvora-rechner under $kb KiB: status $status: $(head -c 300 "$ARBEIT/fehler")" ;;
  esac
done
[[ $gesehen == 1 ]] || fehler "no limit made kalvora-rechner run out of memory"
echo "ok"
