#!/usr/bin/env bash
# Runs every benchmark program and the batch throughput scripts.
set -euo pipefail
dir=${1:-build/bench}
for b in "$dir"/bin/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b"
done
for s in "$(dirname "$0")"/*.sh; do
  [ "$(basename "$s")" = run.sh ] && continue
  echo "== $(basename "$s")"
  bash "$s" "$dir"
done
