#!/usr/bin/env bash
# kalvora-install on a real terminal (tmux): the screens as shown, ESC copies
# nothing, a function key installs, a second run overwrites, and the terminal
# is left as it was found, also when the installer is ended by a signal. It
# installs the folder it lies in, wherever it is started from, or the data of
# a `make install`; a failure stays readable and ends with status 1.

source "$(dirname "$0")/tmux_lib.inc"

mkdir -p "$ARBEIT/diskette"
cp "$KALVORA_BIN/kalvora-install" "$ARBEIT/diskette/"
printf 'ausgeliefert\r\n' >"$ARBEIT/diskette/Stamm.dat"
printf '#!/bin/sh\n' >"$ARBEIT/diskette/kalvora"
chmod +x "$ARBEIT/diskette/kalvora"

# Runs an installer (default: the diskette's, started in its folder) in a
# fresh 80x25 terminal with HOME=$1; once it has ended its exit status is
# written to $ARBEIT/rc and the terminal's mode to $ARBEIT/stty.
run() {
  rm -f "$ARBEIT/stty" "$ARBEIT/rc"
  terminal_starten "cd '${3:-$ARBEIT/diskette}' && HOME='$1' ${2:-./kalvora-install}; echo \$? >'$ARBEIT/rc';
    stty -a >'$ARBEIT/stty'; sleep 60" "${4:-80}" "${5:-25}"
}
start() {
  run "$@"
  warten_auf "Abbruch mit ESC"
}

wait_end() { warten_auf_datei "$ARBEIT/stty"; }
exit_status() { cat "$ARBEIT/rc"; }

# The terminal is back in line mode with echo and shows its cursor.
check_restored() {
  grep -qE '(^| )icanon( |$)' "$ARBEIT/stty" || fehler "line mode not restored"
  grep -qE '(^| )echo( |$)' "$ARBEIT/stty" || fehler "echo not restored"
  [[ "$(anzeige '#{cursor_flag}')" == 1 ]] || fehler "cursor left hidden"
}

box_top='  ╔═════════════════════════════════════════════════════════════════════════╗'
box_bottom='  ╚═════════════════════════════════════════════════════════════════════════╝'
box_empty='  ║                                                                         ║'

expected_welcome="$box_top
  ║                        Installation KALVORA                             ║
$box_empty
  ║           auf Festplatte C: in das Verzeichnis KALVORA                  ║
$box_empty
  ║        WARNUNG:    vorhandene Daten werden überschrieben  !!            ║
$box_bottom
$box_top
  ║          Weiter mit beliebiger Taste - Abbruch mit ESC                  ║
$box_bottom"

expected_done="$box_top
  ║        Das Programm befindet sich nun auf der Festplatte.               ║
$box_empty
  ║     Starten Sie das Programm mit KALVORA. Lesen Sie bitte  zunächst     ║
  ║     ausführlich die Bedienungsanleitung und führen Sie dann den Me-     ║
  ║     nüteil 'STAMMDATEN' aus, um die Krankenkassen-, Lohnsteuerwerte,    ║
  ║     Druckeranpassung und Farbmonitor einzustellen.                      ║
$box_empty
$box_empty
$box_bottom
Bitte wechseln Sie in das Programmverzeichnis und starten Sie KALVORA dort:"

# --- ESC: the screen is cleared, nothing is copied.
home="$ARBEIT/home-esc"
mkdir -p "$home"
start "$home"
[[ "$(bild | head -10)" == "$expected_welcome" ]] || fehler "welcome screen"
[[ "$(anzeige '#{cursor_flag} #{cursor_x} #{cursor_y}')" == "0 0 0" ]] ||
  fehler "cursor not hidden at row 1, column 1 while waiting"
tasten Escape
wait_end
[[ -z "$(bild | tr -d ' \n')" ]] || fehler "screen not cleared after ESC"
[[ ! -e "$home/kalvora" ]] || fehler "ESC created the target folder"
[[ "$(exit_status)" == 1 ]] || fehler "ESC: exit status $(exit_status), not 1 (nothing installed)"
check_restored

