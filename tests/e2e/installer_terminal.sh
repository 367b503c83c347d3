#!/usr/bin/env bash
# kalvora-install on a real terminal (tmux): the screens as shown, ESC copies
# nothing, a function key installs, a second run overwrites, and the terminal
# is left as it was found, also when the installer is ended by a signal.
set -euo pipefail

work=$(mktemp -d)
# Each run gets a tmux server of its own, its socket in the temporary folder:
# a new server on the socket of one just killed can race with its shutdown.
run=0
tm() { tmux -S "$work/tmux-$run" -f /dev/null "$@"; }
cleanup() {
  tm kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  tm capture-pane -p >&2 || true
  exit 1
}

mkdir -p "$work/diskette"
cp "$KALVORA_BIN/kalvora-install" "$work/diskette/"
printf 'ausgeliefert\r\n' >"$work/diskette/Stamm.dat"
printf '#!/bin/sh\n' >"$work/diskette/kalvora"
chmod +x "$work/diskette/kalvora"

# Runs the installer in a fresh 80x25 terminal with HOME=$1; once it has ended
# the terminal's mode is written to $work/stty.
start() {
  rm -f "$work/stty"
  tm kill-server 2>/dev/null || true
  run=$((run + 1))
  tm new-session -d -x 80 -y 25 \
    "cd '$work/diskette' && HOME='$1' ./kalvora-install; stty -a >'$work/stty'; sleep 60"
  wait_screen "Abbruch mit ESC"
}

wait_screen() {
  for _ in $(seq 100); do
    tm capture-pane -p | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "not on screen: $1"
}

wait_end() {
  for _ in $(seq 100); do
    [[ -s "$work/stty" ]] && return 0
    sleep 0.1
  done
  fail "installer did not end"
}

# The terminal is back in line mode with echo and shows its cursor.
check_restored() {
  grep -qE '(^| )icanon( |$)' "$work/stty" || fail "line mode not restored"
  grep -qE '(^| )echo( |$)' "$work/stty" || fail "echo not restored"
  [[ "$(tm display -p '#{cursor_flag}')" == 1 ]] || fail "cursor left hidden"
}

box_top='  ╔═════════════════════════════════════════════════════════════════════════╗'
box_bottom='  ╚═════════════════════════════════════════════════════════════════════════╝'
box_empty='  ║                                                                         ║'

expected_welcome="$box_top
  ║                        Installation KALVORA                             ║
$box_empty
  ║           auf Festplatte C: in das Verzeichnis KALVORA                  ║
$box_empty
  ║        WARNUNG:    vorhandene Daten werden überschrieben  !!            ║
$box_bottom
$box_top
  ║          Weiter mit beliebiger Taste - Abbruch mit ESC                  ║
$box_bottom"

expected_done="$box_top
  ║        Das Programm befindet sich nun auf der Festplatte.               ║
$box_empty
  ║     Starten Sie das Programm mit KALVORA. Lesen Sie bitte  zunächst     ║
  ║     ausführlich die Bedienungsanleitung und führen Sie dann den Me-     ║
  ║     nüteil 'STAMMDATEN' aus, um die Krankenkassen-, Lohnsteuerwerte,    ║
  ║     Druckeranpassung und Farbmonitor einzustellen.                      ║
$box_empty
$box_empty
$box_bottom
Bitte wechseln Sie in das Programmverzeichnis:"

# --- ESC: the screen is cleared, nothing is copied.
home="$work/home-esc"
mkdir -p "$home"
start "$home"
[[ "$(tm capture-pane -p | head -10)" == "$expected_welcome" ]] || fail "welcome screen"
[[ "$(tm display -p '#{cursor_flag} #{cursor_x} #{cursor_y}')" == "0 0 0" ]] ||
  fail "cursor not hidden at row 1, column 1 while waiting"
tm send-keys Escape
wait_end
[[ -z "$(tm capture-pane -p | tr -d ' \n')" ]] || fail "screen not cleared after ESC"
[[ ! -e "$home/kalvora" ]] || fail "ESC created the target folder"
check_restored

# --- F1 installs; the closing box stays on the screen after the end.
home="$work/home-f1"
mkdir -p "$home"
start "$home"
tm send-keys F1
wait_end
[[ "$(tm capture-pane -p -J | head -12)" == "$expected_done
cd $home/kalvora" ]] || fail "closing screen"
for f in kalvora-install Stamm.dat kalvora; do
  cmp -s "$work/diskette/$f" "$home/kalvora/$f" || fail "$f not copied"
done
[[ -x "$home/kalvora/kalvora" ]] || fail "run bit lost"
check_restored

# --- A second run overwrites the saved master data without asking.
printf 'vom Benutzer\r\n' >"$home/kalvora/Stamm.dat"
start "$home"
tm send-keys x
wait_end
cmp -s "$work/diskette/Stamm.dat" "$home/kalvora/Stamm.dat" || fail "second run did not overwrite"

# --- A signal while waiting ends it with the terminal restored and nothing copied.
home="$work/home-term"
mkdir -p "$home"
start "$home"
pid=$(pgrep -P "$(tm display -p '#{pane_pid}')" -x kalvora-install)
kill -TERM "$pid"
wait_end
[[ ! -e "$home/kalvora" ]] || fail "signal still installed"
check_restored

echo "installer_terminal: ok"
