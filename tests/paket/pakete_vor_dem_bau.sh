#!/usr/bin/env bash
# `make test` and `make run` on a machine where packages of .ci/pakete are
# missing: they install them (as root with apt-get, otherwise through sudo)
# before anything is built, saying so in one line, or, with neither root nor
# sudo, stop before building, naming the packages and the command that
# installs them. Runs the Makefile of the source tree in a scratch copy with a
# PATH of stand-ins: dpkg-query reports the packages of $FEHLEND missing, id
# reports $UID_ALS, and sudo (where present), apt-get, cmake, ctest and the
# program write what they were called with into one protocol.
set -euo pipefail
: "${KALVORA_SOURCE:?source tree}"
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler() { echo "FAIL: $*" >&2; exit 1; }

baum="$arbeit/baum"
mkdir -p "$baum/.ci" "$baum/dist" "$baum/build/release/bin" "$baum/build/test"
cp "$KALVORA_SOURCE/Makefile" "$baum/"
cp "$KALVORA_SOURCE/.ci/deps" "$KALVORA_SOURCE/.ci/pakete" "$baum/.ci/"
cp "$KALVORA_SOURCE/dist/Stamm.dat" "$baum/dist/"

werkzeuge="$arbeit/werkzeuge"
mkdir -p "$werkzeuge"
for w in bash env grep dirname mkdir cp cat nproc make; do
  ln -s "$(command -v "$w")" "$werkzeuge/$w"
done
protokoll() { printf '#!/bin/bash\necho "%s $*" >>"$PROTOKOLL"\n%s\n' "$1" "${2:-}"; }
protokoll cmake >"$werkzeuge/cmake"
protokoll ctest >"$werkzeuge/ctest"
protokoll apt-get >"$werkzeuge/apt-get"
protokoll kalvora >"$baum/build/release/bin/kalvora"
cat >"$werkzeuge/dpkg-query" <<'STANDIN'
#!/bin/bash
for p in $FEHLEND; do [[ "${*: -1}" == "$p" ]] && exit 1; done
echo -n "install ok installed"
STANDIN
printf '#!/bin/bash\necho "$UID_ALS"\n' >"$werkzeuge/id"
mit_sudo="$arbeit/mit_sudo"
mkdir -p "$mit_sudo"
# sudo that may run without a password: `sudo -n true` succeeds.
printf '#!/bin/bash\necho "sudo $*" >>"$PROTOKOLL"\n[[ $1 == -n ]] && exit 0\nexec "$@"\n' \
  >"$mit_sudo/sudo"
chmod +x "$werkzeuge"/* "$mit_sudo/sudo" "$baum/build/release/bin/kalvora"

# ziel fehlend uid sudo(ja/nein) -> exit status, what the protocol holds (in
# order, one pattern a line) and what the output says.
lauf() {
  local ziel=$1 fehlend=$2 uid=$3 sudo=$4
  local pfad=$werkzeuge
  [[ $sudo == ja ]] && pfad="$mit_sudo:$pfad"
  : >"$arbeit/protokoll"
  status=0
  ausgabe=$(cd "$baum" && env -i PATH="$pfad" PROTOKOLL="$arbeit/protokoll" FEHLEND="$fehlend" \
    UID_ALS="$uid" HOME="$arbeit" make -s "$ziel" </dev/null 2>&1) || status=$?
  protokoll=$(cat "$arbeit/protokoll")
}
erwarte_protokoll() {
  local muster=$1
  grep -qzE "$muster" <<<"$protokoll" ||
    fehler "$fall: protocol does not match '$muster':
$protokoll
output:
$ausgabe"
}

# Nothing missing: no apt-get, not a word about packages, straight to cmake.
for ziel in test run; do
  fall="$ziel, nothing missing"
  lauf "$ziel" "" 1000 nein
  [[ $status -eq 0 ]] || fehler "$fall: exit status $status: $ausgabe"
  [[ "$protokoll" != *apt-get* && "$ausgabe" != *aket* ]] || fehler "$fall: $ausgabe / $protokoll"
  erwarte_protokoll '^cmake -S '
done

# Missing, as root: apt-get directly, then the build.
fall="test as root"
lauf test "mandoc parallel" 0 nein
[[ $status -eq 0 ]] || fehler "$fall: exit status $status: $ausgabe"
erwarte_protokoll '^apt-get -qq update
apt-get -qq install -y --no-install-recommends mandoc parallel
cmake -S \. -B build/test'
[[ "$ausgabe" == "installing missing Debian packages: mandoc parallel" ]] ||
  fehler "$fall: not one line saying what is installed: $ausgabe"

# Missing, not root, sudo at hand: apt-get through sudo, then the build and
# the program.
fall="run through sudo"
lauf run "lintian" 1000 ja
[[ $status -eq 0 ]] || fehler "$fall: exit status $status: $ausgabe"
erwarte_protokoll 'sudo env DEBIAN_FRONTEND=noninteractive apt-get -qq update
apt-get -qq update
sudo env DEBIAN_FRONTEND=noninteractive apt-get -qq install -y --no-install-recommends lintian
apt-get -qq install -y --no-install-recommends lintian
cmake -S \. -B build/release.*
kalvora $'

# Missing, neither root nor sudo: stops before building, naming the packages
# and the command.
for ziel in test run; do
  fall="$ziel without root or sudo"
  lauf "$ziel" "mandoc parallel" 1000 nein
  [[ $status -ne 0 ]] || fehler "$fall: went on: $ausgabe"
  [[ -z "$protokoll" ]] || fehler "$fall: ran something: $protokoll"
  grep -qF "missing Debian packages: mandoc parallel" <<<"$ausgabe" &&
    grep -qF "sudo apt-get install --no-install-recommends mandoc parallel" <<<"$ausgabe" ||
    fehler "$fall: does not name the packages and the command: $ausgabe"
done
echo "pakete_vor_dem_bau: ok"