# --- The end of the input before any key: said, nothing copied, status 1.
run "$home" "./kalvora-install </dev/null"
wait_end
warten_auf "Die Eingabe ist zu Ende, bevor eine Taste kam: es wurde nichts installiert."
[[ "$(exit_status)" == 1 ]] || fehler "end of input: exit status $(exit_status)"
[[ ! -e "$home/kalvora" ]] || fehler "end of input created the target folder"

# --- --help explains and installs nothing; another argument is refused with 2.
run "$home" "./kalvora-install --help"
wait_end
warten_auf "Aufruf: kalvora-install"
warten_auf "2 unbekanntes Argument."
bild | grep -qF "Installation KALVORA" && fehler "--help started the installer"
[[ "$(exit_status)" == 0 ]] || fehler "--help: exit status $(exit_status)"
run "$home" "./kalvora-install --hilfe"
wait_end
warten_auf "kalvora-install: unbekanntes Argument; kalvora-install --help zeigt die Hilfe."
[[ "$(exit_status)" == 2 ]] || fehler "unknown argument: exit status $(exit_status)"
[[ ! -e "$home/kalvora" ]] || fehler "an argument created the target folder"

# --- F1 installs; the closing box stays on the screen after the end.
home="$ARBEIT/home-f1"
mkdir -p "$home"
start "$home"
tasten F1
wait_end
[[ "$(bild -J | head -13)" == "$expected_done
cd $home/kalvora
./kalvora" ]] || fehler "closing screen"
[[ "$(exit_status)" == 0 ]] || fehler "exit status $(exit_status) after installing"
for f in kalvora-install Stamm.dat kalvora; do
  cmp -s "$ARBEIT/diskette/$f" "$home/kalvora/$f" || fehler "$f not copied"
done
[[ -x "$home/kalvora/kalvora" ]] || fehler "run bit lost"
check_restored

# --- A second run overwrites the saved master data without asking.
printf 'vom Benutzer\r\n' >"$home/kalvora/Stamm.dat"
start "$home"
tasten x
wait_end
cmp -s "$ARBEIT/diskette/Stamm.dat" "$home/kalvora/Stamm.dat" || fehler "second run did not overwrite"

# --- A symbolic link to a shared Stamm.dat and a FIFO in the target stay as
# they are: named on the screen, the rest copied, no closing box, status 1.
home="$ARBEIT/home-verweis"
mkdir -p "$home/kalvora" "$ARBEIT/geteilt"
printf 'geteilte Stammdaten\r\n' >"$ARBEIT/geteilt/Stamm.dat"
ln -s "$ARBEIT/geteilt/Stamm.dat" "$home/kalvora/Stamm.dat"
mkfifo "$home/kalvora/kalvora"
start "$home"
tasten Enter
wait_end
warten_auf "Die Installation ist nicht gelungen."
zeilen=$(tm capture-pane -p -J)
grep -qF "Stamm.dat in $home/kalvora ist ein symbolischer Verweis; es bleibt, wie es ist, und wird nicht überschrieben." <<<"$zeilen" ||
  fehler "the link is not named"
grep -qF "kalvora in $home/kalvora ist ein FIFO; es bleibt, wie es ist" <<<"$zeilen" || fehler "the FIFO is not named"
[[ "$(exit_status)" == 1 ]] || fehler "link and FIFO: exit status $(exit_status)"
[[ -L "$home/kalvora/Stamm.dat" && "$(readlink "$home/kalvora/Stamm.dat")" == "$ARBEIT/geteilt/Stamm.dat" ]] ||
  fehler "the link to the shared Stamm.dat was replaced"
[[ "$(cat "$ARBEIT/geteilt/Stamm.dat")" == $'geteilte Stammdaten\r' ]] || fehler "the shared Stamm.dat was written"
[[ -p "$home/kalvora/kalvora" ]] || fehler "the FIFO was replaced"
cmp -s "$ARBEIT/diskette/kalvora-install" "$home/kalvora/kalvora-install" ||
  fehler "the other files were not copied"

# --- A signal while waiting ends it with the terminal restored and nothing copied.
home="$ARBEIT/home-term"
mkdir -p "$home"
start "$home"
pid=$(pgrep -P "$(anzeige '#{pane_pid}')" -x kalvora-install)
kill -TERM "$pid"
wait_end
[[ ! -e "$home/kalvora" ]] || fehler "signal still installed"
check_restored

# --- Started from another folder, it still installs the folder it lies in.
home="$ARBEIT/home-anderswo"
mkdir -p "$home"
printf 'kein Teil der Verteilung\n' >"$home/.bashrc"
start "$home" "'$ARBEIT/diskette/kalvora-install'" "$home"
tasten Enter
wait_end
[[ "$(LC_ALL=C ls -A "$home/kalvora" | tr '\n' ' ')" == "Stamm.dat kalvora kalvora-install " ]] ||
  fehler "other folder: installed $(LC_ALL=C ls -A "$home/kalvora")"

# --- A folder without Stamm.dat is no distribution: refused at once.
mkdir -p "$ARBEIT/repo"
cp "$KALVORA_BIN/kalvora-install" "$ARBEIT/repo/"
printf 'readme\n' >"$ARBEIT/repo/README.md"
home="$ARBEIT/home-repo"
mkdir -p "$home"
run "$home" ./kalvora-install "$ARBEIT/repo"
wait_end
warten_auf "keine KALVORA-Verteilung"
[[ "$(exit_status)" == 1 ]] || fehler "no distribution: exit status $(exit_status)"
[[ ! -e "$home/kalvora" ]] || fehler "no distribution: something was copied"

# --- After `make install`, started from the home folder: the data files of
# share/kalvora are copied, the programs stay on the PATH.
cmake --install "$KALVORA_BIN/.." --prefix "$ARBEIT/prefix" >/dev/null
home="$ARBEIT/home-prefix"
mkdir -p "$home"
printf 'kein Teil der Verteilung\n' >"$home/.bashrc"
start "$home" "'$ARBEIT/prefix/bin/kalvora-install'" "$home"
tasten Enter
wait_end
[[ "$(LC_ALL=C ls -A "$home/kalvora" | tr '\n' ' ')" == "BEDIENUNG.DOC Stamm.dat " ]] ||
  fehler "make install: installed $(LC_ALL=C ls -A "$home/kalvora")"
[[ "$(bild -J | sed -n 11,13p)" == "Bitte wechseln Sie in das Programmverzeichnis und starten Sie KALVORA dort:
cd $home/kalvora
kalvora" ]] || fehler "make install: closing lines"

# --- A target that cannot be made: the reason stays on the screen, no closing
# box, exit status 1.
start "/nonexistent/x"
tasten Enter
wait_end
warten_auf "Das Verzeichnis /nonexistent/x/kalvora kann nicht angelegt werden"
warten_auf "Die Installation ist nicht gelungen."
bild | grep -qF "Das Programm befindet sich nun" && fehler "closing box after a failure"
[[ "$(exit_status)" == 1 ]] || fehler "failure: exit status $(exit_status)"

# --- A window smaller than 80x25: said at once, nothing shown that falls apart.
for groesse in "79 25" "80 24"; do
  home="$ARBEIT/home-klein"
  mkdir -p "$home"
  run "$home" ./kalvora-install "$ARBEIT/diskette" $groesse
  wait_end
  warten_auf "Das Fenster ist zu klein."
  bild | grep -qF "Installation KALVORA" && fehler "$groesse: boxes shown in a small window"
  [[ "$(exit_status)" == 1 ]] || fehler "$groesse: exit status $(exit_status)"
  [[ ! -e "$home/kalvora" ]] || fehler "$groesse: something was copied"
done

echo "installer_terminal: ok"
