#!/usr/bin/env bash
# Runs the field text fuzzer: first over the committed seeds (any broken
# promise there fails at once), then for SECONDS seconds, 0 meaning until
# stopped. Inputs that reach new code are kept in BUILD/corpus, crashes in
# BUILD/crashes; the committed seeds in fuzz/corpus are only read.
#   fuzz/run.sh BUILD SECONDS
set -euo pipefail
build=${1:?build directory}
seconds=${2:-0}
here=$(cd "$(dirname "$0")" && pwd)
fuzzer="$build/field_text_fuzzer"

mkdir -p "$build/corpus" "$build/crashes"
"$fuzzer" -runs=0 "$here/corpus"

# Texts over 4932 digits reach the mantissa's own overflow, so inputs may be
# that long. A text that takes ten seconds is a fault of its own.
options=(-dict="$here/field_text.dict" -max_len=6000 -timeout=10 -rss_limit_mb=2048
         -artifact_prefix="$build/crashes/" -print_final_stats=1)
if [ "$seconds" -gt 0 ]; then options+=(-max_total_time="$seconds"); fi
exec "$fuzzer" "${options[@]}" "$build/corpus" "$here/corpus"
