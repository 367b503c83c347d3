#!/usr/bin/env bash
# Keys of a real terminal that the 1994 keyboard did not send as such: Alt
# with a letter or a digit (ESC and the character) is an extended key the
# screens have no use for, so a form stays where it is, while ESC alone still
# leaves it; Ctrl-S does not freeze the screen (no XON/XOFF in the program's
# terminal mode); the pager of the operating instructions says on its bottom
# line how to leave it.
source "$(dirname "$0")/kalvora_lib.inc"

stammdaten 2
cp "$KALVORA_SOURCE/dist/BEDIENUNG.DOC" "$ARBEIT/"
starten "env -u PAGER PATH=/usr/bin:/bin $KALVORA"
warten_auf "KALVORA / V.3.5"

# The bar on entry n of the menu (rows 6, 8, ..., 18) in the bar colour (red background).
balken_auf() {
  local i
  for i in $(seq 150); do
    bild_farbig | sed -n "$1p" | grep -q $'\e\\[[0-9;]*41m' && return 0
    sleep 0.1
  done
  fehler "bar not on row $1"
}

# --- Alt+letter and Alt+digit in the net wage form: the form stays.
tasten Enter
warten_auf "N E T T O L O H N B E R E C H N U N G   '94"
tasten M-a
tasten M-x
tasten M-1
sleep 0.5
bild | grep -qF "N E T T O L O H N B E R E C H N U N G   '94" || fehler "Alt+letter left the form"
[[ "$(zeile 21)" != "║ Bitte wählen Sie  ↑↓ "* ]] || fehler "Alt+letter went to the main menu"
# ESC alone still goes to the main menu.
tasten Escape
warten_auf "Bitte wählen Sie"
balken_auf 6

# --- Alt in the main menu moves nothing; Ctrl-S freezes nothing: the next key shows.
tasten M-d
tasten C-s
tasten Down
balken_auf 8
tasten C-q Up
balken_auf 6

# --- The operating instructions in less: the bottom line says how to leave.
tasten Down Down Down Down Down Enter
warten_auf "q = beenden"
[[ "$(zeile 25)" == "Bedienungshinweise  Zeile "*"Leertaste = weiter, q = beenden"* ]] ||
  fehler "the pager's bottom line: $(zeile 25)"
tasten q
warten_auf "KALVORA / V.3.5"
balken_auf 6
echo "ok"
