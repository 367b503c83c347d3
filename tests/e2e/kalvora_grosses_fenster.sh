#!/usr/bin/env bash
# A window larger than 80x25 shows the page in its middle, and again in the
# middle after the window changes its size.
source "$(dirname "$0")/kalvora_lib.inc"

stammdaten 1
terminal_starten "env LANG=C.UTF-8 LC_ALL=C.UTF-8 $KALVORA; echo; echo ENDE=\$?; sleep 60" 100 31
warten_auf "KALVORA / V.3.5"

# The menu's frame ends on row 22 of the page and spans its 80 columns. In
# 100x31 the page starts after (100 - 80) / 2 = 10 columns and (31 - 25) / 2 =
# 3 rows: the frame's last row is row 25 of the window, from column 11 to 90.
mitte() {  # window row of page row 22, columns to the left
  local zeile=$1 links=$2 text
  for i in $(seq 50); do
    text=$(zeile "$zeile")
    [[ "$text" == "$(printf '%*s' "$links" '')╚"*"╝" ]] && return 0
    sleep 0.1
  done
  fehler "page not centred: row $zeile is \"$text\""
}
mitte 25 10
[[ "$(zeile 25 | sed 's/ *$//' | wc -m)" == 91 ]] || fehler "frame row does not end at column 90"

tm resize-window -x 120 -y 35
# (120 - 80) / 2 = 20 columns and (35 - 25) / 2 = 5 rows: page row 22 is
# window row 27.
mitte 27 20
tasten Down Up
mitte 27 20
tm resize-window -x 80 -y 25
mitte 22 0
tasten Up Enter
warten_auf "ENDE=0"
echo "ok"
