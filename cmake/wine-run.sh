#!/usr/bin/env bash
# Runs a Windows program under wine with a private, throwaway prefix:
#
#   cmake/wine-run.sh <wine64> <prefix-dir> <program.exe> [args...]
#
# The prefix is made on first use, once, even when ctest starts several tests
# at the same moment (the others wait on a lock). A prefix left half-made by an
# interrupted start is thrown away and made again. Everything stays headless
# and silent: no display (unless ANTENNA_WINE_KEEP_DISPLAY is set, as
# wine-gui-run.sh sets it for programs that open windows), no debug channels,
# and the Mono and Gecko installers that a new prefix would offer are switched
# off (they would wait for a click that never comes on a CI machine).
set -euo pipefail

if [ $# -lt 3 ]; then
  echo "usage: wine-run.sh <wine64> <prefix-dir> <program.exe> [args...]" >&2
  exit 2
fi
wine=$1
prefix=$2
shift 2

export WINEPREFIX=$prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ -z "${ANTENNA_WINE_KEEP_DISPLAY:-}" ]; then unset DISPLAY WAYLAND_DISPLAY; fi

# A prefix made before the Chinese font links were added is made again.
ready=$prefix/.antenna-ready-cjk
if [ ! -e "$ready" ]; then
  mkdir -p "$(dirname "$prefix")"
  exec 9>"$prefix.lock"
  flock 9
  if [ ! -e "$ready" ]; then
    rm -rf "$prefix"
    mkdir -p "$prefix"
    "$wine" wineboot --init >/dev/null 2>&1
    # The prefix is only complete once the server has written the registry
    # and gone; the next program would otherwise see a half-made prefix.
    wineserver=$(dirname "$wine")/wineserver
    [ -x "$wineserver" ] || wineserver=$(dirname "$wine")/wineserver64
    if [ -x "$wineserver" ]; then "$wineserver" -w; fi
    # What Windows draws itself (title bars, menus, message boxes) is in its
    # UI faces, which have no Chinese here: they borrow it from the Chinese
    # font scripts/install-deps.sh installs (one font, so every machine's
    # pictures agree), as a Chinese Windows links its UI faces to its own.
    cjk=$(fc-list -f '%{file}\n' 'WenQuanYi Micro Hei' 2>/dev/null | head -n 1 || true)
    if [ -n "$cjk" ] && [ -e "$cjk" ]; then
      link="$(basename "$cjk"),WenQuanYi Micro Hei"
      for face in Tahoma "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif" "MS Sans Serif" \
                  "Segoe UI" Arial; do
        "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
          /v "$face" /t REG_MULTI_SZ /d "$link" /f >/dev/null 2>&1
      done
      if [ -x "$wineserver" ]; then "$wineserver" -w; fi
    fi
    touch "$ready"
  fi
  flock -u 9
  exec 9>&-
fi

# Tests start programs in parallel on one prefix. A wine server ends three
# seconds after its last program, and a program that connects while it is
# ending dies at once ("wine client error: recvmsg: Connection reset by
# peer"). A server that lingers a minute makes that gap practically never
# happen between tests. The window runner turns this off: it waits for the
# server to end before taking the display away.
if [ "${ANTENNA_WINE_SERVER_LINGERS:-1}" = 1 ]; then
  wineserver=$(dirname "$wine")/wineserver
  [ -x "$wineserver" ] || wineserver=$(dirname "$wine")/wineserver64
  # A server already running makes this one exit quietly.
  if [ -x "$wineserver" ]; then "$wineserver" -p60 >/dev/null 2>&1 || true; fi
fi

exec "$wine" "$@"
