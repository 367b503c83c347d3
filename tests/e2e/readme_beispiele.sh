#!/usr/bin/env bash
# The README as a new user reads it: it shows the two set-up commands, every
# document it links exists, the developer page names every package that
# .ci/deps installs, and the kalvora-rechner examples work when pasted in the
# repository root after `make run` (here with the programs of this build).
set -euo pipefail
: "${KALVORA_BIN:?folder of the built programs}" "${KALVORA_SOURCE:?source tree}"
readme="$KALVORA_SOURCE/README.md"
entwicklung="$KALVORA_SOURCE/doc/entwicklung.md"
fehler() { echo "FAIL: $*" >&2; exit 1; }

for befehl in "make run" "make test"; do
  grep -qE "^$befehl +#" "$readme" || fehler "README does not show $befehl"
done
for verweis in $(grep -oE '\]\([^)#]+' "$readme" | cut -c3-); do
  [[ -e "$KALVORA_SOURCE/$verweis" ]] || fehler "README links $verweis, which does not exist"
done
while read -r paket; do
  [[ -z "$paket" ]] && continue
  grep -qF "\`$paket\`" "$entwicklung" || fehler "doc/entwicklung.md does not name the package $paket"
done <"$KALVORA_SOURCE/.ci/pakete"
grep -qF "make deps" "$entwicklung" || fehler "doc/entwicklung.md does not mention make deps"

# The examples of the README, each with the figures it must print, worked
# out from the tax rules. The shipped master data: fund 1 13.9 %, church tax
# 9 %, no care insurance, chamber levy 0.15 % from 560 DM up to 8.55 DM.
beispiele=$(grep -E '^(printf .*\| )?build/release/bin/kalvora-rechner ' "$readme" || true)
[[ $(wc -l <<<"$beispiele") -ge 4 ]] || fehler "fewer than four kalvora-rechner examples: $beispiele"
lauf() {
  local beispiel
  beispiel=$(grep -F -- "$1" <<<"$beispiele") || fehler "README has no example with: $1"
  [[ $(wc -l <<<"$beispiel") -eq 1 ]] || fehler "more than one example with: $1"
  local aufruf=${beispiel//build\/release\/bin\//$KALVORA_BIN/}
  ausgabe=$(cd "$KALVORA_SOURCE" && bash -o pipefail -c "$aufruf" 2>&1) ||
    fehler "example fails: $beispiel
$ausgabe"
}
erwarte() {  # the line the output must hold
  grep -qxF -- "$1" <<<"$ausgabe" || fehler "expected the line
  $1
in the output:
$ausgabe"
}

# 3000.00 monthly, class I: JL = 12 x 3000.01 = 36000.12, step end 36019.99;
# provision lump sum 4151.80 stepped to 4104; ZvE = 36019.99 - 2000 - 108 -
# 4104 = 29807.99, tariff on 29754: 5298; 5298 / 12 = 441.50. Church tax
# 9 % = 39.735 -> 39.73; health 13.9 / 2 % = 208.50; pension 9.6 % = 288.00;
# unemployment 3.25 % = 97.50; care 0; levy 0.15 % = 4.50.
# 3000 - 441.50 - 39.73 - 208.50 - 288 - 97.50 - 4.50 = 1920.27.
lauf '1,0,3000\n'
erwarte '1,0,3000,441.50,39.73,208.50,288.00,97.50,0.00,4.50,1920.27,1920.27,'

# Net 2000.00, class I: the search halves its step from 0.75 x 2000 and stops
# at its 22nd trial, 3164.7105. There JL = 12 x 3164.7205 = 37976.65, step
# end 38017.99; 0.16 x JL > 6000, so the lump sum is 2610 + 1305 = 3915,
# stepped 3888; ZvE = 32021.99, S = 31968, y = 2.3868, p = 362.650;
# floor(2.3868 x 2262.65 + 472) = 5872; 5872 / 12 = 489.33. Church tax
# 44.0397 -> 44.03; health 219.947 -> 219.95; pension 303.812 -> 303.81;
# unemployment 102.853 -> 102.85; levy 4.747 -> 4.74; net 2000.0005.
lauf '1,2000\n'
erwarte '1,2000,3164.71,489.33,44.03,219.95,303.81,102.85,0.00,4.74,2000.00,2000.00,22,'

# 50000 basic: S = 49950, y = 4.185, p = 635.868,
# floor(4.185 x 2535.868 + 472) = 11084, 22.17 % of 50000.
# Splitting: half 25000, S = 24948, y = 1.6848, p = 255.988,
# floor(1.6848 x 2155.988 + 472) = 4104, doubled 8208, 16.42 %.
lauf '50000,1\n50000,2'
erwarte '50000,1,11084.00,49950.00,22.17,'
erwarte '50000,2,8208.00,24948.00,16.42,'

# Table 1 from 3000 to 3100: the header and the first row (3001.65), then
# 23 rows in all.
lauf 'tabelle 1 3000 3100'
erwarte "│  Monat  │ Kl.│  Steuer  ║ Kl.│   0,5    │    1     │   1,5    │     2    │   2,5    │    3     │   allgemeine Tabelle   Monat   '94"
erwarte '   3001.65 I,IV     441.50    I     398.33     356.16     315.08     275.08     236.16     198.25'
erwarte '            III     260.66   II     285.50     246.25     208.08     171.00     135.00      40.75'
erwarte '              V     760.33  III     158.00      54.00       0.00       0.00       0.00       0.00'
erwarte '             VI     823.16   IV     419.75     398.33     377.08     356.16     335.50     315.08'
[[ $(grep -c ' I,IV ' <<<"$ausgabe") -eq 23 ]] || fehler "table 1 from 3000 to 3100 has not 23 rows"
echo "readme_beispiele: ok"
