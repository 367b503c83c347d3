#!/usr/bin/env bash
# The Python module's rows per second against the engine, the CSV round trip,
# one kalvora-rechner, GNU parallel and a Dask cluster (bench/python_durchsatz.py).
# Usage: bench/python_durchsatz.sh <builddir>
set -euo pipefail
dir=${1:-build/bench}
[ -d "$dir/python/kalvora" ] || { echo "kein Python-Modul in $dir/python (python3-pybind11?)" >&2; exit 0; }
exec /usr/bin/python3 "$(dirname "$0")/python_durchsatz.py" "$dir"
