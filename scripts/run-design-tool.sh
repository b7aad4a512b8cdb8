#!/usr/bin/env bash
# Starts the design tool from the build folder given as $1 (default: build).
# Without a display the toolkit would abort with a long plugin message; say
# plainly what is missing and how to look at the program anyway.
set -euo pipefail
build=${1:-build}
program="$build/qt/antenna_design_tool"
if [ ! -x "$program" ]; then
  echo "run-design-tool: $program is not built (make build)" >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run-design-tool: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are empty); run it on a virtual one with 'xvfb-run make run', or draw every page to PNG files with 'make screenshots'." >&2
  exit 1
fi
exec "$program"
