#!/usr/bin/env bash
# The distribution folder as `make dist` fills it, installed with
# kalvora-install into a fresh home folder: the installed program starts there
# with the shipped master data, shows its menu and shows BEDIENUNG.DOC from
# menu entry 6.
set -euo pipefail

work=$(mktemp -d)
# One tmux server per run, its socket in the temporary folder.
run=0
tm() { tmux -S "$work/tmux-$run" -f /dev/null "$@"; }
cleanup() {
  tm kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  tm capture-pane -p >&2 2>/dev/null || true
  exit 1
}

# Starts a command in a fresh 80x25 terminal of its own.
start() {
  tm kill-server 2>/dev/null || true
  run=$((run + 1))
  tm new-session -d -x 80 -y 25 "$1"
}

wait_screen() {
  for _ in $(seq 100); do
    tm capture-pane -p | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "not on screen: $1"
}

# --- The operating instructions: UTF-8 text of at most 80 columns.
doc="$KALVORA_SOURCE/dist/BEDIENUNG.DOC"
iconv -f UTF-8 -t UTF-8 "$doc" >/dev/null || fail "BEDIENUNG.DOC is not UTF-8"
# Counting only the first byte of every UTF-8 character counts characters.
wide=$(LC_ALL=C sed 's/[\x80-\xbf]//g' "$doc" | LC_ALL=C awk 'length > 80 { printf " %d", NR }')
[[ -z "$wide" ]] || fail "BEDIENUNG.DOC wider than 80 columns in lines$wide"

# --- The diskette: the built programs and the shipped data files.
dist="$work/dist"
mkdir -p "$dist"
for p in kalvora kalvora-install kalvora-rechner; do
  [[ -x "$KALVORA_BIN/$p" ]] || fail "$p has not been built"
  cp "$KALVORA_BIN/$p" "$dist/"
done
cp "$KALVORA_SOURCE/dist/Stamm.dat" "$KALVORA_SOURCE/dist/BEDIENUNG.DOC" "$dist/"

# --- Install into a fresh home folder.
home="$work/home"
mkdir -p "$home"
start "cd '$dist' && HOME='$home' ./kalvora-install; touch '$work/installed'; sleep 60"
wait_screen "Abbruch mit ESC"
tm send-keys Enter
for _ in $(seq 100); do
  [[ -e "$work/installed" ]] && break
  sleep 0.1
done
[[ -e "$work/installed" ]] || fail "installer did not end"
for f in "$dist"/*; do
  cmp -s "$f" "$home/kalvora/${f##*/}" || fail "${f##*/} not installed"
done

# --- The installed batch calculator works with the shipped master data.
out=$(cd "$home/kalvora" && printf 'Steuerklasse,Bruttolohn\n1,3000\n' | ./kalvora-rechner lohn) ||
  fail "kalvora-rechner failed in the installed folder"
[[ "$(sed -n 2p <<<"$out" | cut -d, -f3)" == 441.50 ]] || fail "kalvora-rechner: $out"

# --- The installed program shows its menu and, from entry 6, the instructions.
start "cd '$home/kalvora' && HOME='$home' PAGER=more ./kalvora; sleep 60"
wait_screen "KALVORA / V.3.5"
wait_screen "Bedienungshinweise"
tm send-keys Down Down Down Down Down Enter
wait_screen "KALVORA / V.3.5  -  Bedienungsanleitung"
wait_screen "15.  Der Stapelrechner kalvora-rechner"
tm send-keys q
wait_screen "Bitte wählen Sie"
tm capture-pane -p | grep -qF -- "--More--" && fail "viewer still on screen"

echo "dist_install: ok"
