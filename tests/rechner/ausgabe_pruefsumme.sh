#!/usr/bin/env bash
# The bytes kalvora-rechner lohn writes for 5000 generated rows (every column,
# table, class and switch, refused rows among them; lohnfaelle.awk), once with
# commas and once with semicolons and decimal commas: the SHA-256 of standard
# output and of standard error, and the exit status (1: some rows refused).
# The checksums were taken from the program as it stood before its CSV pass and
# engine were tuned for speed, and hold every later change of either to the
# same bytes. (A wanted change of the output changes them here on purpose.)
# Usage: ausgabe_pruefsumme.sh RECHNER QUELLE
set -u
rechner=$1 quelle=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

pruefen() {  # trenner erwartete-Summe-aus erwartete-Summe-meldungen
  awk -v n=5000 -v trenner="$1" -f "$quelle/tests/rechner/lohnfaelle.awk" >"$tmp/ein.csv"
  status=0
  "$rechner" --stamm "$quelle/dist/Stamm.dat" lohn <"$tmp/ein.csv" >"$tmp/aus" 2>"$tmp/meldungen" ||
    status=$?
  [[ $status == 1 ]] || fehler "trenner '$1': status $status"
  aus=$(sha256sum <"$tmp/aus" | cut -d' ' -f1)
  meldungen=$(sha256sum <"$tmp/meldungen" | cut -d' ' -f1)
  [[ $aus == "$2" ]] || fehler "trenner '$1': standard output $aus, $(wc -l <"$tmp/aus") lines"
  [[ $meldungen == "$3" ]] || fehler "trenner '$1': standard error $meldungen"
}

pruefen , \
  8ac7c586d47d465cfd36e5894f4928f149b0dbe016347f482d2a6d4e5b9d22eb \
  a979fd2a7dd7b05eac559e7be5b8a3d584253345e4fb6a9292fd7583a0865c25
pruefen ';' \
  c4c2f268ffaccb78bb41c56de8bb21c1c1b71fc722893095d07bb9bce31dba9f \
  8f2957923e5f6f79128f85d860824cbf0c4df532490d2d04ad47a7d5719a789b
echo ok
