#!/usr/bin/env bash
# Waiting for the printer: a slow printer command does not hold F3 and A, a
# hung one is shown on row 21 ("Drucken...") and Ctrl-C ends it together with
# the program, also when it ignores SIGINT; a file-size limit is a printer
# fault with the abandon-or-continue question, not the end of the program.
source "$(dirname "$0")/kalvora_lib.inc"

stammdaten 1
# Takes about 200 lines a second.
cat >"$ARBEIT/langsam.sh" <<'SKRIPT'
#!/bin/sh
while IFS= read -r zeile; do sleep 0.005; done
SKRIPT
# Takes nothing, does not end, and ignores Ctrl-C.
cat >"$ARBEIT/haengt.sh" <<'SKRIPT'
#!/bin/sh
trap '' INT
echo $$ >"$0.pid"
exec sleep 300
SKRIPT
chmod +x "$ARBEIT/langsam.sh" "$ARBEIT/haengt.sh"

# Milliseconds since the epoch.
jetzt() { date +%s%3N; }

# What tmux itself takes to pass a key and show the pane, on a busy machine
# hundreds of milliseconds: the longest of three rounds with a key the program
# drops (typed while a table prints) or has no use for.
tmux_runde() {
  local i start basis=0
  for i in 1 2 3; do
    start=$(jetzt)
    tasten "$1"
    bild >/dev/null
    basis=$(( $(jetzt) - start > basis ? $(jetzt) - start : basis ))
  done
  echo "$basis"
}

# Waits up to 5 s for the text, polling as fast as tmux answers; prints the
# milliseconds it took beyond a round of tmux (the program's own time).
stoppuhr() {
  local start=$1 text=$2 i
  for i in $(seq 500); do
    if bild | grep -qF -- "$text"; then echo $(($(jetzt) - start - basis)); return 0; fi
  done
  fehler "no \"$text\" on the screen"
}

tabelle_drucken() {  # table 1 from $1 to $2, printing started
  tasten Down Down Down Enter
  warten_auf "T A B E L L E N  '94"
  tasten 1 Enter "$1" Enter "$2" Enter
  warten_auf "<D> Drucken"
  tasten D
}

# A slow printer: F3 is answered at once while the printer is busy; after A
# the menu comes at once.
starten "env 'KALVORA_DRUCKER=|$ARBEIT/langsam.sh' $KALVORA"
warten_auf "Bitte wählen Sie"
tabelle_drucken 3000 5000
warten_auf "F3 ==> S T O P"
sleep 2  # the pipe to the printer is full by now
basis=$(tmux_runde x)
start=$(jetzt)
tasten F3
ms=$(stoppuhr "$start" "<A> ==>  Abbruch             <W> ==>  Weiter")
((ms < 500)) || fehler "the abandon-or-continue question came ${ms} ms after F3"
tasten w
warten_auf "F3 ==> S T O P"
sleep 1
tasten F3
warten_auf "<A> ==>  Abbruch"
basis=$(tmux_runde q)
start=$(jetzt)
tasten a
ms=$(stoppuhr "$start" "Bitte wählen Sie")
((ms < 1000)) || fehler "the menu came ${ms} ms after A"
tasten Up Enter
warten_auf "ENDE=0"

# A hung printer: the result print-out says that it waits; Ctrl-C ends the
# printer command and the program.
starten "env 'KALVORA_DRUCKER=|$ARBEIT/haengt.sh' $KALVORA"
warten_auf "Bitte wählen Sie"
nettolohn_3000
tasten d
warten_auf "Überschrift: <"
tasten Enter
warten_auf "Drucken..."
[[ "$(zeile 21)" == *"Drucken..."* ]] || fehler "the waiting message is not on row 21"
befehl=$(cat "$ARBEIT/haengt.sh.pid")
kill -0 "$befehl" || fehler "the printer command does not run"
basis=$(tmux_runde x)
start=$(jetzt)
tasten C-c
ms=$(stoppuhr "$start" "ENDE=130")
((ms < 1500)) || fehler "Ctrl-C ended the program after ${ms} ms"
tty_normal
[[ "$(anzeige '#{alternate_on}')" == 0 ]] || fehler "alternate screen still on"
[[ "$(anzeige '#{cursor_flag}')" == 1 ]] || fehler "cursor still hidden"
for i in $(seq 20); do kill -0 "$befehl" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$befehl" 2>/dev/null || fehler "the printer command still runs"

# A file-size limit: LPT1.PRN stops growing, the table printing asks A or W,
# and after A the file ends with a whole line.
starten "sh -c 'ulimit -f 64; exec env -u KALVORA_DRUCKER $KALVORA'"
warten_auf "Bitte wählen Sie"
tabelle_drucken 0 900000
warten_auf "Bitte Gerät/Drucker überprüfen"
tasten Enter
warten_auf "<A> ==>  Abbruch"
tasten a
# The page end may not fit either: its fault is shown once more.
for i in $(seq 150); do
  bild | grep -qF "Bitte wählen Sie" && break
  [[ "$(zeile 21)" == *"Bitte Gerät/Drucker"* ]] && tasten Enter
  sleep 0.1
done
warten_auf "Bitte wählen Sie"
[[ "$(tail -c 2 "$ARBEIT/LPT1.PRN" | od -An -c | tr -d ' ')" == '\r\n' ]] ||
  fehler "LPT1.PRN does not end at a line end"
tasten Up Enter
warten_auf "ENDE=0"
echo "ok"
