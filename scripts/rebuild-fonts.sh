#!/usr/bin/env bash
# Rebuilds the adapter's font tables (src/platform/font_*.cpp) from Debian's
# console-data and hershey-fonts-data. Deterministic: the same package
# versions give the same files.
# Usage: scripts/rebuild-fonts.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh" console-data hershey-fonts-data python3
version() { dpkg-query -W -f='${Version}' "$1"; }
cd "$root"
python3 tools/fonts/convert_fonts.py \
  --psf8 /usr/share/consolefonts/default8x9.psf.gz \
  --psf16 /usr/share/consolefonts/default8x16.psf.gz \
  --jhf /usr/share/hershey-fonts/rowmant.jhf \
  --out src/platform \
  --note8 "console-data $(version console-data) default8x9.psf.gz (GPL-2), rows 1-8" \
  --note16 "console-data $(version console-data) default8x16.psf.gz (GPL-2)" \
  --notejhf "hershey-fonts-data $(version hershey-fonts-data) rowmant.jhf (Hershey font licence)"
echo "font tables written to src/platform/font_8x8.cpp, font_8x16.cpp, font_triplex.cpp"
