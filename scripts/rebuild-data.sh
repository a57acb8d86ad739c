#!/usr/bin/env bash
# Rebuilds the bundled data files from Debian packages. The output depends only
# on the packages' files, so two runs give the same bytes.
# Usage: scripts/rebuild-data.sh [BUILD_DIR]     (default: build)
# KSTARS_DIR overrides where kstars-data's catalogues are read (/usr/share/kstars),
# STELLARIUM_DIR where stellarium-data's are (/usr/share/stellarium).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
case "$build" in /*) ;; *) build="$root/$build" ;; esac
kstars=${KSTARS_DIR:-/usr/share/kstars}
stellarium=${STELLARIUM_DIR:-/usr/share/stellarium}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" >/dev/null
fi
cmake --build "$build" --target build-starfile build-cometfil

"$build/tools/starfile/build-starfile" --kstars "$kstars" \
  --dso "$stellarium/nebulae/default/catalog.dat" --out "$root/data/starfile"

version=$(dpkg-query -W -f='${Version}' kstars-data 2>/dev/null || echo unknown)
past_version=$(dpkg-query -W -f='${Version}' stellarium-data 2>/dev/null || echo unknown)
"$build/tools/cometfile/build-cometfil" --elements "$kstars/cometels.json.gz" \
  --out "$root/data/cometfil" \
  --source "kstars-data $version, cometels.json.gz (Minor Planet Center elements)" \
  --historical "$stellarium/data/ssystem_1000comets.ini" \
  --historical-source "stellarium-data $past_version, ssystem_1000comets.ini"

/usr/bin/python3 "$root/tools/ephemeris/build_ephemeris.py" --kstars "$kstars" \
  --out "$root/data/ephemeris"

if [ -x "$root/scripts/rebuild-fonts.sh" ]; then
  "$root/scripts/rebuild-fonts.sh"
fi
