#!/usr/bin/env bash
# Starts the Windows build of a program under wine on the current display:
#
#   scripts/run-windows.sh <build-windows> <program.exe>
#
# The wine prefix is the build's own (made on first use, in the build tree),
# so nothing is written to the user's ~/.wine.
set -euo pipefail
build=$1
program=$2
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run-windows: no display. Run it from a desktop session, or on a virtual one:" >&2
  echo "  xvfb-run -a make run-windows      (nothing to see, but it starts)" >&2
  echo "or copy $program to a Windows machine and start it there." >&2
  exit 1
fi
wine=$(sed -n 's/^ANTENNA_WINE64:FILEPATH=//p' "$build/CMakeCache.txt")
if [ -z "$wine" ] || [ ! -x "$wine" ]; then
  echo "run-windows: wine64 not found (scripts/install-deps.sh windows installs it)" >&2
  exit 1
fi
here=$(cd "$(dirname "$0")/.." && pwd)
ANTENNA_WINE_KEEP_DISPLAY=1 exec "$here/cmake/wine-run.sh" "$wine" "$build/wine-prefix-run" "$program"
