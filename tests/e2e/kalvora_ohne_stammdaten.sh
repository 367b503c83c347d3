#!/usr/bin/env bash
# Without Stamm.dat the program clears the screen, shows "Es fehlen Dateien !" at
# row 10, column 10, and ends; the message stays readable, the menu never shows.
source "$(dirname "$0")/kalvora_lib.inc"

starten "$KALVORA"
warten_auf "ENDE=1"
tty_normal
[[ "$(zeile 10)" == "         Es fehlen Dateien !" ]] || fehler "message not at row 10, column 10"
if bild | grep -qF "KALVORA"; then fehler "menu shown"; fi
[[ "$(anzeige '#{alternate_on}')" == 0 ]] || fehler "alternate screen still on"
[[ "$(anzeige '#{cursor_flag}')" == 1 ]] || fehler "cursor still hidden"
echo "ok"
