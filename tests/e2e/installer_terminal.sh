#!/usr/bin/env bash
# kalvora-install on a real terminal (tmux): the screens as shown, ESC copies
# nothing, a function key installs, a second run overwrites, and the terminal
# is left as it was found, also when the installer is ended by a signal.

source "$(dirname "$0")/tmux_lib.inc"

mkdir -p "$ARBEIT/diskette"
cp "$KALVORA_BIN/kalvora-install" "$ARBEIT/diskette/"
printf 'ausgeliefert\r\n' >"$ARBEIT/diskette/Stamm.dat"
printf '#!/bin/sh\n' >"$ARBEIT/diskette/kalvora"
chmod +x "$ARBEIT/diskette/kalvora"

# Runs the installer in a fresh 80x25 terminal with HOME=$1; once it has ended
# the terminal's mode is written to $ARBEIT/stty.
start() {
  rm -f "$ARBEIT/stty"
  terminal_starten "cd '$ARBEIT/diskette' && HOME='$1' ./kalvora-install; stty -a >'$ARBEIT/stty'; sleep 60"
  warten_auf "Abbruch mit ESC"
}

wait_end() { warten_auf_datei "$ARBEIT/stty"; }

# The terminal is back in line mode with echo and shows its cursor.
check_restored() {
  grep -qE '(^| )icanon( |$)' "$ARBEIT/stty" || fehler "line mode not restored"
  grep -qE '(^| )echo( |$)' "$ARBEIT/stty" || fehler "echo not restored"
  [[ "$(anzeige '#{cursor_flag}')" == 1 ]] || fehler "cursor left hidden"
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
home="$ARBEIT/home-esc"
mkdir -p "$home"
start "$home"
[[ "$(bild | head -10)" == "$expected_welcome" ]] || fehler "welcome screen"
[[ "$(anzeige '#{cursor_flag} #{cursor_x} #{cursor_y}')" == "0 0 0" ]] ||
  fehler "cursor not hidden at row 1, column 1 while waiting"
tasten Escape
wait_end
[[ -z "$(bild | tr -d ' \n')" ]] || fehler "screen not cleared after ESC"
[[ ! -e "$home/kalvora" ]] || fehler "ESC created the target folder"
check_restored

# --- F1 installs; the closing box stays on the screen after the end.
home="$ARBEIT/home-f1"
mkdir -p "$home"
start "$home"
tasten F1
wait_end
[[ "$(bild -J | head -12)" == "$expected_done
cd $home/kalvora" ]] || fehler "closing screen"
for f in kalvora-install Stamm.dat kalvora; do
  cmp -s "$ARBEIT/diskette/$f" "$home/kalvora/$f" || fehler "$f not copied"
done
[[ -x "$home/kalvora/kalvora" ]] || fehler "run bit lost"
check_restored

# --- A second run overwrites the saved master data without asking.
printf 'vom Benutzer\r\n' >"$home/kalvora/Stamm.dat"
start "$home"
tasten x
wait_end
cmp -s "$ARBEIT/diskette/Stamm.dat" "$home/kalvora/Stamm.dat" || fehler "second run did not overwrite"

# --- A signal while waiting ends it with the terminal restored and nothing copied.
home="$ARBEIT/home-term"
mkdir -p "$home"
start "$home"
pid=$(pgrep -P "$(anzeige '#{pane_pid}')" -x kalvora-install)
kill -TERM "$pid"
wait_end
[[ ! -e "$home/kalvora" ]] || fehler "signal still installed"
check_restored

echo "installer_terminal: ok"
