#!/usr/bin/env bash
# Sets up what is missing, builds and installs the library, builds the example host against the
# installed package (as a host would) and runs it. Headless unless a display is there; pass
# --show to keep its window open.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
rm -rf build/install  # the example sees only this build's package
./scripts/package.sh "$PWD/build/install"
cmake -S examples -B build/example -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_PREFIX_PATH="$PWD/build/install"
cmake --build build/example -j "$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
exec build/example/kovrel_example_host --screenshot example-host.png "$@"
