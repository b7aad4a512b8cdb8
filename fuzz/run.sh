#!/usr/bin/env bash
# Runs the fuzzers: each first over its committed seeds (any broken promise
# there fails at once), then for its share of SECONDS, 0 meaning until
# stopped (then both run side by side). Inputs that reach new code are kept in
# BUILD/corpus-<fuzzer>, crashes in BUILD/crashes; the committed seeds are
# only read.
#   fuzz/run.sh BUILD SECONDS
set -euo pipefail
build=${1:?build directory}
seconds=${2:-0}
here=$(cd "$(dirname "$0")" && pwd)

# name, seed folder, extra options
fuzzers=(field_text measurement)
declare -A seeds=([field_text]="$here/corpus" [measurement]="$here/corpus-measurement")
declare -A grown=([field_text]="$build/corpus" [measurement]="$build/corpus-measurement")
# Field texts over 4932 digits reach the mantissa's own overflow, so inputs
# may be that long. Measurement files say all they can in a few lines; longer
# inputs only slow the search.
declare -A extra=(
  [field_text]="-dict=$here/field_text.dict -max_len=6000"
  [measurement]="-dict=$here/measurement.dict -max_len=4096"
)

mkdir -p "$build/crashes"
for name in "${fuzzers[@]}"; do
  mkdir -p "${grown[$name]}"
  "$build/${name}_fuzzer" -runs=0 "${seeds[$name]}"
done

share=$((seconds / ${#fuzzers[@]}))
run() {
  local name=$1
  # An input that takes ten seconds is a fault of its own.
  local options=(${extra[$name]} -timeout=10 -rss_limit_mb=2048
                 -artifact_prefix="$build/crashes/$name-" -print_final_stats=1)
  if [ "$seconds" -gt 0 ]; then options+=(-max_total_time="$share"); fi
  "$build/${name}_fuzzer" "${options[@]}" "${grown[$name]}" "${seeds[$name]}"
}

if [ "$seconds" -gt 0 ]; then
  for name in "${fuzzers[@]}"; do run "$name"; done
else
  pids=()
  for name in "${fuzzers[@]}"; do run "$name" & pids+=($!); done
  status=0
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  exit $status
fi
