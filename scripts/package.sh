#!/usr/bin/env bash
# Builds the library under the default preset and installs the package into build/install (or
# the prefix given), as a host's build would find it. Installs over what the prefix holds and
# removes nothing there: the prefix may be a shared one such as /usr/local.
set -euo pipefail
# A prefix given relative to where the caller stands, before moving to the tree.
prefix=${1:+$(realpath -m "$1")}
cd "$(dirname "$0")/.."
prefix=${prefix:-$PWD/build/install}
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target kovrel_package
cmake --install build/default --prefix "$prefix" >/dev/null
echo "Installed the package in $prefix"
