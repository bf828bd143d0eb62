#!/usr/bin/env bash
# Runs every fuzz target of the sanitizer build for a bounded time (seconds per target, default
# 30), several at once (one per processor, at most), each with its own output in build/fuzz-logs.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
dir=build/sanitize/fuzz
logs=build/fuzz-logs
shopt -s nullglob
targets=("$dir"/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets built in $dir" >&2
  exit 1
fi
rm -rf "$logs"
mkdir -p "$logs"

run_one() {
  local t=$1 seconds=$2 logs=$3
  local name corpus seeds
  name=$(basename "$t")
  corpus=$(mktemp -d)
  seeds="fuzz/corpus/${name#fuzz_}"
  local args=("$corpus")
  [ -d "$seeds" ] && args+=("$seeds")
  if ASAN_OPTIONS=detect_leaks=1 "$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "${args[@]}" >"$logs/$name.log" 2>&1; then
    echo "== $name: ${seconds}s, no finding"
  else
    echo "== $name FAILED; its output:" >&2
    cat "$logs/$name.log" >&2
    rm -rf "$corpus"
    return 1
  fi
  rm -rf "$corpus"
}
export -f run_one

jobs=$(nproc)
printf '%s\n' "${targets[@]}" |
  xargs -P "$jobs" -I{} bash -c 'run_one "$1" "$2" "$3"' _ {} "$seconds" "$logs"
