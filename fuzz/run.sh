#!/usr/bin/env bash
# Runs every fuzz target for the given number of seconds.
set -euo pipefail
dir=${1:-build/fuzz}
secs=${2:-60}
for f in "$dir"/bin/fuzz_*; do
  [ -x "$f" ] || continue
  corpus="$dir/corpus/$(basename "$f")"
  mkdir -p "$corpus"
  echo "== $(basename "$f") for ${secs}s"
  "$f" -max_total_time="$secs" "$corpus"
done
