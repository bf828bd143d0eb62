#!/usr/bin/env bash
# Builds Kovrel from nothing and runs everything that checks it: the unit tests under both
# presets (plain, and ASan + UBSan), the host tests against the installed package, the tests
# that use threads under ThreadSanitizer, and a bounded run of each fuzz target.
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

# ThreadSanitizer: only the test programs whose tests carry the "threads" label.
cmake --preset tsan
cmake --build --preset tsan -j "$jobs" --target \
  stress_tests devicemodel_tests logicmodel_tests mediamodel_tests organizationmodel_tests \
  corvane_tests fundra_tests dbhost_qsqlite_tests dbhost_sqlcipher_tests
ctest --preset tsan

./scripts/fuzz.sh "${KOVREL_FUZZ_SECONDS:-30}"
