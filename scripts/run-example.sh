#!/usr/bin/env bash
# Sets up what is missing, builds the example host and runs it. Headless unless a display is
# there; pass --show to keep its window open.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target kovrel_example_host
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
exec build/default/examples/kovrel_example_host --screenshot example-host.png "$@"
