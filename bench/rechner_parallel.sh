#!/usr/bin/env bash
# kalvora-rechner lohn on all cores with GNU parallel, against one process on
# the same file, on one and on ten million rows, with the two lines doc/verteilt_rechnen.md
# shows. parallel cuts the input into blocks at line ends and hands every job
# the header line and its block: --pipe reads standard input and makes blocks
# of 10 MB, --pipepart -a reads the file itself and with --block -1 makes one
# block per core. Each job leaves out its output header (--ohne-kopf), -k
# puts the results back in the order of the blocks, and a run on the header
# alone gives the one header line. Rows per second of each (wall time, best of
# three, the ways alternating so that they see the same load); all three
# results must be the same bytes.
# Usage: bench/rechner_parallel.sh <builddir>
set -euo pipefail
dir=${1:-build/bench}
quelle=$(cd "$(dirname "$0")/.." && pwd)
rechner="$dir/bin/kalvora-rechner"
[ -x "$rechner" ] || { echo "kein $rechner (erst bauen)" >&2; exit 2; }
command -v parallel >/dev/null || { echo "kein parallel (Debian-Paket parallel)" >&2; exit 2; }
stamm="$quelle/dist/Stamm.dat"
kerne=$(nproc)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
faelle="$tmp/faelle.csv"

kopf() { head -n 1 "$faelle" | "$rechner" --stamm "$stamm" lohn; }
ein_prozess() { "$rechner" --stamm "$stamm" lohn < "$faelle" > "$tmp/ein_prozess.csv"; }
pipe() {
  { kopf
    parallel --pipe --block 10M -k --header 1 "$rechner" --stamm "$stamm" --ohne-kopf lohn < "$faelle"
  } > "$tmp/pipe.csv"
}
pipepart() {
  { kopf
    parallel --pipepart -a "$faelle" --block -1 -k --header 1 \
      "$rechner" --stamm "$stamm" --ohne-kopf lohn
  } > "$tmp/pipepart.csv"
}
sekunden() {  # wall time of "$@" in seconds
  local TIMEFORMAT='%R'
  { time "$@"; } 2>&1
}
kleiner() { awk -v a="$1" -v b="$2" 'BEGIN { print (b < a) ? b : a }'; }

echo "Last vorher: $(cut -d' ' -f1-3 /proc/loadavg) auf $kerne Kernen"
for zeilen in 1000000 10000000; do
  awk -v n=$zeilen -f "$quelle/bench/faelle.awk" > "$faelle"
  cat "$faelle" > /dev/null  # into the page cache for all
  b_ein=9e9 b_pipe=9e9 b_part=9e9
  for _ in 1 2 3; do
    b_ein=$(kleiner "$b_ein" "$(sekunden ein_prozess)")
    b_pipe=$(kleiner "$b_pipe" "$(sekunden pipe)")
    b_part=$(kleiner "$b_part" "$(sekunden pipepart)")
  done
  for weg in pipe pipepart; do
    cmp -s "$tmp/ein_prozess.csv" "$tmp/$weg.csv" ||
      { echo "parallel --$weg gibt ein anderes Ergebnis als ein Prozess" >&2; exit 1; }
  done
  awk -v n=$zeilen -v k="$kerne" -v e="$b_ein" -v p="$b_pipe" -v t="$b_part" 'BEGIN {
    printf "%d Zeilen, ein Prozess:                        %7.3f s, %8.0f Zeilen/s\n", n, e, n / e
    printf "%d Zeilen, parallel --pipe auf %d Kernen:       %7.3f s, %8.0f Zeilen/s, Faktor %.2f\n", n, k, p, n / p, e / p
    printf "%d Zeilen, parallel --pipepart -a auf %d Kernen: %7.3f s, %8.0f Zeilen/s, Faktor %.2f\n", n, k, t, n / t, e / t
  }'
done
echo "Last nachher: $(cut -d' ' -f1-3 /proc/loadavg)"
