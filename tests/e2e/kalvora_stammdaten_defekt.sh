#!/usr/bin/env bash
# A Stamm.dat with only 17 items: "Die Dateien sind nicht in Ordnung" on row 21,
# a key, the end; the message is still readable after the program ended.
source "$(dirname "$0")/kalvora_lib.inc"

printf '"AOK",13.4,"BEK",13.2,"DAK",13.6,"TK",12.8,"IKK",13.1,0\r\n9,7,.15,560,8.55,1\r\n' \
  >"$ARBEIT/Stamm.dat"
starten "$KALVORA"
warten_auf "Die Dateien sind nicht in Ordnung"
[[ "$(zeile 21)" == "  Die Dateien sind nicht in Ordnung"* ]] || fehler "message not at row 21, column 3"
if bild | grep -qF "ENDE="; then fehler "ended without waiting for a key"; fi
tasten x
warten_auf "ENDE=1"
tty_normal
[[ "$(zeile 21)" == "  Die Dateien sind nicht in Ordnung"* ]] || fehler "message gone after the end"
echo "ok"
