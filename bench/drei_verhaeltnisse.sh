#!/usr/bin/env bash
# The three figures of the batch pass and the engine in one run, each with
# its instruction count (valgrind --tool=callgrind: the same count for the
# same binary and input however loaded the machine is; the times are not):
#
# 1. kalvora-rechner lohn against awk summing one column, CPU time on
#    1 000 000 rows of bench/faelle.awk (bench/rechner_durchsatz.sh), and the
#    instructions of each per row on the first 100 000 rows.
# 2. The engine's whole cases (AbrechnungBench) and wage tax evaluations
#    (LohnsteuerZeitraumBench) per second (bench_engine, median of three), and
#    the instructions of Abrechnung and LohnsteuerZeitraum per row in the
#    callgrind run of 1.
# 3. The page's CSV of 100 000 rows against kalvora-rechner on the same file
#    (bench/web_seite.py, second run), where the page is built (make web) and
#    chromium with selenium is there; otherwise skipped, saying why. The page
#    is build/web, else the one make test builds.
#
# Usage: bench/drei_verhaeltnisse.sh [builddir [webdir]]   (make bench, make web)
set -euo pipefail
dir=${1:-build/bench}
quelle=$(cd "$(dirname "$0")/.." && pwd)
web=${2:-$quelle/build/web}
# The page the web tests build (make test) where make web has not run.
[ -n "${2:-}" ] || [ -f "$web/index.html" ] || web=$quelle/build/test/tests/web/seite
rechner="$dir/bin/kalvora-rechner"
engine="$dir/bin/bench_engine"
for p in "$rechner" "$engine"; do
  [ -x "$p" ] || { echo "kein $p (erst make bench)" >&2; exit 2; }
done
stamm="$quelle/dist/Stamm.dat"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# 1. CPU time on 1 000 000 rows, then instructions on 100 000.
cpu=$(bash "$quelle/bench/rechner_durchsatz.sh" "$dir" | grep 'CPU-Zeit')
awk -v n=100000 -f "$quelle/bench/faelle.awk" >"$tmp/faelle.csv"
befehle() {  # total instructions of "$@" (callgrind), its output in $tmp/cg.out
  valgrind --tool=callgrind --callgrind-out-file="$tmp/cg.out" "$@" >/dev/null 2>"$tmp/cg.log"
  awk '/Collected :/ { print $NF }' "$tmp/cg.log"
}
ir_awk=$(befehle awk -F, '{s+=$3} END{print s}' "$tmp/faelle.csv")
ir_lohn=$(befehle "$rechner" --stamm "$stamm" lohn "$tmp/faelle.csv")
# The inclusive instructions of one function of the lohn run.
inklusiv() {
  callgrind_annotate --inclusive=yes --threshold=100 "$tmp/cg.out" 2>/dev/null |
    awk -v f="$1" '!gefunden && index($0, f) { gsub(/,/, "", $1); print $1; gefunden = 1 }'
}
ir_abrechnung=$(inklusiv "kalvora::Abrechnung(")
ir_lohnsteuer=$(inklusiv "kalvora::LohnsteuerZeitraum(")

# 2. The engine bench.
"$engine" --benchmark_filter='^(AbrechnungBench|LohnsteuerZeitraumBench)$' \
  --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_format=json 2>/dev/null >"$tmp/engine.json"
faelle_je_s() {
  python3 -c 'import json, sys
b = json.load(open(sys.argv[1]))["benchmarks"]
print(next(x["items_per_second"] for x in b
           if x["run_name"] == sys.argv[2] and x.get("aggregate_name") == "median"))' \
    "$tmp/engine.json" "$1"
}
abrechnung=$(faelle_je_s AbrechnungBench)
lohnsteuer=$(faelle_je_s LohnsteuerZeitraumBench)

echo "1. ${cpu% (Ziel*} (Ziel <= 2.5)"
awk -v a="$ir_awk" -v l="$ir_lohn" 'BEGIN {
  printf "   Befehle (callgrind, 100000 Zeilen): awk %.0f je Zeile, kalvora-rechner lohn %.0f je Zeile, Faktor %.2f (Ziel <= 2.5)\n",
    a / 100000, l / 100000, l / a }'
awk -v a="$abrechnung" -v l="$lohnsteuer" -v ia="$ir_abrechnung" -v il="$ir_lohnsteuer" 'BEGIN {
  printf "2. Abrechnung %.2f M Fälle/s (Ziel >= 15), Lohnsteuer %.2f M/s (Ziel >= 20)\n", a / 1e6, l / 1e6
  printf "   Befehle je Fall (callgrind, im Lauf von 1.): Abrechnung %.0f, davon LohnsteuerZeitraum %.0f\n",
    ia / 100000, il / 100000 }'

# 3. The page.
warum=""
if [ ! -f "$web/index.html" ]; then
  warum="keine Seite in $web (make web oder make test)"
elif ! command -v chromium >/dev/null || ! /usr/bin/python3 -c 'import selenium' 2>/dev/null; then
  warum="kein chromium oder selenium für /usr/bin/python3"
fi
if [ -n "$warum" ]; then
  echo "3. Seite/kalvora-rechner übersprungen: $warum"
else
  zeile=$(/usr/bin/python3 "$quelle/bench/web_seite.py" "$web" "$rechner" | grep 'zweiter Lauf')
  awk -v z="$zeile" 'BEGIN {
    match(z, /Seite [0-9.]+ s/); s = substr(z, RSTART + 6, RLENGTH - 8)
    match(z, /kalvora-rechner [0-9.]+ s/); r = substr(z, RSTART + 16, RLENGTH - 18)
    printf "3. Seite/kalvora-rechner, 100000 CSV-Zeilen: %.2f s / %.2f s, Faktor %.2f (Ziel <= 1.5)\n", s, r, s / r
    print "   " z }'
fi
