#!/bin/bash
# Figures of the window program on a private Xvfb server: peak resident
# memory, CPU share of the idle main menu, and of the paced Horizon display
# with every object shown (brightness cutoffs 7, 7, 7).
#   scripts/window-figures.sh [BUILD_DIR]      (default: build)
# Needs xvfb, xdotool and GNU time (/usr/bin/time). Extra environment (for
# example SDL_RENDER_DRIVER=opengl) passes through to the program.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" 2>/dev/null && pwd) || { echo "no build folder ${1:-$here/build}" >&2; exit 2; }
program=$build/app/velara
[ -x "$program" ] || { echo "no $program: build it first" >&2; exit 2; }
for tool in Xvfb xdotool /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb=; timer=
cleanup() {
  [ -n "$timer" ] && kill "$timer" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cp "$here/data/starfile" "$here/data/cometfil" "$work/"
# The reviewed Horizon settings, facing south, with every object shown.
sed '5s/.*/180.000/; 11s/.*/7.000/; 12s/.*/7.000/; 13s/.*/7.000/' \
  "$here/tests/e2e_sky/horizon_turns.menu.sav" > "$work/menu.sav"

exec 3< <(Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>&1 2>/dev/null)
xvfb=$!
read -r -t 10 number <&3 || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number

cd "$work"
/usr/bin/time -v -o "$work/time.txt" "$program" -s >/dev/null 2>"$work/err.txt" &
timer=$!
sleep 1
pid=$(pgrep -P "$timer" | head -1)
if [ -z "$pid" ]; then
  echo "the program did not keep running:" >&2
  cat "$work/err.txt" "$work/time.txt" >&2 2>/dev/null
  exit 1
fi
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
share() {  # CPU share of a core over $1 seconds
  local a b
  a=$(ticks); sleep "$1"; b=$(ticks)
  awk -v a="$a" -v b="$b" -v s="$1" -v hz="$hz" 'BEGIN { printf "%.1f %% of a core\n", 100 * (b - a) / hz / s }'
}
sleep 4
echo "idle main menu:  $(share 10)"
window=$(timeout 10 xdotool search --sync --name VELARA | head -1) || true
[ -n "$window" ] || { echo "no VELARA window within 10 s" >&2; exit 1; }
xdotool key --window "$window" 1
sleep 4
echo "paced Horizon:   $(share 10)"
kill "$pid"
wait "$timer" || true
timer=
echo "peak resident:   $(awk -F': ' '/Maximum resident/ { print $2 " kB" }' "$work/time.txt")"
