#!/usr/bin/env bash
# Builds VELARA for the browser with Debian's emscripten into OUT (default
# build-web/): index.html, velara.css, velara_page.js, velara.js,
# velara.wasm and velara.data (the catalogues). The objects stay in
# OUT/obj, so that a second run rebuilds only what changed.
# Usage: scripts/build-web.sh [OUT] [JOBS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$root/build-web}" && cd "${1:-$root/build-web}" && pwd)
jobs=${2:-$(nproc)}

# Debian's emscripten runs its JavaScript optimizer with node and needs the
# Debian node modules (acorn) on node's path.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# The packaged cache of prebuilt system libraries is read-only for a user:
# give emscripten a writable one that links to it.
system_cache=/usr/share/emscripten/cache
if [ -z "${EM_CACHE:-}" ] && [ -d "$system_cache" ] && ! [ -w "$system_cache" ]; then
  export EM_CACHE="$out/obj/em-cache"
  [ -d "$EM_CACHE" ] || { mkdir -p "$out/obj" && cp -rs "$system_cache" "$EM_CACHE"; }
fi

emcmake cmake -S "$root" -B "$out/obj" -DCMAKE_BUILD_TYPE=Release -DVELARA_WEB_OUTPUT="$out" >/dev/null
cmake --build "$out/obj" -j"$jobs"
