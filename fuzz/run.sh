#!/usr/bin/env bash
# Runs every fuzz target for the given number of seconds, starting from the
# seeds in fuzz/seeds/<target> (read only) and the target's corpus in the
# build folder (grown by the run).
set -euo pipefail
dir=${1:-build/fuzz}
secs=${2:-60}
seeds="$(cd "$(dirname "$0")" && pwd)/seeds"
for f in "$dir"/bin/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus="$dir/corpus/$name"
  mkdir -p "$corpus"
  echo "== $name for ${secs}s"
  extra=()
  [ -d "$seeds/${name#fuzz_}" ] && extra+=("$seeds/${name#fuzz_}")
  "$f" -max_total_time="$secs" -print_final_stats=1 "$corpus" "${extra[@]}"
done
