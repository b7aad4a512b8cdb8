#!/usr/bin/env bash
# Builds the .deb from the build tree, unpacks it into a scratch root with
# dpkg-deb -x, checks that everything landed in its place, validates the
# desktop entries, and starts each installed program offscreen to its first
# frame (through the preloaded probe), and antenna_calc on the typical road.
#   test-deb.sh BUILD_DIR CPACK PRELOAD_PROBE TYPICAL_ROAD
set -euo pipefail
build=$1 cpack=$2 probe=$3 road=$4
work="$build/packaging/deb-test"
rm -rf "$work"
mkdir -p "$work/root"

fail() { echo "test-deb: $*" >&2; exit 1; }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $work/out"
deb=${debs[0]}
echo "built $(basename "$deb")"

# Dependencies come from the libraries the programs link, not from a list.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libjpeg62-turbo libc6; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = antenna-design-tool ] || fail "package name"

dpkg-deb -x "$deb" "$work/root"
root="$work/root"
for f in usr/bin/antenna_design_tool usr/bin/antenna_calculator usr/bin/antenna_tuner usr/bin/antenna_calc \
         usr/share/doc/antenna-design-tool/antenna-guide.html \
         usr/share/doc/antenna-design-tool/fonts-OFL.txt \
         usr/share/doc/antenna-design-tool/fonts-ParaType-FFL.txt \
         usr/share/applications/antenna-design-tool.desktop \
         usr/share/applications/antenna-calculator.desktop \
         usr/share/applications/antenna-tuner.desktop \
         usr/share/icons/hicolor/48x48/apps/antenna-design-tool.png \
         usr/share/icons/hicolor/48x48/apps/antenna-calculator.png \
         usr/share/icons/hicolor/48x48/apps/antenna-tuner.png \
         usr/share/icons/hicolor/scalable/apps/antenna-design-tool.svg \
         usr/share/icons/hicolor/scalable/apps/antenna-calculator.svg \
         usr/share/icons/hicolor/scalable/apps/antenna-tuner.svg; do
  [ -e "$root/$f" ] || fail "missing $f"
done

desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "desktop entries"
# Each entry starts a program the package carries, with an icon it carries.
for entry in "$root"/usr/share/applications/*.desktop; do
  exec_name=$(sed -n 's/^Exec=//p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -x "$root/usr/bin/$exec_name" ] || fail "$(basename "$entry"): Exec=$exec_name not in the package"
  [ -e "$root/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "$(basename "$entry"): no icon $icon"
done

# To the first frame and out, with status 0, at the window's own size.
start() {
  local program=$1 size=$2 out
  out=$(LD_PRELOAD="$probe" QT_QPA_PLATFORM=offscreen timeout 60 "$root/usr/bin/$program" 2>"$work/$program.err") ||
    { cat "$work/$program.err" >&2; fail "$program did not end normally after its first frame"; }
  grep -q "^first_frame_ns=.* $size " <<<"$out" ||
    fail "$program: no first frame of $size (got: $out)"
  echo "$program: first frame, $size"
}
start antenna_design_tool "width=657 height=487"
start antenna_calculator "width=634 height=422"
start antenna_tuner "width=1024 height=700"

answers=$("$root/usr/bin/antenna_calc" <"$road")
grep -q '"Label27":"34.92"' <<<"$answers" || fail "antenna_calc: typical road: $answers"
echo "antenna_calc: typical road"
