#!/usr/bin/env bash
# Entry 6 hands the terminal to the outside viewer and takes it back: the
# viewer owns the screen while it runs, the menu is built anew after it, also
# when the viewer fails. The viewer reads the file as UTF-8 whatever the
# locale; the file is found in the working folder, beside the program or in
# the shared data of an installation, and without it no viewer is started.
source "$(dirname "$0")/kalvora_lib.inc"

stammdaten 2
printf 'Bedienung\r\n' >"$ARBEIT/BEDIENUNG.DOC"
mkdir "$ARBEIT/bin"
cat >"$ARBEIT/bin/LIST" <<LIST
#!/bin/sh
touch "$ARBEIT/gestartet"
stty -a | tr -s ' ;' '\n' | grep -xE -- '-?icanon' | sed 's/^/VIEWER-TTY=/'
echo "VIEWER-LC=\$LC_ALL"
echo "VIEWER \$1"
read -r antwort
[ "\$antwort" = gut ]
LIST
chmod +x "$ARBEIT/bin/LIST"

# Chooses entry 6 and answers the viewer; the menu must come back.
bedienung() {
  tasten Down Down Down Down Down Enter
  warten_auf "VIEWER $1"
  tasten "$2" Enter
  warten_auf "KALVORA / V.3.5"
}

starten "env PATH=$ARBEIT/bin:/usr/bin:/bin LANG=C LC_ALL=C $KALVORA"
warten_auf "KALVORA / V.3.5"
for versuch in gut schlecht; do
  tasten Down Down Down Down Down Enter
  warten_auf "VIEWER BEDIENUNG.DOC"
  [[ "$(anzeige '#{alternate_on}')" == 0 ]] || fehler "curses screen still active in the viewer"
  warten_auf "VIEWER-TTY=icanon"
  warten_auf "VIEWER-LC=C.UTF-8"
  tasten "$versuch" Enter
  warten_auf "KALVORA / V.3.5"
  [[ "$(zeile 21)" == "║ Bitte wählen Sie  ↑↓ "* ]] || fehler "no plain menu after a $versuch viewer"
  bild_farbig | sed -n 6p | grep -q $'\e\\[[0-9;]*41m' || fehler "bar not on entry 1 after the viewer"
done

# --- Installed as `make install` does it: the file in ../share/kalvora.
rm "$ARBEIT/BEDIENUNG.DOC"
mkdir -p "$ARBEIT/prefix/bin" "$ARBEIT/prefix/share/kalvora"
cp "$KALVORA" "$ARBEIT/prefix/bin/"
printf 'Bedienung\r\n' >"$ARBEIT/prefix/share/kalvora/BEDIENUNG.DOC"
starten "env PATH=$ARBEIT/bin:/usr/bin:/bin $ARBEIT/prefix/bin/kalvora"
warten_auf "KALVORA / V.3.5"
bedienung "$ARBEIT/prefix/share/kalvora/BEDIENUNG.DOC" gut
printf 'Bedienung\r\n' >"$ARBEIT/prefix/bin/BEDIENUNG.DOC"
bedienung "$ARBEIT/prefix/bin/BEDIENUNG.DOC" gut

# --- No operating instructions anywhere: the viewer is not started.
rm "$ARBEIT/prefix/bin/BEDIENUNG.DOC" "$ARBEIT/prefix/share/kalvora/BEDIENUNG.DOC" \
  "$ARBEIT/gestartet"
# The bar on Ende (row 18), reached only by the Up after Enter, shows that the
# menu has dealt with the entry.
tasten Down Down Down Down Down Enter Up
for i in $(seq 150); do bild_farbig | sed -n 18p | grep -q $'\e\\[[0-9;]*41m' && break; sleep 0.1; done
bild_farbig | sed -n 18p | grep -q $'\e\\[[0-9;]*41m' || fehler "menu not back after entry 6"
[[ ! -e "$ARBEIT/gestartet" ]] || fehler "viewer started without a file to show"
[[ "$(zeile 21)" == "║ Bitte wählen Sie  ↑↓ "* ]] || fehler "no plain menu without a file"
echo "ok"
