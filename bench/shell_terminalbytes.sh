#!/usr/bin/env bash
# Bytes per screen update and start-up time of the program on a pty.
set -euo pipefail
python3 "$(dirname "$0")/shell_terminalbytes.py" "${1:-build/bench}"
