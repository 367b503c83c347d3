#!/usr/bin/env bash
# Builds the web page for the browser tests into $1 (build tree $2) with
# Debian's emscripten. Exit 77 (skipped) when emscripten is not installed.
set -euo pipefail
ausgabe=$1
bau=$2
if ! command -v emcmake >/dev/null || ! command -v emcc >/dev/null; then
  echo "emscripten fehlt: die Seite wird nicht gebaut"
  exit 77
fi
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$KALVORA_SOURCE" -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKALVORA_TESTS=OFF -DKALVORA_WEB_AUSGABE="$ausgabe" >/dev/null
cmake --build "$bau" --target kalvora_web
