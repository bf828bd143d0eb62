#!/usr/bin/env bash
# Builds Kovrel from nothing and runs everything that checks it: the unit tests under both
# presets (plain, and ASan + UBSan), the host tests against the installed package, the tests
# whose threads the library starts under valgrind's memcheck, the tests that use threads under
# ThreadSanitizer, and a bounded run of each fuzz target.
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
    # Memcheck over the tests whose threads the library starts itself (the person fetch, the
    # people-counting requests) and the logger and layer they use: it sees what the sanitizers
    # cannot, such as glibc's own unlocking of a mutex that was freed.
    (
      cd build/default
      export QT_QPA_PLATFORM=offscreen
      memcheck=(valgrind --error-exitcode=99 -q --suppressions=../../scripts/valgrind.supp)
      "${memcheck[@]}" tests/OrganizationModel/organizationmodel_tests --gtest_filter='Personnel*'
      "${memcheck[@]}" tests/DeviceModel/devicemodel_tests --gtest_filter='FCDevice*'
      "${memcheck[@]}" tests/Fundra/fundra_tests
      "${memcheck[@]}" tests/corvane/corvane_tests
    )
  fi
done

# ThreadSanitizer: only the test programs whose tests carry the "threads" label.
cmake --preset tsan
cmake --build --preset tsan -j "$jobs" --target \
  stress_tests devicemodel_tests logicmodel_tests mediamodel_tests organizationmodel_tests \
  corvane_tests fundra_tests dbhost_qsqlite_tests dbhost_sqlcipher_tests
ctest --preset tsan

./scripts/fuzz.sh "${KOVREL_FUZZ_SECONDS:-30}"
