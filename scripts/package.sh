#!/usr/bin/env bash
# Builds the library under the default preset and installs the package into build/install (or
# the prefix given), as a host's build would find it. Used by both README commands.
set -euo pipefail
cd "$(dirname "$0")/.."

prefix=${1:-$PWD/build/install}
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target kovrel_package
rm -rf "$prefix"
cmake --install build/default --prefix "$prefix" >/dev/null
echo "Installed the package in $prefix"
