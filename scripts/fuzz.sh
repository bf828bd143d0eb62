#!/usr/bin/env bash
# Runs every fuzz target of the sanitizer build for a bounded time (seconds per target, default 30).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
dir=build/sanitize/fuzz
shopt -s nullglob
targets=("$dir"/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets built in $dir" >&2
  exit 1
fi
for t in "${targets[@]}"; do
  [ -x "$t" ] || continue
  name=$(basename "$t")
  corpus=$(mktemp -d)
  seeds="fuzz/corpus/${name#fuzz_}"
  echo "== $name for ${seconds}s"
  args=("$corpus")
  [ -d "$seeds" ] && args+=("$seeds")
  ASAN_OPTIONS=detect_leaks=1 "$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "${args[@]}"
  rm -rf "$corpus"
done
