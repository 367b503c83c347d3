#!/usr/bin/env bash
# The distribution folder as `make dist` fills it, installed with
# kalvora-install into a fresh home folder: the installed program starts there
# with the shipped master data, shows its menu and shows BEDIENUNG.DOC from
# menu entry 6.

source "$(dirname "$0")/tmux_lib.inc"

# --- The operating instructions: UTF-8 text of at most 80 columns.
doc="$KALVORA_SOURCE/dist/BEDIENUNG.DOC"
iconv -f UTF-8 -t UTF-8 "$doc" >/dev/null || fehler "BEDIENUNG.DOC is not UTF-8"
# Counting only the first byte of every UTF-8 character counts characters.
wide=$(LC_ALL=C sed 's/[\x80-\xbf]//g' "$doc" | LC_ALL=C awk 'length > 80 { printf " %d", NR }')
[[ -z "$wide" ]] || fehler "BEDIENUNG.DOC wider than 80 columns in lines$wide"

# --- The diskette: the built programs and the shipped data files.
dist="$ARBEIT/dist"
mkdir -p "$dist"
for p in kalvora kalvora-install kalvora-rechner; do
  [[ -x "$KALVORA_BIN/$p" ]] || fehler "$p has not been built"
  cp "$KALVORA_BIN/$p" "$dist/"
done
cp "$KALVORA_SOURCE/dist/Stamm.dat" "$KALVORA_SOURCE/dist/BEDIENUNG.DOC" "$dist/"

# --- Install into a fresh home folder.
home="$ARBEIT/home"
mkdir -p "$home"
terminal_starten "cd '$dist' && HOME='$home' ./kalvora-install; echo fertig >'$ARBEIT/installed'; sleep 60"
warten_auf "Abbruch mit ESC"
tasten Enter
warten_auf_datei "$ARBEIT/installed"
for f in "$dist"/*; do
  cmp -s "$f" "$home/kalvora/${f##*/}" || fehler "${f##*/} not installed"
done

# --- The installed batch calculator works with the shipped master data.
out=$(cd "$home/kalvora" && printf 'Steuerklasse,Bruttolohn\n1,3000\n' | ./kalvora-rechner lohn) ||
  fehler "kalvora-rechner failed in the installed folder"
[[ "$(sed -n 2p <<<"$out" | cut -d, -f3)" == 441.50 ]] || fehler "kalvora-rechner: $out"

# --- The installed program shows its menu and, from entry 6, the instructions.
terminal_starten "cd '$home/kalvora' && HOME='$home' PAGER=more ./kalvora; sleep 60"
warten_auf "KALVORA / V.3.5"
warten_auf "Bedienungshinweise"
tasten Down Down Down Down Down Enter
warten_auf "KALVORA / V.3.5  -  Bedienungsanleitung"
warten_auf "15.  Der Stapelrechner kalvora-rechner"
tasten q
warten_auf "Bitte wählen Sie"
bild | grep -qF -- "--More--" && fehler "viewer still on screen"

echo "dist_install: ok"
