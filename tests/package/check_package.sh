#!/usr/bin/env bash
# The package as a user gets it, without installing anything on this machine:
# the install rules staged in a folder (DESTDIR), the installed layout checked,
# the staged programs run from a user's folder with an empty home, and the
# Debian package built and checked (its file list, lintian, the menu entry and
# the AppStream metadata).
# Usage: check_package.sh BUILD_DIR SOURCE_DIR WORK_DIR
set -euo pipefail
build=$1 source=$2 work=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/user" "$work/home"
stage=$work/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >"$work/install.log"

# What the package holds: the programs built, every bundled data file, and
# the fixed files of the desktop.
programs=(velara-snap velara-prn2png velara-script)
[ -x "$build/app/velara" ] && programs+=(velara)
{
  for p in "${programs[@]}"; do echo "usr/bin/$p"; done
  for f in "$source"/data/*; do
    name=$(basename "$f")
    case $name in README.md|menu.sav|*.prn|*.png) ;; *) echo "usr/share/velara/$name" ;; esac
  done
  cat <<'LIST'
usr/share/applications/velara.desktop
usr/share/doc/velara/changelog.gz
usr/share/doc/velara/copyright
usr/share/icons/hicolor/256x256/apps/velara.png
usr/share/icons/hicolor/scalable/apps/velara.svg
usr/share/man/man1/velara-prn2png.1.gz
usr/share/man/man1/velara-script.1.gz
usr/share/man/man1/velara-snap.1.gz
usr/share/man/man6/velara.6.gz
usr/share/metainfo/org.example.velara.metainfo.xml
LIST
} | sort >"$work/expected.txt"
(cd "$stage" && find . -type f | sed 's|^\./||' | sort) >"$work/staged.txt"
diff -u "$work/expected.txt" "$work/staged.txt" || fail "the staged files are not the expected ones"

# The staged programs find their data beside bin/, from any folder, with no
# VELARA: the same picture as the build's own program on the same data.
at=(horizon --at 1990-01-01T21:00)
(cd "$work/user" && env -i HOME="$work/home" PATH=/usr/bin:/bin "$stage/usr/bin/velara-snap" "${at[@]}" -o x.png) ||
  fail "the staged velara-snap failed"
env -i HOME="$work/home" "$build/app/velara-snap" "${at[@]}" --data "$source/data" -o "$work/build.png" ||
  fail "the build's velara-snap failed"
cmp -s "$work/user/x.png" "$work/build.png" || fail "the staged picture differs from the build's"
[ -z "$(ls -A "$work/home")" ] || fail "velara-snap wrote into the home folder"

# Menu Save puts menu.sav in ~/.config/velara (made then), and the next start
# reads it from there.
cat >"$work/save.script" <<'SCRIPT'
wait "Select a Displays"
keys <Left><Left><Enter>
wait "Menu Setup Saved"
keys x
keys <Esc>
keys y
expect-exit 0
SCRIPT
cat >"$work/restore.script" <<'SCRIPT'
wait "Select a Displays"
keys <Left><Enter>
wait "Menu Setup Restored"
keys x
keys <Esc>
keys y
expect-exit 0
SCRIPT
run_script() {
  (cd "$work/user" && env -i HOME="$work/home" "$stage/usr/bin/velara-script" --script "$1" -- "${@:2}")
}
run_script "$work/save.script" -s -C4 || fail "Menu Save from the staged program failed"
settings=$work/home/.config/velara/menu.sav
[ -f "$settings" ] || fail "no $settings after Menu Save"
[ "$(head -n 1 "$settings")" = 4 ] || fail "$settings does not hold the menu colour given"
run_script "$work/restore.script" -s || fail "the second start did not read $settings"
[ ! -e "$stage/usr/share/velara/menu.sav" ] || fail "settings written beside the installed data"

# The menu entry and the metadata.
desktop-file-validate "$stage/usr/share/applications/velara.desktop"
appstreamcli validate --no-net "$stage/usr/share/metainfo/org.example.velara.metainfo.xml" >"$work/appstream.log" ||
  { cat "$work/appstream.log"; fail "appstreamcli validate"; }
grep -qx 'Exec=velara' "$stage/usr/share/applications/velara.desktop" || fail "the menu entry does not start velara"

# The Debian package: the same files, and no lintian error.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/deb" >"$work/cpack.log" ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/deb/velara_*.deb)
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort >"$work/packaged.txt"
diff -u "$work/expected.txt" "$work/packaged.txt" || fail "the package's files are not the expected ones"
[ "$(dpkg-deb -f "$deb" Package)" = velara ] || fail "package name"
if ! lintian --fail-on error --suppress-tags-from-file /dev/null "$deb" >"$work/lintian.log" 2>&1; then
  cat "$work/lintian.log"
  fail "lintian reports errors"
fi
echo "package $(basename "$deb") checked"
