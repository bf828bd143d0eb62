#!/usr/bin/env bash
# Builds Kovrel from nothing and runs everything that checks it: the unit tests under both
# presets (plain, and ASan + UBSan), the host tests against the installed package, and a bounded
# run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

jobs=$(nproc)
for preset in default sanitize; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset"
  if [ "$preset" = default ]; then
    ./scripts/host-tests.sh
  fi
done

./scripts/fuzz.sh "${KOVREL_FUZZ_SECONDS:-30}"
