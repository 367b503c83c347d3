#!/usr/bin/env bash
# Throughput of `kalvora-rechner lohn` on one million rows, against awk
# summing one column of the same file in the same run (best of three each;
# wall time and CPU time, the latter steady on a busy machine) (reading the file is
# the floor any CSV tool pays), and its peak memory on 1 million and on
# 10 thousand rows (flat memory: both about the same).
# Usage: bench/rechner_durchsatz.sh <builddir>
set -euo pipefail
dir=${1:-build/bench}
quelle=$(cd "$(dirname "$0")/.." && pwd)
rechner="$dir/bin/kalvora-rechner"
[ -x "$rechner" ] || { echo "kein $rechner (erst bauen)" >&2; exit 2; }
stamm="$quelle/dist/Stamm.dat"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
awk -v n=1000000 -f "$quelle/bench/faelle.awk" > "$tmp/faelle.csv"
head -n 10001 "$tmp/faelle.csv" > "$tmp/klein.csv"

zeit() {  # runs "$@"; prints wall time and CPU time (user + system) in seconds
  local TIMEFORMAT='%R %U %S'
  { time "$@" 2>/dev/null; } 2>&1 | awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }'
}

spitze_kb() {  # peak resident memory of "$@" in kB
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F: '/Maximum resident/ { gsub(/ /, "", $2); print $2 }'
  else
    "$@" >/dev/null &
    local pid=$! spitze=0 kb
    while kb=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status" 2>/dev/null); do
      [ -n "$kb" ] && spitze=$kb
      sleep 0.01
    done
    wait "$pid" || true
    echo "$spitze"
  fi
}

lohn() { "$rechner" --stamm "$stamm" lohn < "$1" > /dev/null; }
summe() { awk -F, '{s+=$3} END{print s}' "$1" > /dev/null; }

cat "$tmp/faelle.csv" > /dev/null  # into the page cache for both
# Three rounds, alternating, so that both see the same load; the best of each.
w_awk=9e9 c_awk=9e9 w_rechner=9e9 c_rechner=9e9
for _ in 1 2 3; do
  read -r w c < <(zeit summe "$tmp/faelle.csv")
  w_awk=$(awk -v a="$w_awk" -v b="$w" 'BEGIN { print (b < a) ? b : a }')
  c_awk=$(awk -v a="$c_awk" -v b="$c" 'BEGIN { print (b < a) ? b : a }')
  read -r w c < <(zeit lohn "$tmp/faelle.csv")
  w_rechner=$(awk -v a="$w_rechner" -v b="$w" 'BEGIN { print (b < a) ? b : a }')
  c_rechner=$(awk -v a="$c_rechner" -v b="$c" 'BEGIN { print (b < a) ? b : a }')
done
kb_gross=$(spitze_kb "$rechner" --stamm "$stamm" lohn < "$tmp/faelle.csv")
kb_klein=$(spitze_kb "$rechner" --stamm "$stamm" lohn < "$tmp/klein.csv")

awk -v wa="$w_awk" -v ca="$c_awk" -v wr="$w_rechner" -v cr="$c_rechner" \
    -v g="$kb_gross" -v k="$kb_klein" 'BEGIN {
  printf "1000000 Zeilen, Wanduhr: awk %.3f s, kalvora-rechner lohn %.3f s, Faktor %.2f\n", wa, wr, wr / wa
  printf "1000000 Zeilen, CPU-Zeit: awk %.3f s, kalvora-rechner lohn %.3f s, Faktor %.2f (Ziel <= 2.5)\n", ca, cr, cr / ca
  printf "Speicherspitze: %d kB bei 1000000 Zeilen, %d kB bei 10000 Zeilen\n", g, k
}'
