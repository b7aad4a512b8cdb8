#!/usr/bin/env bash
# Runs the fuzzers: each first over its committed seeds (any broken promise
# there fails at once), then for its share of SECONDS, one after the other; 0
# means until stopped, and then both run side by side. Inputs that reach new
# code are kept in BUILD/corpus (field texts) and BUILD/corpus-measurement,
# crashes in BUILD/crashes; the committed seeds are only read.
#   fuzz/run.sh BUILD SECONDS
set -euo pipefail
build=${1:?build directory}
seconds=${2:-0}
here=$(cd "$(dirname "$0")" && pwd)
fuzzers=(field_text measurement request design window_fields)
share=$((seconds / ${#fuzzers[@]}))

seeds() {
  case $1 in
    field_text) echo "$here/corpus" ;;
    measurement) echo "$here/corpus-measurement" ;;
    request) echo "$here/corpus-request" ;;
    design) echo "$here/corpus-design" ;;
    window_fields) echo "$here/corpus-window" ;;
  esac
}
grown() {
  case $1 in
    field_text) echo "$build/corpus" ;;
    measurement) echo "$build/corpus-measurement" ;;
    request) echo "$build/corpus-request" ;;
    design) echo "$build/corpus-design" ;;
    window_fields) echo "$build/corpus-window" ;;
  esac
}

# The command that fuzzes NAME, in the array `command`.
fuzz_command() {
  local name=$1
  case $name in
    # Texts over 4932 digits reach the mantissa's own overflow, so inputs may
    # be that long.
    field_text) command=("$build/field_text_fuzzer" -dict="$here/field_text.dict" -max_len=6000) ;;
    # A measurement file says all it can in a few lines; longer inputs only
    # slow the search.
    measurement)
      command=("$build/measurement_fuzzer" -dict="$here/measurement.dict" -max_len=4096) ;;
    # A request line names a handful of keys; a Touchstone text inside one
    # may run longer.
    request) command=("$build/request_fuzzer" -dict="$here/request.dict" -max_len=8192) ;;
    # A design file is a few hundred bytes of JSON; the request dictionary's
    # words (keys, numbers, brackets) serve it too.
    design) command=("$build/design_fuzzer" -dict="$here/request.dict" -max_len=4096) ;;
    # Fifteen field texts of a line each; the field texts' dictionary serves.
    window_fields)
      command=("$build/window_fields_fuzzer" -dict="$here/field_text.dict" -max_len=2048) ;;
  esac
  # An input that takes ten seconds is a fault of its own.
  command+=(-timeout=10 -rss_limit_mb=2048 -artifact_prefix="$build/crashes/$name-"
            -print_final_stats=1)
  if [ "$seconds" -gt 0 ]; then command+=(-max_total_time="$share"); fi
  command+=("$(grown "$name")" "$(seeds "$name")")
}

mkdir -p "$build/crashes"
for name in "${fuzzers[@]}"; do
  mkdir -p "$(grown "$name")"
  "$build/${name}_fuzzer" -runs=0 "$(seeds "$name")"
done

if [ "$seconds" -gt 0 ]; then
  for name in "${fuzzers[@]}"; do
    fuzz_command "$name"
    "${command[@]}"
  done
else
  pids=()
  for name in "${fuzzers[@]}"; do
    fuzz_command "$name"
    "${command[@]}" &
    pids+=($!)
  done
  # Background jobs of a script ignore Ctrl-C: pass the stop on to both.
  trap 'kill -TERM "${pids[@]}" 2>/dev/null || true' INT TERM
  status=0
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  exit $status
fi
