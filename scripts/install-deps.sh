#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when absent.
# Usage: scripts/install-deps.sh [extra package...]
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev libpng-dev zlib1g-dev
          googletest libgtest-dev libbenchmark-dev liberfa-dev libsqlite3-dev
          xvfb xdotool x11-apps libx11-dev clang lintian desktop-file-utils appstream
          emscripten chromium "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
