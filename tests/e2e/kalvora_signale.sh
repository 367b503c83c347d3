#!/usr/bin/env bash
# A terminal too small for the screen shows a message until it is large
# enough again; Ctrl-C ends the program at once and restores the terminal.
source "$(dirname "$0")/kalvora_lib.inc"

stammdaten 1
starten "$KALVORA"
warten_auf "KALVORA / V.3.5"

tm resize-window -x 60 -y 20
warten_auf "Das Fenster ist zu klein."
tasten Down   # refused while the screen does not fit
tm resize-window -x 80 -y 24
warten_auf "KALVORA / V.3.5"
[[ "$(zeile 22)" == "╚"*"╝" ]] || fehler "frame not repainted after the resize"
bild_farbig | sed -n 6p | grep -q $'\e\\[[0-9;]*47m' || fehler "bar (black on grey) not on entry 1"

tasten C-c
warten_auf "ENDE=130"
tty_normal
[[ "$(anzeige '#{alternate_on}')" == 0 ]] || fehler "alternate screen still on"
[[ "$(anzeige '#{cursor_flag}')" == 1 ]] || fehler "cursor still hidden"

# A crash signal: the terminal is restored, then the signal takes its course.
starten "$KALVORA"
warten_auf "KALVORA / V.3.5"
programm=$(pgrep -P "$(anzeige '#{pane_pid}')" -x kalvora)
kill -SEGV "$programm"
warten_auf "ENDE=139"
tty_normal
[[ "$(anzeige '#{alternate_on}')" == 0 ]] || fehler "alternate screen still on after a crash"
[[ "$(anzeige '#{cursor_flag}')" == 1 ]] || fehler "cursor still hidden after a crash"
echo "ok"
