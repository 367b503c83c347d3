# Payroll rows for the output checksum of kalvora-rechner lohn: every column,
# every table, class, children's allowance step, insurance switch and church
# tax choice, wages from 0 to 30 000 DM with and without pfennigs, and every
# 97th row out of the way in one of six ways (refused: class 7, a negative
# count of days, a text as wage, an empty class, allowance 0.3; taken: a wage
# with three decimals).
# awk -v n=5000 -f lohnfaelle.awk [-v trenner=';']
# The random numbers are a multiplicative congruential generator of our own
# (48271 * x mod 2^31 - 1, exact in a double), so every awk makes the same
# rows.
function zufall(bis) {
  x = (x * 48271) % 2147483647
  return x % bis
}
function zahl(text) {
  return trenner == ";" ? gensub_punkt(text) : text
}
function gensub_punkt(text,   t) {
  t = text
  sub(/\./, ",", t)
  return t
}
BEGIN {
  if (trenner == "") trenner = ","
  x = 1994
  print "Steuertabelle" trenner "TageWochen" trenner "Tabellenart" trenner "Krankenkasse" \
        trenner "RVPflicht" trenner "AVPflicht" trenner "PVPflicht" trenner "KiStPflicht" \
        trenner "Altersentlastung" trenner "Steuerklasse" trenner "Kinderfreibetraege" \
        trenner "Freibetrag" trenner "Versorgungsbezuege" trenner "Bruttolohn" trenner \
        "SteuerpflLohn" trenner "SVpflLohn" trenner "AbzugZuzahlung"
  for (i = 0; i < n; i++) {
    tabelle = i % 5
    tage = (tabelle == 2 || tabelle == 3) ? zufall(8) : "0"
    art = 1 + zufall(4)
    kasse = zufall(6)
    rv = zufall(2); av = zufall(2); pv = zufall(2); kist = zufall(2); alt = zufall(4) == 0
    klasse = int(i / 5) % 7
    kinder = sprintf("%.1f", zufall(25) / 2)
    frei = zufall(3) == 0 ? sprintf("%d", zufall(2000)) : "0"
    versorgung = zufall(8) == 0 ? sprintf("%.2f", zufall(300000) / 100) : "0"
    brutto = sprintf("%.2f", zufall(3000000) / 100)
    if (zufall(4) == 0) brutto = sprintf("%d", zufall(30000))
    stpfl = zufall(3) == 0 ? sprintf("%.2f", brutto * (zufall(100) / 100)) : ""
    svpfl = zufall(5) == 0 ? sprintf("%.2f", brutto * (zufall(100) / 100)) : ""
    abzug = zufall(6) == 0 ? sprintf("%.2f", (zufall(40000) - 20000) / 100) : "0"
    if (i % 97 == 96) {
      fehler = zufall(6)
      if (fehler == 0) klasse = 7
      if (fehler == 1) { tabelle = 2; tage = -3 }
      if (fehler == 2) brutto = "viel"
      if (fehler == 3) klasse = ""
      if (fehler == 4) brutto = "1234.567"
      if (fehler == 5) kinder = "0.3"
    }
    print tabelle trenner tage trenner art trenner kasse trenner rv trenner av trenner pv \
          trenner kist trenner alt trenner klasse trenner zahl(kinder) trenner zahl(frei) \
          trenner zahl(versorgung) trenner zahl(brutto) trenner zahl(stpfl) trenner \
          zahl(svpfl) trenner zahl(abzug)
  }
}
