#!/usr/bin/env bash
# A Stamm.dat with only 17 items, a folder of that name, a link to a file that
# never ends, or a FIFO nobody writes to: "Die Dateien sind nicht in Ordnung"
# on row 21 at once, a key, the end; the message is still readable after the
# program ended.
source "$(dirname "$0")/kalvora_lib.inc"

for art in kurz ordner endlos fifo; do
  rm -rf "$ARBEIT/Stamm.dat"
  case $art in
    kurz)
      printf '"AOK",13.4,"BEK",13.2,"DAK",13.6,"TK",12.8,"IKK",13.1,0\r\n9,7,.15,560,8.55,1\r\n' \
        >"$ARBEIT/Stamm.dat" ;;
    ordner) mkdir "$ARBEIT/Stamm.dat" ;;
    endlos) ln -s /dev/zero "$ARBEIT/Stamm.dat" ;;
    fifo) mkfifo "$ARBEIT/Stamm.dat" ;;
  esac
  starten "$KALVORA"
  warten_auf "Die Dateien sind nicht in Ordnung"
  [[ "$(zeile 21)" == "  Die Dateien sind nicht in Ordnung"* ]] || fehler "$art: message not at row 21, column 3"
  if bild | grep -qF "ENDE="; then fehler "$art: ended without waiting for a key"; fi
  tasten x
  warten_auf "ENDE=1"
  tty_normal
  [[ "$(zeile 21)" == "  Die Dateien sind nicht in Ordnung"* ]] || fehler "$art: message gone after the end"
done
echo "ok"
