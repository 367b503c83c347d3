#!/usr/bin/env bash
# One manual page: groff renders it as man does for a UTF-8 terminal, man
# shows it under LANG=C and mandoc lints it, all without a warning; it has the
# sections of a manual page in their order and a NAME line that whatis can
# read; and when the
# program is given, every long option of its --help is in the page and
# every long option the page lists under OPTIONEN is in the --help.
# Usage: handbuch_pruefen.sh SEITE [PROGRAMM]
set -euo pipefail
seite=$1
programm=${2:-}
name=$(basename "$seite" .1)
fehler() { echo "FAIL: $name: $*" >&2; exit 1; }

meldungen=$(groff -k -man -Tutf8 -ww -z "$seite" 2>&1) || fehler "groff failed: $meldungen"
[[ -z "$meldungen" ]] || fehler "groff warns:
$meldungen"
# man in a locale without UTF-8 (LANG=C) shows the page without a troff
# warning, every character in ASCII.
meldungen=$(env -i PATH="$PATH" LANG=C MANWIDTH=80 man -l "$seite" 2>&1 >/dev/null) ||
  fehler "man -l failed: $meldungen"
[[ -z "$meldungen" ]] || fehler "man under LANG=C warns:
$meldungen"
if env -i PATH="$PATH" LANG=C MANWIDTH=80 man -l "$seite" 2>/dev/null | LC_ALL=C grep -q '[^ -~	]'; then
  fehler "man under LANG=C shows characters outside ASCII"
fi
meldungen=$(mandoc -T lint -W warning "$seite" 2>&1) || fehler "mandoc lint:
$meldungen"
[[ -z "$meldungen" ]] || fehler "mandoc lint:
$meldungen"

pflicht=(NAME ÜBERSICHT BESCHREIBUNG OPTIONEN UMGEBUNG DATEIEN EXIT-STATUS BEISPIELE)
muster=$(IFS='|'; echo "${pflicht[*]}")
abschnitte=$(sed -n 's/^\.SH "\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' "$seite" | grep -xE "$muster" | tr '\n' ' ')
[[ "$abschnitte" == "${pflicht[*]} " ]] ||
  fehler "sections are '$abschnitte', expected '${pflicht[*]}' in this order"

namenszeile=$(sed -n '/^\.SH NAME$/{n;p;q}' "$seite")
[[ "$namenszeile" == "${name//-/\\-} \\- "?* ]] || fehler "NAME line is '$namenszeile'"

if [[ -n "$programm" ]]; then
  hilfe=$("$programm" --help) || fehler "$programm --help failed"
  for option in $(grep -oE -- '--[a-z0-9][a-z0-9-]*' <<<"$hilfe" | sort -u); do
    grep -qF -- "${option//-/\\-}" "$seite" || fehler "--help names $option, the page does not"
  done
  # The options the page describes: the tags of OPTIONEN, the line after each .TP.
  beschrieben=$(sed -n '/^\.SH OPTIONEN$/,/^\.SH /{/^\.TP/{n;p}}' "$seite" |
    sed 's/\\-/-/g' | grep -oE -- '--[a-z0-9][a-z0-9-]*' | sort -u || true)
  for option in $beschrieben; do
    grep -qE -- "$option([^a-z0-9-]|$)" <<<"$hilfe" || fehler "the page describes $option, --help does not"
  done
fi
echo "handbuch $name: ok"
