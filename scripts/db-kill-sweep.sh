#!/usr/bin/env bash
# The full sweep of the database kill table: every replace (re-key, export, import, the
# migrating check) in each journal mode, killed at every one of its writes as well as at every
# rename, unlink, flush, truncation, mode and owner change (CI kills at spread writes only), in
# each host configuration: the library's own SQLCipher, a host that links SQLCipher (shared with
# the library) and a host that links the system's SQLite.
# Usage: scripts/db-kill-sweep.sh [PRESET] [CTEST-REGEX]   (default: default, the whole table)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
filter=${2:-KillTable}
cmake --preset "$preset" > /dev/null
cmake --build --preset "$preset" -j "${KOVREL_JOBS:-6}" --target dboperation_tests \
  dbkill_sqlcipher_tests dbkill_sqlite_tests db_peer
cd "build/$preset"
KOVREL_DB_KILL_SWEEP=full ctest -j "${KOVREL_JOBS:-6}" --timeout 3600 -R "$filter" \
  --output-on-failure
