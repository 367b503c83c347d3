#!/usr/bin/env bash
# A whole net wage case typed into the real program: the result panel read off
# the terminal, the print-out in LPT1.PRN, the direct insurance comparison and
# its export Direkt.dat.
source "$(dirname "$0")/kalvora_lib.inc"

# The example master data: church tax 9 % (flat rate 7 %), fund 1 13.4 %, care
# 1 %, chamber levy 0.15 % from 1000 DM up to 20 DM; Epson printer, colour.
printf '"AOK",13.4,"BEK",13.2,"DAK",13.6,"TK",12.8,"IKK",13.1,1\r\n9,7,.15,1000,20,1,2\r\n' \
  >"$ARBEIT/Stamm.dat"
starten "env -u KALVORA_DRUCKER $KALVORA"
warten_auf "Bitte wählen Sie"

nettolohn_3000
warten_auf "AUSZAHLUNG                   1912.77"
erwartet=(
  "║ Steuertabelle..... < 1>             │ Bruttoarbeitslohn..........    3000.00 ║"
  "║ Tabellenart....... < 1>             │ - Lohnsteuer...............     441.50 ║"
  "║ Krankenkasse...... < 1>             │ - Kirchensteuer............      39.73 ║"
  "║ Rentenversich.pfl. < 1>             │ - Krankenversicherung......     201.00 ║"
  "║ Arb.l.versich.pfl. < 1>             │ - Rentenversicherung.......     288.00 ║"
  "║ Pflegeversich.pfl. < 1>             │ - Arbeitslosenversicherung.      97.50 ║"
  "║ Kirchensteuerpfl.. < 1>             │ - Pflegeversicherung.......      15.00 ║"
  "║ Altersentl.betrag. < 0>             │ - Arbeitskammer............       4.50 ║"
  "║ Steuerklasse...... < 1>             │                             ────────── ║"
  "║ Kinderfreibeträge. <  0.0>          │   NETTOLOHN                    1912.77 ║"
)
for i in "${!erwartet[@]}"; do
  [[ "$(zeile $((4 + i)))" == "${erwartet[$i]}" ]] || fehler "panel row $((4 + i))"
done
[[ "$(zeile 17)" == "║ Steuerpflichtig... <    3000.00>    │                             ========== ║" ]] ||
  fehler "taxable wage not taken over"
[[ "$(zeile 21)" == "║ ESC = Hauptmenü  <D> = Drucken  <V> = Direktvers.   <──┘ Nächste Berechnung  ║" ]] ||
  fehler "key help of the result screen"

# Print it with a headline; a typed blank goes to the printer as FFh.
tasten d
warten_auf "Überschrift: <"
tasten "E2E Test" Enter
warten_auf_datei "$ARBEIT/LPT1.PRN"
warten_auf "<V> = Direktvers."
strich=$(printf '\xc4%.0s' $(seq 10))
printf '%s\r\n' $'\e@' "" "" $'\e-1' $'E2E\xffTest' $'\e-0' \
  "Steuertabelle    : Monat '94            Bruttoarbeitslohn..........    3000.00" \
  "Tabellenart      : allgemeine           - Lohnsteuer...............     441.50" \
  "Krankenkasse     : AOK                  - Kirchensteuer............      39.73" \
  "Rentenversich.   : ja                   - Krankenversicherung......     201.00" \
  "Arbl.versicherung: ja                   - Rentenversicherung.......     288.00" \
  "Pflegeversich.: ja                      - Arbeitslosenversicherung.      97.50" \
  "Kirchensteuer    : ja                   - Pflegeversicherung.......      15.00" \
  "                                        - Arbeitskammer............       4.50" \
  "Steuerklasse     : 1                                                $strich" \
  $'Kinderfreibetr\x84ge: 0                      NETTOLOHN                    1912.77' \
  "Steuerfreibetrag : 0                    + Abzug/Zuzahlung..........       0.00" \
  "                                                                    $strich" \
  "Steuerpflichtig  :    3000.00             AUSZAHLUNG                   1912.77" \
  "Sozialver.pfl.   :    3000.00                                       ==========" \
  "" "" >"$ARBEIT/erwartet.prn"
for i in $(seq 50); do cmp -s "$ARBEIT/erwartet.prn" "$ARBEIT/LPT1.PRN" && break; sleep 0.1; done
cmp "$ARBEIT/erwartet.prn" "$ARBEIT/LPT1.PRN" || fehler "LPT1.PRN differs from the print-out"

# The comparison with 250 DM outside social insurance, the savings box, "S".
tasten v
warten_auf "Nachfolgend wird der Nettolohn bzw."
tasten 250 Enter 0 Enter
warten_auf "NETTOLOHN                 1791.94"
tasten e
warten_auf "EFFEKTIVER AUFWAND        160.95"
tasten s
warten_auf "----- Daten wurden gespeichert ----"
printf '%s\r\n' "    250.00" "    481.23" "    402.56" "     78.67" "   1912.77" "   1791.94" \
  "     40.12" "    120.83" >"$ARBEIT/erwartet.dat"
cmp "$ARBEIT/erwartet.dat" "$ARBEIT/Direkt.dat" || fehler "Direkt.dat"
[[ -z "$(find "$ARBEIT" -name 'Direkt.dat.tmp*')" ]] || fehler "temporary file left"

# Any key removes the box, ESC returns to the form, ESC in a field to the menu.
tasten Enter
warten_auf "ESC = Nettolohnberechnung <E> = Ersparnis anzeigen"
if bild | grep -qF "EFFEKTIVER AUFWAND"; then fehler "box not removed"; fi
tasten Escape
warten_auf "BRUTTOLOHN........ <    3000.00>"
sleep 0.2
tasten Escape
warten_auf "Bitte wählen Sie"
sleep 0.2
tasten Up Enter
warten_auf "ENDE=0"
tty_normal
echo "ok"
