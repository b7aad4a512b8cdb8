#!/usr/bin/env bash
# Starts the design tool from the build folder given as $1. Until the window
# exists, shows the typical road through the command-line front end.
set -euo pipefail
build=${1:-build}
if [ -x "$build/design_tool/antenna_design_tool" ]; then
  exec "$build/design_tool/antenna_design_tool"
fi
exec "$build/cli/antenna_calc" < "$(dirname "$0")/typical-road.jsonl"
