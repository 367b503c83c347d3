#!/usr/bin/env bash
# The Debian package as a user gets it. CPack packs this build tree (the
# programs already built; nothing is compiled), dpkg -x unpacks the package
# into a scratch root, and the installed files are checked there: the
# control fields, lintian, every program with its two manual pages, the data
# files, the copyright file and the changelog, the Python module. Then the installed programs as a user starts them: kalvora-install
# from some other folder sets up ~/kalvora in a fresh home folder with the
# data files, kalvora-rechner computes there with them, and kalvora starts
# there and shows its menu.
source "$(dirname "$0")/../e2e/tmux_lib.inc"
: "${CPACK:?}" "${KALVORA_CPACK_CONFIG:?}" "${KALVORA_BIN:?}" "${KALVORA_SOURCE:?}"
arbeit=$ARBEIT

"$CPACK" --config "$KALVORA_CPACK_CONFIG" -B "$arbeit/bau" >"$arbeit/cpack.log" 2>&1 ||
  fehler "cpack failed: $(cat "$arbeit/cpack.log")"
pakete=("$arbeit"/bau/kalvora_*.deb)
[[ ${#pakete[@]} -eq 1 && -f ${pakete[0]} ]] || fehler "no package file: ${pakete[*]}"
paket=${pakete[0]}
wurzel="$arbeit/wurzel"
dpkg -x "$paket" "$wurzel"

# --- Control fields: the libraries the programs link and what they open.
[[ $(dpkg-deb -f "$paket" Package) == kalvora ]] || fehler "package name"
abhaengig=$(dpkg-deb -f "$paket" Depends)
noetig=(libc6 libncursesw6)
[[ -e "$wurzel/usr/bin/kalvora-druck" ]] && noetig+=(libcairo2 fonts-dejavu-core)
for p in "${noetig[@]}"; do
  grep -qE "(^|, )$p( |,|$)" <<<"$abhaengig" || fehler "Depends lacks $p: $abhaengig"
done

# --- lintian, Debian's package checker, finds no error (warnings and notes
# are shown in the test's output).
befund=$(lintian --fail-on error --tag-display-limit 0 "$paket" 2>&1) ||
  fehler "lintian reports errors:
$befund"
[[ -z "$befund" ]] || echo "lintian: $befund"

# --- Files: the programs in /usr/bin, each with its page in both manual
# folders (the source page, compressed), the data files in /usr/share/kalvora.
for p in kalvora kalvora-install kalvora-rechner; do
  [[ -x "$wurzel/usr/bin/$p" ]] || fehler "/usr/bin/$p missing"
done
for programm in "$wurzel"/usr/bin/*; do
  p=${programm##*/}
  for ordner in man1 de/man1; do
    seite="$wurzel/usr/share/man/$ordner/$p.1.gz"
    [[ -f "$seite" ]] || fehler "no manual page $ordner/$p.1.gz"
    zcat "$seite" | cmp -s - "$KALVORA_SOURCE/man/$p.1" || fehler "$ordner/$p.1.gz is not man/$p.1"
  done
done
for d in Stamm.dat BEDIENUNG.DOC; do
  cmp -s "$wurzel/usr/share/kalvora/$d" "$KALVORA_SOURCE/dist/$d" || fehler "/usr/share/kalvora/$d"
done
doku="$wurzel/usr/share/doc/kalvora"
cmp -s "$doku/copyright" "$KALVORA_SOURCE/cmake/paket/copyright" || fehler "/usr/share/doc/kalvora/copyright"
zcat "$doku/changelog.Debian.gz" | cmp -s - "$KALVORA_SOURCE/cmake/paket/changelog" ||
  fehler "/usr/share/doc/kalvora/changelog.Debian.gz"
fremd=$(cd "$wurzel" && find . -type f |
  grep -vE '^\./usr/(bin/|share/man/(de/)?man1/[^/]*\.1\.gz$|share/kalvora/|share/doc/kalvora/(copyright|changelog\.Debian\.gz)$|lib/python3/dist-packages/kalvora/)' ||
  true)
[[ -z "$fremd" ]] || fehler "unexpected files: $fremd"

# --- kalvora-install, started from another folder, copies the data files of
# /usr/share/kalvora into ~/kalvora; the programs stay in /usr/bin.
home="$arbeit/home"
mkdir -p "$home" "$arbeit/anderswo"
meldung=$(cd "$arbeit/anderswo" && printf x | HOME="$home" "$wurzel/usr/bin/kalvora-install" 2>&1) ||
  fehler "kalvora-install failed: $meldung"
[[ "$(cd "$home/kalvora" && ls)" == "BEDIENUNG.DOC
Stamm.dat" ]] || fehler "~/kalvora holds: $(ls "$home/kalvora")"
for d in Stamm.dat BEDIENUNG.DOC; do
  cmp -s "$home/kalvora/$d" "$wurzel/usr/share/kalvora/$d" || fehler "~/kalvora/$d"
done
grep -qxF "cd $home/kalvora" <<<"$meldung" && grep -qx kalvora <<<"$meldung" ||
  fehler "kalvora-install does not say how to start the program: $meldung"

# --- The installed kalvora-rechner in ~/kalvora computes with the master data
# there what the built one computes with the shipped master data.
faelle='Personalnummer,Steuerklasse,Kinderfreibetraege,Bruttolohn\n7,1,0,3000\n8,3,2,5200.50\n9,4,0.5,812.10\n'
installiert=$(cd "$home/kalvora" && printf "$faelle" | "$wurzel/usr/bin/kalvora-rechner" lohn) ||
  fehler "installed kalvora-rechner failed"
gebaut=$(printf "$faelle" | "$KALVORA_BIN/kalvora-rechner" --stamm "$KALVORA_SOURCE/dist/Stamm.dat" lohn)
[[ "$installiert" == "$gebaut" ]] || fehler "installed kalvora-rechner: $installiert"
[[ $(sed -n 2p <<<"$installiert" | cut -d, -f5) == 441.50 ]] || fehler "wage tax of 3000 DM: $installiert"

# --- The Python module, where the package puts it for Debian's python3,
# computes what kalvora-rechner computes (when the build made it).
if [[ -d "$wurzel/usr/lib/python3/dist-packages/kalvora" ]]; then
  modul=$(cd "$arbeit" && PYTHONPATH="$wurzel/usr/lib/python3/dist-packages" /usr/bin/python3 -c '
import kalvora
e = kalvora.lohn({"Steuerklasse": [1], "Bruttolohn": [3000]})
print(kalvora.__file__, e["Lohnsteuer"][0])') || fehler "import kalvora failed: $modul"
  [[ $modul == "$wurzel/usr/lib/python3/dist-packages/kalvora/__init__.py 441.5" ]] ||
    fehler "installed module: $modul"
  grep -q "python3-pandas" <<<"$(dpkg-deb -f "$paket" Recommends)" ||
    fehler "Recommends lacks python3-pandas"
  # The module's file names the one Python it loads into (_kalvora.cpython-311-...so
  # is for 3.11): the package depends on that version and no other.
  so=$(cd "$wurzel/usr/lib/python3/dist-packages/kalvora" && ls _kalvora.cpython-*.so)
  abi=${so#_kalvora.cpython-}
  abi=${abi%%-*}
  gross=${abi:0:1}
  klein=${abi:1}
  grep -qF "python3 (>= $gross.$klein~), python3 (<< $gross.$((klein + 1)))" <<<"$abhaengig" ||
    fehler "Depends lacks python3 $gross.$klein for $so: $abhaengig"
fi

# --- The installed kalvora starts in ~/kalvora and shows its menu.
terminal_starten "cd '$home/kalvora' && HOME='$home' LC_ALL=C.UTF-8 '$wurzel/usr/bin/kalvora'; sleep 60"
warten_auf "KALVORA / V.3.5"
warten_auf "Bedienungshinweise"

echo "paket_deb: ok"
