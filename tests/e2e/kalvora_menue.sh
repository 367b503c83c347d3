#!/usr/bin/env bash
# The real program in an 80x25 pane: frame, title, bar, Ende, restored terminal.
source "$(dirname "$0")/kalvora_lib.inc"

stammdaten 2
starten "$KALVORA"
warten_auf "KALVORA / V.3.5"

[[ "$(zeile 1)" == "╔$(printf '═%.0s' $(seq 78))╗" ]] || fehler "top border"
[[ "$(zeile 2)" == "║                        KALVORA / V.3.5 "* ]] || fehler "title at column 26"
[[ "$(zeile 3)" == "║                              gültig ab 01.01.94 "* ]] || fehler "validity line"
[[ "$(zeile 18)" == "║                          │  Ende                 │                           ║" ]] ||
  fehler "entry Ende"
[[ "$(zeile 21)" == "║ Bitte wählen Sie  ↑↓ "* ]] || fehler "help line"
[[ "$(zeile 22)" == "╚"*"╝" ]] || fehler "bottom border"
[[ "$(anzeige '#{cursor_flag}')" == 0 ]] || fehler "cursor shown in the menu"

# The bar (white on red) stands on entry 1, then moves down to entry 2.
bar_zeile() { bild_farbig | grep -n $'\e\\[[0-9;]*41m' | cut -d: -f1 | tr '\n' ' '; }
[[ "$(bar_zeile)" == "6 " ]] || fehler "bar not on entry 1: $(bar_zeile)"
tasten Down
for i in $(seq 50); do [[ "$(bar_zeile)" == "8 " ]] && break; sleep 0.1; done
[[ "$(bar_zeile)" == "8 " ]] || fehler "bar not on entry 2 after Down: $(bar_zeile)"
tasten Up Up
for i in $(seq 50); do [[ "$(bar_zeile)" == "18 " ]] && break; sleep 0.1; done
[[ "$(bar_zeile)" == "18 " ]] || fehler "Up from entry 1 does not reach Ende: $(bar_zeile)"

# Ende: the program ends and leaves the terminal as it found it.
tasten Enter
warten_auf "ENDE=0"
tty_normal
[[ "$(anzeige '#{alternate_on}')" == 0 ]] || fehler "alternate screen still on"
[[ "$(anzeige '#{cursor_flag}')" == 1 ]] || fehler "cursor still hidden"
[[ "$(anzeige '#{keypad_flag}')" == 0 ]] || fehler "keypad mode left on"
if bild | grep -qF "KALVORA"; then fehler "menu left on the normal screen"; fi
echo "ok"
