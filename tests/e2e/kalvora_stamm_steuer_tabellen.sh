#!/usr/bin/env bash
# Menu entries 2, 3 and 4 in the real program: a rate edited and saved to
# Stamm.dat, an income tax query, and a wage tax table printed to LPT1.PRN
# with one F3 pause on the way.
source "$(dirname "$0")/kalvora_lib.inc"

stammdaten 2
starten "$KALVORA"
warten_auf "KALVORA / V.3.5"

# Master data: rate of fund 1 to 13.9, every other field passed with Enter.
tasten Down Enter
warten_auf "S T A M M D A T E N E R F A S S U N G"
warten_auf "< 1>           <AOK      >          < 13.40>"
tasten Enter 1 3 , 9 Enter Enter Enter Enter Enter Enter Enter Enter Enter
warten_auf "<w> = weiter"
tasten w
warten_auf "Prozentsatz der Pflegeversicherung"
tasten Enter Enter Enter Enter Enter Enter w
warten_auf "Druckeranwahl"
tasten Enter Enter w
warten_auf "Stammdaten speichern ?"
tasten j
warten_auf "Bitte wählen Sie"
printf '"AOK",13.9,"BEK",13.2,"DAK",13.6,"TK",12.8,"IKK",13.1,0\r\n9,7,.15,560,8.55,1,2\r\n' \
  >"$ARBEIT/erwartet.dat"
cmp -s "$ARBEIT/Stamm.dat" "$ARBEIT/erwartet.dat" || fehler "Stamm.dat: $(cat -A "$ARBEIT/Stamm.dat")"

# Income tax: basic table, 50000 DM.
tasten Down Down Enter
warten_auf "E I N K O M M E N S T E U E R"
tasten 1 Enter 5 0 0 0 0 Enter
warten_auf "11084.00"
[[ "$(zeile 8)" == "║      1            50000.00               11084.00                 22.17      ║" ]] ||
  fehler "income tax line: $(zeile 8)"
tasten Escape
warten_auf "Bitte wählen Sie"

# Table 1 from 3000 to 3100; F3 right after D pauses the printing, W goes on.
tasten Down Down Down Enter
warten_auf "T A B E L L E N  '94"
tasten 1 Enter 3 0 0 0 Enter 3 1 0 0 Enter
warten_auf "<D> Drucken"
tasten D F3
warten_auf "<A> ==>  Abbruch             <W> ==>  Weiter"
tasten w
warten_auf "Bitte wählen Sie"
# The printer's reset and condensed strings and the density line (empty on
# the Epson printer), the header in code page 437 and the first row; 23 rows
# of five lines in all, the header again after twelve of them, the page end.
{
  printf '\033@\r\n\033\017\r\n\r\n'
  printf '%s\r\n' \
    '┌─────────┬────┬──────────╥────┬─────────────────────────────────────────────────────────────────┐' \
    '│ bis DM  │ St.│  Lohn-   ║ St.│                   Zahl  der  Kinderfreibeträge                  │' \
    "│  Monat  │ Kl.│  Steuer  ║ Kl.│   0,5    │    1     │   1,5    │     2    │   2,5    │    3     │   allgemeine Tabelle   Monat   '94" \
    '└─────────┴────┴──────────╨────┴──────────┴──────────┴──────────┴──────────┴──────────┴──────────┘' \
    '   3001.65 I,IV     441.50    I     398.33     356.16     315.08     275.08     236.16     198.25' \
    '            III     260.66   II     285.50     246.25     208.08     171.00     135.00      40.75' \
    '              V     760.33  III     158.00      54.00       0.00       0.00       0.00       0.00' \
    '             VI     823.16   IV     419.75     398.33     377.08     356.16     335.50     315.08' \
    '' | iconv -f UTF-8 -t CP437
} >"$ARBEIT/erwartet.prn"
head -c "$(stat -c %s "$ARBEIT/erwartet.prn")" "$ARBEIT/LPT1.PRN" | cmp -s - "$ARBEIT/erwartet.prn" ||
  fehler "LPT1.PRN does not begin with the header and the row of 3001.65: $(head -n 12 "$ARBEIT/LPT1.PRN" | iconv -f CP437 -t UTF-8)"
zeilen=$(grep -c $'\r$' "$ARBEIT/LPT1.PRN")
(( zeilen == 3 + 4 + 23 * 5 + 8 + 4 + 1 )) || fehler "LPT1.PRN has $zeilen lines"
grep -q '^   3100\.65 I,IV ' "$ARBEIT/LPT1.PRN" || fehler "LPT1.PRN lacks the last row, 3100.65"

tasten Up Enter
warten_auf "ENDE=0"
echo "ok"
