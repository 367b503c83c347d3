#!/usr/bin/env bash
# Entry 6 hands the terminal to the outside viewer and takes it back: the
# viewer owns the screen while it runs, the menu is built anew after it, also
# when the viewer fails.
source "$(dirname "$0")/kalvora_lib.inc"

stammdaten 2
printf 'Bedienung\r\n' >"$ARBEIT/BEDIENUNG.DOC"
mkdir "$ARBEIT/bin"
cat >"$ARBEIT/bin/LIST" <<'LIST'
#!/bin/sh
stty -a | tr -s ' ;' '\n' | grep -xE -- '-?icanon' | sed 's/^/VIEWER-TTY=/'
echo "VIEWER $1"
read -r antwort
[ "$antwort" = gut ]
LIST
chmod +x "$ARBEIT/bin/LIST"
starten "env PATH=$ARBEIT/bin:/usr/bin:/bin $KALVORA"
warten_auf "KALVORA / V.3.5"

for versuch in gut schlecht; do
  tasten Down Down Down Down Down Enter
  warten_auf "VIEWER BEDIENUNG.DOC"
  [[ "$(anzeige '#{alternate_on}')" == 0 ]] || fehler "curses screen still active in the viewer"
  warten_auf "VIEWER-TTY=icanon"
  tasten "$versuch" Enter
  warten_auf "KALVORA / V.3.5"
  [[ "$(zeile 21)" == "║ Bitte wählen Sie  ↑↓ "* ]] || fehler "no plain menu after a $versuch viewer"
  bild_farbig | sed -n 6p | grep -q $'\e\\[[0-9;]*41m' || fehler "bar not on entry 1 after the viewer"
done
echo "ok"
