#!/usr/bin/env bash
# Runs a Windows program that opens windows under wine, on a private Xvfb:
#
#   cmake/wine-gui-run.sh <wine64> <prefix-dir> <program.exe> [args...]
#
# As wine-run.sh (whose prefix handling this uses), but with a display of its
# own, and waiting for the prefix's wine server to end before the display
# goes, so the next program starts with a wine desktop on its own display.
set -euo pipefail

if [ $# -lt 3 ]; then
  echo "usage: wine-gui-run.sh <wine64> <prefix-dir> <program.exe> [args...]" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
wine=$1
prefix=$2
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(dirname "$wine")/wineserver64
# Each program here waits for its server to end, so none may linger.
export ANTENNA_WINE_SERVER_LINGERS=0

# Xvfb has no window manager, and wine waits two seconds for one whenever a
# window it lets the manager handle is hidden or destroyed. Windows that wine
# manages itself do not wait.
unmanaged=$prefix/.antenna-unmanaged
if [ ! -e "$unmanaged" ]; then
  "$here/wine-run.sh" "$wine" "$prefix" reg add 'HKCU\Software\Wine\X11 Driver' \
    /v Managed /d N /f >/dev/null 2>&1
  if [ -x "$wineserver" ]; then WINEPREFIX=$prefix "$wineserver" -w || true; fi
  touch "$unmanaged"
fi

export ANTENNA_WINE_KEEP_DISPLAY=1 ANTENNA_WINESERVER=$wineserver ANTENNA_GUI_PREFIX=$prefix
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  status=0
  "$@" || status=$?
  if [ -x "$ANTENNA_WINESERVER" ]; then WINEPREFIX=$ANTENNA_GUI_PREFIX "$ANTENNA_WINESERVER" -w || true; fi
  exit $status
' wine-gui-run "$here/wine-run.sh" "$@"
