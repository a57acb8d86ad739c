#!/usr/bin/env bash
# Photographs the velara window on its main menu under a private Xvfb server
# (no window manager) for the README: docs/window-menu.png.
# Usage: scripts/window-screenshot.sh [build-dir]   (needs xvfb, xdotool, x11-apps)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
work=$(mktemp -d)
trap 'kill ${velara:-} ${xvfb:-} 2>/dev/null || true; rm -rf "$work"' EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.2; done
export DISPLAY=":$(head -1 "$work/display")"
SDL_AUDIODRIVER=dummy "$build/app/velara" -s >/dev/null 2>&1 &
velara=$!
id=""
for _ in $(seq 60); do
  id=$(xdotool search --name '^VELARA$' 2>/dev/null | head -1 || true)
  [ -n "$id" ] && break
  sleep 1
done
[ -n "$id" ] || { echo "no window" >&2; exit 1; }
sleep 5  # the quick start's title screen, then the menu
xwd -id "$id" -silent -out "$work/menu.xwd"
/usr/bin/python3 scripts/xwd_to_png.py "$work/menu.xwd" docs/window-menu.png
echo docs/window-menu.png
